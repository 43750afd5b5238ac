// SPDX-License-Identifier: GPL-3.0-or-later
#include "filepanel.h"

#include "shared/filtermask.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QListView>
#include <QMenu>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QSplitter>
#include <QToolBar>
#include <QTreeView>
#include <QVBoxLayout>

FilePanel::FilePanel(QWidget* parent)
    : QWidget(parent)
    , m_dirs(new QFileSystemModel(this))
    , m_files(std::make_unique<QFileSystemModel>())
    , m_folderList(new QTreeView(this))
    , m_fileList(new QListView(this))
    , m_filter(new QComboBox(this))
    , m_split(new QSplitter(Qt::Vertical, this))
    , m_toolBar(new QToolBar(this))
    , m_drives(new QComboBox(this))
{
    setObjectName(QStringLiteral("filpanel"));
    m_dirs->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot);
    m_dirs->setRootPath(QDir::rootPath());
    m_files->setFilter(QDir::Files);
    m_files->setIconProvider(&m_ikoner);
    m_files->setNameFilterDisables(false);

    m_folderList->setObjectName(QStringLiteral("folderList"));
    m_folderList->setModel(m_dirs);
    m_folderList->setHeaderHidden(true);
    for (int c = 1; c < m_dirs->columnCount(); ++c)
        m_folderList->hideColumn(c);
    // The column grows with the longest name shown, so a long folder name scrolls sideways
    // instead of being cut.
    m_folderList->header()->setStretchLastSection(false);
    m_folderList->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    m_drives->setObjectName(QStringLiteral("driveBox"));
    m_drives->setToolTip(QStringLiteral("Drev"));
    m_fileList->setObjectName(QStringLiteral("fileList"));
    m_fileList->setModel(m_files.get());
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
    col->addWidget(m_drives);
    col->addWidget(m_split, 1);
    col->addWidget(m_filter);
    setMinimumWidth(200);

    connect(m_folderList, &QTreeView::clicked, this,
        [this](const QModelIndex& i) { setFolder(m_dirs->filePath(i)); });
    // Moving in the tree with the keys changes the folder too, but only the user's moves:
    // the tree's own moves while it fills in must not take the panel along.
    connect(m_folderList->selectionModel(), &QItemSelectionModel::currentChanged, this,
        [this](const QModelIndex& i) {
            if (!m_showingFolder && m_folderList->hasFocus() && i.isValid())
                setFolder(m_dirs->filePath(i));
        });
    connect(m_fileList, &QListView::activated, this,
        [this](const QModelIndex& i) { emit openRequested(m_files->filePath(i)); });
    connect(m_fileList, &QListView::clicked, this, [this](const QModelIndex& i) {
        if (m_fileClicked)
            m_fileClicked(m_files->filePath(i));
    });
    connect(m_filter, &QComboBox::currentIndexChanged, this, &FilePanel::applyFilter);
    connect(m_drives, &QComboBox::activated, this, [this](int i) {
        if (const QString root = m_drives->itemData(i).toString(); !root.isEmpty())
            setFolder(root);
    });
    // The folder tree fills in and sorts in the background, which moves rows: show the
    // panel's folder again once that settles.
    m_showAgain.setSingleShot(true);
    m_showAgain.setInterval(0);
    connect(&m_showAgain, &QTimer::timeout, this, &FilePanel::showFolderInTree);
    connect(m_dirs, &QFileSystemModel::directoryLoaded, &m_showAgain, qOverload<>(&QTimer::start));
    connect(m_dirs, &QAbstractItemModel::layoutChanged, &m_showAgain, qOverload<>(&QTimer::start));
}

FilePanel::~FilePanel() = default;

void FilePanel::setFolder(const QString& path)
{
    // A folder that is not there (a document's vanished folder, a stale setting) leaves the
    // panel where it is: the tree and the list would have nothing to show for it.
    if (!QFileInfo(path).isDir())
        return;
    m_folder = QDir::cleanPath(path);
    showFolderInTree();
    m_fileList->setRootIndex(m_files->setRootPath(m_folder));
    selectDrive();
    emit folderChanged(m_folder);
}

void FilePanel::showFolderInTree()
{
    if (m_folder.isEmpty())
        return;
    const QModelIndex dir = m_dirs->index(m_folder);
    if (!dir.isValid())
        return;
    const QScopedValueRollback guard(m_showingFolder, true);
    m_folderList->setCurrentIndex(dir);
    m_folderList->scrollTo(dir, QAbstractItemView::PositionAtCenter);
    // Sideways only as far as the folder's name needs, so the folders above it stay readable.
    QScrollBar* across = m_folderList->horizontalScrollBar();
    const int left = m_folderList->visualRect(dir).left() + across->value();
    const int right = left + m_folderList->fontMetrics().horizontalAdvance(dir.data().toString())
        + m_folderList->iconSize().width() + 12;
    const int width = m_folderList->viewport()->width();
    across->setValue(right <= width ? 0 : std::min(left, right - width));
}

QString FilePanel::treeFolder() const
{
    return m_dirs->filePath(m_folderList->currentIndex());
}

void FilePanel::setDrives(const QList<std::pair<QString, QString>>& captionsAndRoots)
{
    m_drives->clear();
    for (const auto& [caption, root] : captionsAndRoots)
        m_drives->addItem(caption, root);
    selectDrive();
}

void FilePanel::selectDrive()
{
    // The drive of a folder is the volume with the longest root that holds it.
    int best = -1;
    qsizetype bestLength = -1;
    for (int i = 0; i < m_drives->count(); ++i) {
        const QString root = m_drives->itemData(i).toString();
        const bool holds
            = root == QLatin1String("/") || m_folder == root || m_folder.startsWith(root + u'/');
        if (holds && root.size() > bestLength) {
            best = i;
            bestLength = root.size();
        }
    }
    m_drives->setCurrentIndex(best);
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
    if (m_folder.isEmpty())
        return;
    // A folder removed under the panel gives way to the nearest one above it that is there.
    QString folder = m_folder;
    while (!QFileInfo(folder).isDir() && folder != QDir::rootPath())
        folder = QFileInfo(folder).path();
    setFolder(folder);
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
