// SPDX-License-Identifier: GPL-3.0-or-later
#include "strukturikoner.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace {

// Draws the icon for a structure icon digit at four sizes. tegningFor maps the digit to a colour,
// a letter and a round or square shape, tegn paints one pixmap of that drawing at a given side
// length, and strukturIkon gathers the 16, 20, 24 and 32 pixel pixmaps into one QIcon. Any digit
// without a case, 9 included, and any value outside 0..9 (sent on as -1) gets the default drawing,
// which has no letter and becomes a small grey dot.
struct Tegning {
    QColor farve;
    char bogstav;
    bool rund;
};

Tegning tegningFor(int ciffer)
{
    switch (ciffer) {
    case 0:
        return { QColor(0x2f, 0x6d, 0xb5), 'O', false };
    case 1:
        return { QColor(0x8e, 0x44, 0xad), 'M', true };
    case 2:
        return { QColor(0x27, 0x8f, 0x4e), 'E', true };
    case 3:
        return { QColor(0xc0, 0x6a, 0x12), 'S', false };
    case 4:
        return { QColor(0xb0, 0x3a, 0x2e), 'F', false };
    case 5:
        return { QColor(0x6b, 0x6b, 0x6b), 'K', false };
    case 6:
        return { QColor(0xd4, 0xa0, 0x17), 'H', true };
    case 7:
        return { QColor(0x3e, 0x8e, 0x9e), 'G', false };
    case 8:
        return { QColor(0x4a, 0x55, 0x68), 'N', true };
    default:
        return { QColor(0x99, 0x99, 0x99), 0, true };
    }
}

QPixmap tegn(int ciffer, int side)
{
    const Tegning t = tegningFor(ciffer);
    QPixmap pm(side, side);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    // The half-pixel inset keeps the 1-pixel pen on pixel centres so the outline is not clipped at
    // the pixmap edge; at side 16 the field runs from 0.5 to 15.5.
    const QRectF felt(0.5, 0.5, side - 1.0, side - 1.0);
    QLinearGradient g(felt.topLeft(), felt.bottomLeft());
    g.setColorAt(0, t.farve.lighter(135));
    g.setColorAt(1, t.farve);
    p.setPen(QPen(t.farve.darker(140), 1));
    p.setBrush(g);
    // A drawing with no letter is the dot: an ellipse inset by a quarter of the side on each edge,
    // so at side 16 it is 7 pixels across, with no text.
    if (!t.bogstav) {
        p.drawEllipse(felt.adjusted(side / 4.0, side / 4.0, -side / 4.0, -side / 4.0));
        return pm;
    }
    if (t.rund)
        p.drawEllipse(felt);
    else
        p.drawRoundedRect(felt, side / 5.0, side / 5.0);
    QFont f;
    f.setBold(true);
    // The letter height is 62% of the side, truncated: 9 pixels at side 16, 19 at side 32.
    f.setPixelSize(int(side * 0.62));
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(felt, Qt::AlignCenter, QString(QLatin1Char(t.bogstav)));
    return pm;
}

} // namespace

QIcon strukturIkon(int ciffer)
{
    // Built on demand (no cache that outlives the application); callers keep the ten
    // they use.
    QIcon ikon;
    // Each size is painted on its own rather than scaled, so every pixmap in the icon is drawn at
    // its final size.
    for (int side : { 16, 20, 24, 32 })
        ikon.addPixmap(tegn(ciffer >= 0 && ciffer <= 9 ? ciffer : -1, side));
    return ikon;
}
