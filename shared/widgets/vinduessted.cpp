// SPDX-License-Identifier: GPL-3.0-or-later
#include "vinduessted.h"

#include <QEvent>
#include <QPointer>
#include <QWidget>
#include <QWindow>

namespace Vinduessted {

namespace {

const char* const watcherName = "vinduessted";

// A window that already exists but is not mapped yet has no frame: move() then puts its
// inside where the frame belongs, and the window manager keeps it there. Once the window is
// shown and framed, the frame's corner is put back where it was asked for -- unless something
// moved the window in the meantime.
class FrameWatcher : public QObject {
public:
    FrameWatcher(QWidget& window, QPoint corner)
        : QObject(&window)
        , m_window(&window)
        , m_corner(corner)
    {
        setObjectName(QLatin1String(watcherName));
        // A window whose surface changes kind (the help window's web view needs OpenGL) gets
        // a new native window: follow it.
        window.installEventFilter(this);
        window.windowHandle()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::WinIdChange && m_window && watched == m_window
            && m_window->windowHandle()) {
            m_window->windowHandle()->removeEventFilter(this);
            m_window->windowHandle()->installEventFilter(this);
            return false;
        }
        if (event->type() == QEvent::Expose && m_window && m_window->windowHandle() == watched
            && m_window->windowHandle()->isExposed()) {
            m_window->removeEventFilter(this);
            watched->removeEventFilter(this);
            if (m_window->geometry().topLeft() == m_corner && m_window->pos() != m_corner)
                m_window->move(m_corner);
            deleteLater();
        }
        return false;
    }

private:
    QPointer<QWidget> m_window;
    QPoint m_corner;
};

} // namespace

QRect hent(const QWidget& window)
{
    if (!window.isMaximized() && !window.isMinimized() && !window.isFullScreen())
        return QRect(window.pos(), window.size());
    // normalGeometry() is the inside; the frame's margins are the same as now.
    const QRect normal = window.normalGeometry();
    const QPoint frame = window.geometry().topLeft() - window.pos();
    return QRect(normal.topLeft() - frame, normal.size());
}

void saet(QWidget& window, const QRect& place)
{
    delete window.findChild<FrameWatcher*>(QLatin1String(watcherName), Qt::FindDirectChildrenOnly);
    window.resize(place.size());
    window.move(place.topLeft());
    const QWindow* handle = window.windowHandle();
    if (window.isWindow() && handle && !handle->isExposed())
        new FrameWatcher(window, place.topLeft());
}

} // namespace Vinduessted
