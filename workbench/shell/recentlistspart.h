// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "lastopened.h"
#include "treopenfiler.h"
#include "workbenchpart.h"

#include <QObject>

class ReopenMenu;
class TMDIChild;
class Workbench;

// The recent lists: "Seneste filer" and "Seneste biblioteker" with their menus, and the list
// of the last opened documents. "Indsæt i Seneste filer" puts the active document in by hand;
// with "Indfør automatisk" every named document goes in as it is closed, its folder too.
// The lists are written at program end with the other settings files.
class RecentListsPart : public QObject, public WorkbenchPart {
    Q_OBJECT
public:
    explicit RecentListsPart(Workbench& workbench);
    ~RecentListsPart() override;

    LastOpened RItem;
    TReopenFiler ReopenFiler;
    TReopenFiler ReopenDir;

    ReopenMenu* filesMenu() const { return m_files; }
    ReopenMenu* foldersMenu() const { return m_folders; }
    // The document in the file list, and the folder the file panel shows in the folder list.
    void insertInRecentLists(const TMDIChild* child);

    void applyOptions(const MainOptions& options) override;
    void collectOptions(MainOptions& options) const override;
    void registerSettings(SettingsWindows& windows) override;
    void updateActions() override;

private:
    void createMenus();
    void connectDocuments();
    void insertPanelFolder();
    QString optFile(const char* name) const;

    Workbench& m_wb;
    ReopenMenu* m_files = nullptr;
    ReopenMenu* m_folders = nullptr;
};
