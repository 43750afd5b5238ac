#pragma once

#include "workbench.h"

#include <QWidget>

class QComboBox;
class QFileSystemModel;
class QListView;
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

    QString folder() const override { return m_folder; }
    void setFolder(const QString& path) override;
    void refresh() override;
    // FileSelection: the selected file of the file list.
    QString selectedFile() const override;
    void selectFile(const QString& path);
    // The panel's own toolbar, above the folder list; the main window puts its buttons there.
    QToolBar* toolBar() const { return m_toolBar; }

    void setFilters(const QStringList& entries) override;
    int filterIndex() const;
    void setFilterIndex(int index);

    int folderListHeight() const;
    void setFolderListHeight(int height);

signals:
    void openRequested(const QString& path);

private:
    void applyFilter();

    QString m_folder;
    QFileSystemModel* m_dirs;
    QFileSystemModel* m_files;
    QTreeView* m_folderList;
    QListView* m_fileList;
    QComboBox* m_filter;
    QSplitter* m_split;
    QToolBar* m_toolBar;
};
