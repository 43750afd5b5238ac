// SPDX-License-Identifier: GPL-3.0-or-later
#include "farvegitter.h"

#include <QMouseEvent>
#include <QPainter>

namespace {
constexpr int kCell = 18;
constexpr int kBackground = 15;
const QRgb kColours[16] = { 0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080,
    0x808080, 0xc0c0c0, 0xff0000, 0x00ff00, 0xffff00, 0x0000ff, 0xff00ff, 0x00ffff, 0xffffff };
} // namespace

FarveGitter::FarveGitter(QWidget* parent)
    : QWidget(parent)
{
    setFixedSize(sizeHint());
    setCursor(Qt::PointingHandCursor);
    setToolTip(QStringLiteral("Tekstfarve"));
}

QColor FarveGitter::colour(int index)
{
    return QColor(kColours[index & 15]);
}

void FarveGitter::setForegroundColour(const QColor& c)
{
    int found = -1;
    for (int i = 0; i < 16; ++i) {
        if (QColor(kColours[i]) == c.toRgb())
            found = i;
    }
    if (found != m_foreground) {
        m_foreground = found;
        update();
    }
}

void FarveGitter::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    for (int i = 0; i < 16; ++i) {
        const QRect r((i % 8) * kCell, (i / 8) * kCell, kCell, kCell);
        p.fillRect(r.adjusted(2, 2, -2, -2), colour(i));
        p.setPen(QColor(120, 140, 165));
        p.drawRect(r.adjusted(2, 2, -3, -3));
        if (i == m_foreground || i == kBackground) {
            p.setPen(QPen(i == m_foreground ? QColor(20, 60, 140) : QColor(150, 170, 195), 2));
            p.drawRect(r.adjusted(1, 1, -1, -1));
        }
    }
}

void FarveGitter::mousePressEvent(QMouseEvent* event)
{
    const QPoint p = event->position().toPoint();
    const int i = (p.y() / kCell) * 8 + p.x() / kCell;
    if (i < 0 || i >= 16)
        return;
    m_foreground = i;
    update();
    emit colourChosen(colour(i));
}
