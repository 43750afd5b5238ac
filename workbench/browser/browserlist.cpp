// SPDX-License-Identifier: GPL-3.0-or-later
#include "browserlist.h"

#include "workbench/filemanager/filelistmodel.h"

#include <QDrag>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>

// Turns the list's selection into a drag of file URLs and accepts drops only when they carry local
// files, reporting them through signals instead of changing the model itself. localPaths reduces a
// drop's MIME data to local file paths and serves the enter, move and drop checks alike. startDrag
// emits dragStarting before building the data and dragFinished after the blocking exec returns.
// m_dragging is true only between those two points, so a drop that lands back on this list during
// its own drag is reported with fromList set.
QStringList localPaths(const QMimeData* mime)
{
    QStringList paths;
    if (!mime || !mime->hasUrls())
        return paths;
    for (const QUrl& url : mime->urls()) {
        if (url.isLocalFile())
            paths.append(url.toLocalFile());
    }
    return paths;
}

BrowserList::BrowserList(QWidget* parent)
    : QListView(parent)
{
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setUniformItemSizes(true);
    setDragEnabled(true);
    setAcceptDrops(true);
    setDropIndicatorShown(true);
    setDragDropMode(QAbstractItemView::DragDrop);
    // Renaming starts from F2 or "Omdøb" only: a click on the chosen row must not open an
    // editor, where Del would erase text instead of deleting the entry.
    setEditTriggers(QAbstractItemView::EditKeyPressed);
    setContextMenuPolicy(Qt::CustomContextMenu);
}

void BrowserList::startDrag(Qt::DropActions supportedActions)
{
    // The offered actions are not used; exec below always offers copy or move.
    Q_UNUSED(supportedActions)
    const QModelIndexList rows = selectionModel()->selectedRows();
    if (rows.isEmpty())
        return;
    // Emitted before the URLs are read, so a listener can register the selection while it is
    // unchanged.
    emit dragStarting();
    QList<QUrl> urls;
    for (const QModelIndex& i : rows) {
        // An entry with an empty file name is dragged by its folder path instead.
        const QString file = i.data(FileListModel::FilnavnRole).toString();
        urls.append(QUrl::fromLocalFile(
            file.isEmpty() ? i.data(FileListModel::MappeRole).toString() : file));
    }
    auto* mime = new QMimeData;
    mime->setUrls(urls);
    auto* drag = new QDrag(this);
    drag->setMimeData(mime);
    drag->setPixmap(
        style()
            ->standardIcon(rows.size() == 1 ? QStyle::SP_FileIcon : QStyle::SP_FileDialogListView)
            .pixmap(24, 24));
    // exec runs a nested loop until the drop ends, so a dropEvent on this same list sees the flag
    // set; copy is the default when the target does not ask for a move.
    m_dragging = true;
    drag->exec(Qt::CopyAction | Qt::MoveAction, Qt::CopyAction);
    m_dragging = false;
    emit dragFinished();
}

void BrowserList::dragEnterEvent(QDragEnterEvent* event)
{
    if (localPaths(event->mimeData()).isEmpty())
        return event->ignore();
    event->acceptProposedAction();
}

void BrowserList::dragMoveEvent(QDragMoveEvent* event)
{
    if (localPaths(event->mimeData()).isEmpty())
        return event->ignore();
    event->acceptProposedAction();
}

void BrowserList::dropEvent(QDropEvent* event)
{
    const QStringList paths = localPaths(event->mimeData());
    if (paths.isEmpty())
        return event->ignore();
    // An invalid index, from a drop below the last entry or on empty space, is sent as row -1.
    const QModelIndex at = indexAt(event->position().toPoint());
    event->acceptProposedAction();
    emit filesDropped(at.isValid() ? at.row() : -1, paths, m_dragging);
}
