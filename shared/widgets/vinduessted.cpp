#include "vinduessted.h"

#include <QWidget>

namespace Vinduessted {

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
    window.resize(place.size());
    window.move(place.topLeft());
}

} // namespace Vinduessted
