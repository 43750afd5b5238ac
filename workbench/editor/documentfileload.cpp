// SPDX-License-Identifier: GPL-3.0-or-later
#include "documentfileload.h"

#include <QProgressDialog>

namespace {
// Shorter loads show nothing.
constexpr qint64 kQuietMs = 300;
} // namespace

LoadProgressWindow::LoadProgressWindow(QWidget* window, const QString& fileName)
    : m_window(window)
    , m_name(fileName)
{
    m_clock.start();
}

LoadProgressWindow::~LoadProgressWindow() = default;

void LoadProgressWindow::progress(double share)
{
    if (!m_dialog && m_clock.elapsed() > kQuietMs) {
        // Modal: the events it lets through while the text comes in redraw the windows, but
        // reach no document.
        m_dialog = std::make_unique<QProgressDialog>(
            QStringLiteral("Indlæser %1 …").arg(m_name), QString(), 0, 1000, m_window);
        m_dialog->setWindowTitle(QStringLiteral("Ravnpen"));
        m_dialog->setWindowModality(Qt::ApplicationModal);
        m_dialog->setMinimumDuration(0);
        m_dialog->setAutoClose(false);
        m_dialog->show();
    }
    if (m_dialog)
        m_dialog->setValue(int(share * 1000));
}
