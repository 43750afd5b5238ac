// SPDX-License-Identifier: GPL-3.0-or-later
#include "qtfilemanagerui.h"

#include "tfileexistsform.h"
#include "tfilinfoform.h"
#include "tkopieringsform.h"
#include "tprogressform.h"

#include <QApplication>
#include <QWidget>

// Implements the FileManagerUi calls with four Qt dialogs and the functions the document browser
// hands in. Confirmations and name clashes run modally through exec. Progress rendering and event
// processing share one timer, so each runs at most every 40 ms unless the progress window appears
// or disappears. The wait cursor follows the busy flag of each progress state.
QtFileManagerUi::QtFileManagerUi(QWidget* parent)
    : m_ownsWindows(parent == nullptr)
    , m_kopiering(new Tkopieringsform(parent))
    , m_progress(new Tprogressform(parent))
    , m_exists(new TfileExistsForm(parent))
    , m_info(new Tfilinfoform(parent))
{
    m_sinceRepaint.start();
}

QtFileManagerUi::~QtFileManagerUi()
{
    // A busy state that was never turned off would otherwise leave the override cursor pushed
    // after the windows are gone.
    if (m_busy)
        QApplication::restoreOverrideCursor();
    // The windows belong to the parent when there is one.
    if (m_ownsWindows) {
        delete m_kopiering;
        delete m_progress;
        delete m_exists;
        delete m_info;
    }
}

void QtFileManagerUi::setAttributeApplier(
    std::function<std::optional<QString>(const QString&, bool, bool)> apply)
{
    m_info->anvend = std::move(apply);
}

bool QtFileManagerUi::confirm(const Confirmation& c)
{
    m_kopiering->fill(c);
    // Blocks until the dialog closes; only Accepted counts as a yes.
    return m_kopiering->exec() == QDialog::Accepted;
}

std::optional<ExistingChoice> QtFileManagerUi::askExisting(const QStringList& names)
{
    m_exists->fill(names);
    // Closing or cancelling the dialog gives no choice at all, so the caller can tell it apart
    // from any of the handlings.
    if (m_exists->exec() != QDialog::Accepted)
        return std::nullopt;
    return m_exists->choice();
}

void QtFileManagerUi::letWindowsRepaint(bool always)
{
    // Repainting after every small file would cost more than the copy itself.
    if (always || m_sinceRepaint.elapsed() >= 40) {
        QCoreApplication::processEvents();
        m_sinceRepaint.restart();
    }
}

void QtFileManagerUi::showProgress(const ProgressState& state)
{
    // Acting only on a change keeps Qt's override cursor stack balanced, with one restore for each
    // set.
    if (state.busy != m_busy) {
        m_busy = state.busy;
        if (m_busy)
            QApplication::setOverrideCursor(Qt::WaitCursor);
        else
            QApplication::restoreOverrideCursor();
    }
    const bool changedVisibility = state.visible != m_progress->isVisible();
    // The elapsed check runs before letWindowsRepaint restarts the timer. Rendering and event
    // processing therefore fall in the same 40 ms window, and both happen at once when the
    // visibility changes.
    if (changedVisibility || m_sinceRepaint.elapsed() >= 40)
        m_progress->render(state);
    letWindowsRepaint(changedVisibility);
}

bool QtFileManagerUi::cancelRequested()
{
    return m_progress->stopRequested();
}

void QtFileManagerUi::startEditing(int row)
{
    if (editRow)
        editRow(row);
}

void QtFileManagerUi::openDocument(const QString& path)
{
    if (openDocumentFn)
        openDocumentFn(path);
}

bool QtFileManagerUi::showPicture(const QString& path)
{
    // False when the browser gave no function.
    return showPictureFn && showPictureFn(path);
}

void QtFileManagerUi::showFileInfo(const FilePage& page)
{
    m_info->showFile(page);
}

void QtFileManagerUi::closeInfo()
{
    m_info->close();
}

bool QtFileManagerUi::showFolderInfo(const FolderPage& page)
{
    m_info->showFolder(page);
    // Pending events are handled first, so the return value tells the caller whether the user has
    // closed the window in the meantime.
    letWindowsRepaint(false);
    return m_info->isVisible();
}

void QtFileManagerUi::showDriveInfo(const DrivePage& page)
{
    m_info->showDrive(page);
}
