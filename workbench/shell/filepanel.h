// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "filikoner.h"
#include "workbench.h"

#include <memory>
#include <QTimer>
#include <QWidget>

class QComboBox;
class QFileSystemModel;
class QListView;
class QMenu;
class QSplitter;
class QToolBar;
class QTreeView;

// The file panel on the left of the main window: a folder list over a file list with a
// filter box. A double-click on a file asks for it to be opened. The run buttons act on the
// file selected in the file list.
class FilePanel : public QWidget, public FolderView {
    Q_OBJECT
public:
    explicit FilePanel(QWidget* parent = nullptr);
    ~FilePanel() override;

    QString folder() const override { return m_folder; }
    void setFolder(const QString& path) override;
    void refresh() override;
    // FileSelection: the selected file of the file list.
    QString selectedFile() const override;
    void selectFile(const QString& path);
    // The context menus of the file list and of the folder list.
    void setContextMenus(QMenu* fileMenu, QMenu* folderMenu);
    // The drive box: a caption and a volume's root each; the entry of the folder's volume
    // is shown, and choosing one lists its root.
    void setDrives(const QList<std::pair<QString, QString>>& captionsAndRoots);
    QComboBox* driveBox() const { return m_drives; }
    // The folder marked in the folder tree (the panel's folder once the tree has it).
    QString treeFolder() const;
    QTreeView* folderTree() const { return m_folderList; }
    QListView* fileList() const { return m_fileList; }
    // The panel's own toolbar, above the folder list; the main window puts its buttons there.
    QToolBar* toolBar() const { return m_toolBar; }

    void setFilters(const QStringList& entries) override;
    QStringList filters() const override;
    int filterIndex() const override;
    void setFilterIndex(int index);

    void onFileClicked(std::function<void(const QString&)> handler) override
    {
        m_fileClicked = std::move(handler);
    }

    int folderListHeight() const;
    void setFolderListHeight(int height);

signals:
    void openRequested(const QString& path);
    void folderChanged(const QString& path);

private:
    void applyFilter();
    void showFolderInTree();
    void selectDrive();

    QString m_folder;
    QFileSystemModel* m_dirs;
    // The files' model goes before the icons it asks for: it is owned here, not by a parent.
    FilIkoner m_ikoner;
    std::unique_ptr<QFileSystemModel> m_files;
    QTreeView* m_folderList;
    QListView* m_fileList;
    QComboBox* m_filter;
    QSplitter* m_split;
    QToolBar* m_toolBar;
    QComboBox* m_drives;
    QTimer m_showAgain;
    bool m_showingFolder = false;
    std::function<void(const QString&)> m_fileClicked;
};
