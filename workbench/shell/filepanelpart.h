#pragma once

#include "personalfolders.h"
#include "workbenchpart.h"

#include <QObject>

class FilePanel;
class QMenu;
class Workbench;

// The file panel on the left: the folder list, the file list and its run buttons, the
// personal folders and the examples menu. It is the workbench's folder view.
class FilePanelPart : public QObject, public WorkbenchPart {
    Q_OBJECT
public:
    explicit FilePanelPart(Workbench& workbench);

    FilePanel* panel() const { return m_panel; }
    QMenu* folderMenu() const { return m_folderMenu; }

    void applyOptions(const MainOptions& options) override;
    void collectOptions(MainOptions& options) const override;
    void updateActions() override;

private:
    void fillToolBar();
    void goToPersonalFolder(QString PersonalFolders::*field);

    Workbench& m_wb;
    FilePanel* m_panel;
    QMenu* m_folderMenu = nullptr;
};
