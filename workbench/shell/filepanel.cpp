#include "filepanel.h"

#include "shared/filtermask.h"

#include <QComboBox>
#include <QDir>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QListView>
#include <QMenu>
#include <QSplitter>
#include <QToolBar>
#include <QTreeView>
#include <QVBoxLayout>

FilePanel::FilePanel(QWidget* parent)
    : QWidget(parent)
    , m_dirs(new QFileSystemModel(this))
    , m_files(new QFileSystemModel(this))
    , m_folderList(new QTreeView(this))
    , m_fileList(new QListView(this))
    , m_filter(new QComboBox(this))
    , m_split(new QSplitter(Qt::Vertical, this))
    , m_toolBar(new QToolBar(this))
{
    setObjectName(QStringLiteral("filpanel"));
    m_dirs->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot);
    m_dirs->setRootPath(QDir::rootPath());
    m_files->setFilter(QDir::Files);
    m_files->setNameFilterDisables(false);

    m_folderList->setObjectName(QStringLiteral("folderList"));
    m_folderList->setModel(m_dirs);
    m_folderList->setHeaderHidden(true);
    for (int c = 1; c < m_dirs->columnCount(); ++c)
        m_folderList->hideColumn(c);
    m_fileList->setObjectName(QStringLiteral("fileList"));
    m_fileList->setModel(m_files);
    m_filter->setObjectName(QStringLiteral("filterBox"));
    m_toolBar->setObjectName(QStringLiteral("filpanelbar"));
    m_toolBar->setIconSize(QSize(18, 18));

    m_split->addWidget(m_folderList);
    m_split->addWidget(m_fileList);
    m_split->setChildrenCollapsible(false);
    auto* col = new QVBoxLayout(this);
    col->setContentsMargins(2, 2, 0, 2);
    col->setSpacing(3);
    col->addWidget(m_toolBar);
    col->addWidget(m_split, 1);
    col->addWidget(m_filter);
    setMinimumWidth(200);

    connect(m_folderList, &QTreeView::clicked, this,
        [this](const QModelIndex& i) { setFolder(m_dirs->filePath(i)); });
    connect(m_fileList, &QListView::activated, this,
        [this](const QModelIndex& i) { emit openRequested(m_files->filePath(i)); });
    connect(m_filter, &QComboBox::currentIndexChanged, this, &FilePanel::applyFilter);
    // The folder tree fills in the background; show the current folder once it is there.
    connect(m_dirs, &QFileSystemModel::directoryLoaded, this, [this](const QString& loaded) {
        if (m_folder.startsWith(loaded)) {
            const QModelIndex dir = m_dirs->index(m_folder);
            m_folderList->setCurrentIndex(dir);
            m_folderList->scrollTo(dir, QAbstractItemView::PositionAtCenter);
        }
    });
}

void FilePanel::setFolder(const QString& path)
{
    m_folder = QDir::cleanPath(path);
    const QModelIndex dir = m_dirs->index(m_folder);
    m_folderList->setCurrentIndex(dir);
    m_folderList->scrollTo(dir, QAbstractItemView::PositionAtCenter);
    m_fileList->setRootIndex(m_files->setRootPath(m_folder));
}

void FilePanel::setContextMenus(QMenu* fileMenu, QMenu* folderMenu)
{
    const std::pair<QAbstractItemView*, QMenu*> views[]
        = { { m_fileList, fileMenu }, { m_folderList, folderMenu } };
    for (const auto& [view, menu] : views) {
        view->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(view, &QWidget::customContextMenuRequested, menu,
            [view = view, menu = menu](
                const QPoint& at) { menu->popup(view->viewport()->mapToGlobal(at)); });
    }
}

void FilePanel::refresh()
{
    if (!m_folder.isEmpty())
        setFolder(m_folder);
}

QString FilePanel::selectedFile() const
{
    const QModelIndex current = m_fileList->currentIndex();
    if (!current.isValid() || !m_fileList->selectionModel()->isSelected(current))
        return {};
    return m_files->filePath(current);
}

void FilePanel::selectFile(const QString& path)
{
    const QModelIndex index = m_files->index(path);
    if (index.isValid())
        m_fileList->setCurrentIndex(index);
}

void FilePanel::setFilters(const QStringList& entries)
{
    m_filter->clear();
    m_filter->addItems(entries);
}

QStringList FilePanel::filters() const
{
    QStringList entries;
    for (int i = 0; i < m_filter->count(); ++i)
        entries.append(m_filter->itemText(i));
    return entries;
}

int FilePanel::filterIndex() const
{
    return m_filter->currentIndex();
}

void FilePanel::setFilterIndex(int index)
{
    if (index >= 0 && index < m_filter->count())
        m_filter->setCurrentIndex(index);
    applyFilter();
}

void FilePanel::applyFilter()
{
    QString mask = FilterMask::of(m_filter->currentText());
    if (mask.isEmpty() || mask == QLatin1String("*.*"))
        mask = QStringLiteral("*");
    m_files->setNameFilters(mask.split(u';', Qt::SkipEmptyParts));
}

int FilePanel::folderListHeight() const
{
    return m_split->sizes().value(0);
}

void FilePanel::setFolderListHeight(int height)
{
    const int total = std::max(m_split->height(), height + 120);
    m_split->setSizes({ height, total - height });
}
