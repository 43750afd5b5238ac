// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>
#include <QString>

class QAction;
class QMenu;
class QMenuBar;
class QObject;

// The main window's actions, made from one table: name, caption, key, hint and icon.
// Actions whose work has not come into the program yet are present and disabled.
class MainActions {
public:
    explicit MainActions(QObject* owner);

    QAction* get(const QString& name) const;
    // Fills the menu bar with the main menu in its order.
    void buildMenus(QMenuBar* bar) const;
    QMenu* recentFilesMenu() const { return m_recentFiles; }
    QMenu* recentFoldersMenu() const { return m_recentFolders; }
    QAction* recentFilesHeader() const { return m_recentFilesHeader; }
    QAction* recentFoldersHeader() const { return m_recentFoldersHeader; }

private:
    QHash<QString, QAction*> m_actions;
    mutable QMenu* m_recentFiles = nullptr;
    mutable QMenu* m_recentFolders = nullptr;
    mutable QAction* m_recentFilesHeader = nullptr;
    mutable QAction* m_recentFoldersHeader = nullptr;
};
