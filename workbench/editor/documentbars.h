// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dockind.h"
#include "documenthost.h"

#include <QList>
#include <QObject>

class QAction;
class QKeySequence;
class QMenu;
class QToolBar;
class QWidget;

// The document window's own actions (script switches, help keys, re-read), its tool bars
// (one for each kind of document, only the one of its kind shown) and the script settings
// panel under the text. The actions are the window's direct children, found by name.
class DocumentBars : public QObject {
    Q_OBJECT
public:
    DocumentBars(QWidget& window, DocumentHost& host);

    QAction* action(const QString& objectName) const;
    // Made after the actions, so the window can place them around its text.
    QList<QToolBar*> createToolbars();
    QWidget* createScriptPanel();

    // Shows the tool bar of the kind, and the panel and the script entries of the menu.
    void showKind(const KindTraits& kind);
    QToolBar* toolbar(DocToolbar which) const { return m_toolbars.value(int(which)); }
    // The check marks follow the window's switches; "Gem" is on while they differ from the
    // program's.
    void showSwitches(const ScriptSwitches& mine);
    // The editor's context menu.
    void fillContextMenu(QMenu& menu, bool script) const;

private:
    void createActions();
    QAction* makeAction(
        const QString& name, const QString& caption, const QString& hint, const QKeySequence& key);
    QToolBar* makeToolbar(const QString& name, const QList<QList<QAction*>>& groups);

    QWidget& m_window;
    DocumentHost& m_host;
    QList<QToolBar*> m_toolbars; // in the order of DocToolbar
    QWidget* m_panel = nullptr;
    QList<QAction*> m_scriptMenuEntries;
};
