// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QListView>

// The browser's file list: a one-level list that starts drags of the selected entries as
// file addresses and takes drops of file addresses, both from itself and from the desktop.
class BrowserList : public QListView {
    Q_OBJECT
public:
    explicit BrowserList(QWidget* parent = nullptr);
    // A name is being edited in the list.
    bool isEditing() const { return state() == EditingState; }

signals:
    // A drag of the selection is about to start.
    void dragStarting();
    // Files were dropped on a row (-1: empty space); fromList when the drag began here.
    void filesDropped(int row, const QStringList& paths, bool fromList);
    void dragFinished();

protected:
    void startDrag(Qt::DropActions supportedActions) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    bool m_dragging = false;
};

// Paths of the local files in a drop.
QStringList localPaths(const class QMimeData* mime);
