// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRect>

class QWidget;

// A window's place as its settings file keeps it: the frame's top-left corner (what
// QWidget::pos() reports and QWidget::move() takes) and the size of the inside. Saving one
// and restoring the other puts the window back where it was; mixing the frame's corner with
// the inside's (geometry()) moves it by the title bar at every start.
namespace Vinduessted {

// Where the window stands now; its normal place when it is maximized or minimized.
QRect hent(const QWidget& window);
// Puts the frame's corner at place.topLeft() and gives the inside place.size(). A window that
// exists but is not shown yet gets its frame's corner put back once it is shown and framed.
void saet(QWidget& window, const QRect& place);

} // namespace Vinduessted
