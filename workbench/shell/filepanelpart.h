// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "personalfolders.h"
#include "workbenchpart.h"

#include <functional>
#include <memory>
#include <QObject>

class FilePanel;
class FilpanelHandlinger;
class QMenu;
class Workbench;

// The file panel on the left: the folder list, the file list and its run buttons, the
// personal folders and the examples menu. It is the workbench's folder view.
class FilePanelPart : public QObject, public WorkbenchPart {
    Q_OBJECT
public:
    explicit FilePanelPart(Workbench& workbench);
    ~FilePanelPart() override;

    // The run service's AktiverFil, for "Åben aktuelle mappe..." and "Åben programmappe...".
    void setAktiverFil(std::function<void(const QString&)> aktiverFil);
    FilpanelHandlinger* handlinger() const { return m_handlinger; }

    FilePanel* panel() const { return m_panel; }
    QMenu* folderMenu() const { return m_folderMenu; }

    void applyOptions(const MainOptions& options) override;
    void collectOptions(MainOptions& options) const override;
    void updateActions() override;
    void registerSettings(SettingsWindows& windows) override;

private:
    void fillToolBar();
    void fillDrives();
    void addFolderActions();
    void goToPersonalFolder(QString PersonalFolders::*field);

    Workbench& m_wb;
    FilePanel* m_panel;
    QMenu* m_folderMenu = nullptr;
    class Visning;
    std::unique_ptr<Visning> m_visning;
    FilpanelHandlinger* m_handlinger;
};
