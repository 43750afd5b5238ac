// SPDX-License-Identifier: GPL-3.0-or-later
#include "vinduesplads.h"

#include "settingsfile.h"

#include <algorithm>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>

namespace Vinduesplads {

QRect fitOnto(qint64 left, qint64 top, qint64 width, qint64 height, const QRect& available)
{
    // 64-bit arithmetic: the numbers come from a file and may be near the ends of int.
    const qint64 w = std::clamp<qint64>(width, 1, available.width());
    const qint64 h = std::clamp<qint64>(height, 1, available.height());
    const qint64 x
        = std::clamp<qint64>(left, available.left(), available.left() + available.width() - w);
    const qint64 y
        = std::clamp<qint64>(top, available.top(), available.top() + available.height() - h);
    return QRect(int(x), int(y), int(w), int(h));
}

QRect fitOntoScreen(qint64 left, qint64 top, qint64 width, qint64 height)
{
    const QPoint centre(int(std::clamp<qint64>(left + width / 2, INT_MIN, INT_MAX)),
        int(std::clamp<qint64>(top + height / 2, INT_MIN, INT_MAX)));
    QScreen* screen = QGuiApplication::screenAt(centre);
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen || screen->availableGeometry().isEmpty())
        return QRect(int(std::clamp<qint64>(left, INT_MIN / 2, INT_MAX / 2)),
            int(std::clamp<qint64>(top, INT_MIN / 2, INT_MAX / 2)),
            int(std::clamp<qint64>(width, 1, 32767)), int(std::clamp<qint64>(height, 1, 32767)));
    return fitOnto(left, top, width, height, screen->availableGeometry());
}

QRect fitOntoScreen(const QRect& wanted)
{
    return fitOntoScreen(wanted.left(), wanted.top(), wanted.width(), wanted.height());
}

QRect load(const QString& path, const QRect& designed)
{
    const SettingsFile f = SettingsFile::load(path);
    const int top = f.integer(1, designed.top());
    const int left = f.integer(2, designed.left());
    int width = f.integer(3, designed.width());
    int height = f.integer(4, designed.height());
    if (width <= 0 || height <= 0) {
        width = designed.width();
        height = designed.height();
    }
    return fitOntoScreen(left, top, width, height);
}

QPoint position(const SettingsFile& file, const QSize& size, const QPoint& designed)
{
    return fitOntoScreen(
        file.integer(2, designed.x()), file.integer(1, designed.y()), size.width(), size.height())
        .topLeft();
}

QRect besideLine(const QRect& window, const QRect& line, const QRect& available)
{
    if (line.isEmpty() || !window.intersects(line))
        return window;
    constexpr int kLuft = 8; // a little air, so the line's neighbours show too
    const int under = line.bottom() + 1 + kLuft;
    const int over = line.top() - kLuft - window.height();
    int top = under;
    if (under + window.height() > available.bottom() + 1) {
        // No room below: above when it fits, else the side with more room.
        const bool overPasser = over >= available.top();
        const bool merOver = line.top() - available.top() > available.bottom() - line.bottom();
        top = overPasser || merOver ? over : under;
    }
    const QRect moved(window.left(), top, window.width(), window.height());
    return fitOnto(moved.left(), moved.top(), moved.width(), moved.height(), available);
}

Status save(const QString& path, const QRect& g)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    return SettingsFile().add(g.top()).add(g.left()).add(g.width()).add(g.height()).save(path);
}

} // namespace Vinduesplads
