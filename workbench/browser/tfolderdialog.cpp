// SPDX-License-Identifier: GPL-3.0-or-later
#include "tfolderdialog.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>

// Wraps a folders-only QFileDialog behind Execute. Execute starts in startFolder, asks either the
// chooser hook or runDialog, and writes an accepted, existing folder back into Directory without
// trailing slashes. placement turns DialogPosition into a top-left point from the dialog's size,
// the owner's frame and the screen's work area. runDialog sizes the dialog first so that this
// point can be computed before exec.
TFolderDialog::TFolderDialog(QWidget* owner)
    : Directory(QDir::currentPath())
    , m_owner(owner)
{ }

QString TFolderDialog::startFolder() const
{
    // Directory starts as the current path; a value that is not an existing folder falls back to
    // the current path again.
    return QFileInfo(Directory).isDir() ? Directory : QDir::currentPath();
}

QPoint TFolderDialog::placement(const QSize& size, const QRect& owner, const QRect& workArea) const
{
    switch (DialogPosition) {
    case fdpScreenCenter:
        return workArea.topLeft()
            + QPoint(
                (workArea.width() - size.width()) / 2, (workArea.height() - size.height()) / 2);
    case fdpXY:
        // The point is absolute, with negative coordinates raised to 0; owner and work area play
        // no part.
        return { std::max(DialogX, 0), std::max(DialogY, 0) };
    case fdpParentFormCenter:
        return owner.topLeft()
            + QPoint((owner.width() - size.width()) / 2, (owner.height() - size.height()) / 2);
    case fdpDefault:
        break;
    }
    // fdpDefault lands 20 pixels right of and below the owner's top-left; with no owner the rect
    // is empty and the result is (20, 20).
    return owner.topLeft() + QPoint(20, 20);
}

bool TFolderDialog::Execute()
{
    const QString start = startFolder();
    QString chosen = chooser ? chooser(start) : runDialog(start);
    if (chosen.isEmpty() || !QFileInfo(chosen).isDir())
        return false;
    // Example: "/home/a//" becomes "/home/a", while a lone "/" is kept because its size is 1.
    while (chosen.size() > 1 && chosen.endsWith(u'/'))
        chosen.chop(1);
    Directory = chosen;
    return true;
}

QString TFolderDialog::runDialog(const QString& start) const
{
    QFileDialog dialog(m_owner);
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    // Our own dialog, so the start folder, the place and the caption are ours to set.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    // Opens on the parent of start and selects start inside it, so the start folder itself is
    // highlighted.
    dialog.setDirectory(QFileInfo(start).dir());
    dialog.selectFile(start);
    if (!Caption.isEmpty())
        dialog.setWindowTitle(Caption);
    if (!Title.isEmpty())
        dialog.setLabelText(QFileDialog::LookIn, Title);
    dialog.adjustSize();
    // Without an owner the owner rect is empty and the primary screen gives the work area.
    const QRect owner = m_owner ? m_owner->frameGeometry() : QRect();
    const QScreen* screen = m_owner ? m_owner->screen() : QGuiApplication::primaryScreen();
    dialog.move(placement(dialog.size(), owner, screen ? screen->availableGeometry() : QRect()));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().first();
}
