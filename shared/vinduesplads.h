// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "result.h"

#include <QPoint>
#include <QRect>
#include <QString>

class SettingsFile;

// A window's place in its settings file: top and left on lines 1 and 2, and for a window
// that keeps its size, width and height on lines 3 and 4. Whatever is missing or not a
// number keeps the designed value, and a place read from a file is always fitted onto the
// available screen: a file may hold any number, and a window off the screen or larger
// than it cannot be used.
namespace Vinduesplads {

// The whole rectangle (four lines), fitted.
QRect load(const QString& path, const QRect& designed);
Status save(const QString& path, const QRect& geometry);

// The top-left corner from lines 1 and 2 of a settings file, fitted for a window of `size`.
QPoint position(const SettingsFile& file, const QSize& size, const QPoint& designed);

// `wanted` moved and, where it must be, shrunk to lie wholly inside `available`.
QRect fitOnto(qint64 left, qint64 top, qint64 width, qint64 height, const QRect& available);
// The same onto the available area of the screen that holds the rectangle's centre, else
// the primary screen; unchanged without a screen.
QRect fitOntoScreen(const QRect& wanted);
QRect fitOntoScreen(qint64 left, qint64 top, qint64 width, qint64 height);

// A window that would cover `line` (the caret's line across the editor, in screen
// coordinates) moved straight below it, or above it where there is no room below, staying on
// `available`; a window clear of the line stays where it is.
QRect besideLine(const QRect& window, const QRect& line, const QRect& available);

} // namespace Vinduesplads
