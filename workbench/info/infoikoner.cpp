// SPDX-License-Identifier: GPL-3.0-or-later
#include "infoikoner.h"

#include "shared/struktur/tstruktur.h"
#include "workbench/scripthelp/strukturikoner.h"

#include <QPainter>

namespace {

// A small tag for the web structures: a coloured label with angle brackets.
QIcon tag(const QColor& farve, const QString& tekst)
{
    // Draws on a transparent 16x16 pixmap. The rounded box sits at half-pixel offsets so that its
    // one-pixel outline, the fill colour darkened by 1.5, falls on pixel centres. The text is
    // white, bold and 9 pixels high, centred in the box.
    QPixmap pm(16, 16);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(farve.darker(150));
    p.setBrush(farve);
    p.drawRoundedRect(QRectF(0.5, 2.5, 15, 11), 2.5, 2.5);
    p.setPen(Qt::white);
    QFont f = p.font();
    f.setPixelSize(9);
    f.setBold(true);
    p.setFont(f);
    p.drawText(QRectF(0, 2, 16, 12), Qt::AlignCenter, tekst);
    return QIcon(pm);
}

} // namespace

QVector<QIcon> infoIkoner(InfoStrukturer::Ikonliste liste)
{
    switch (liste) {
    case InfoStrukturer::Ikonliste::Script: {
        QVector<QIcon> ikoner;
        // The script list is the structure icons for indexes 0 to 9, in that order.
        for (int i = 0; i < 10; ++i)
            ikoner.append(strukturIkon(i));
        return ikoner;
    }
    case InfoStrukturer::Ikonliste::Html: {
        // Entries 2 to 5 of the standard list are replaced by drawn tags, so the standard list
        // must hold at least six icons.
        QVector<QIcon> ikoner = TStruktur::standardIcons();
        ikoner[2] = tag(QColor(200, 90, 40), QStringLiteral("<>"));
        ikoner[3] = tag(QColor(40, 120, 190), QStringLiteral("{}"));
        ikoner[4] = tag(QColor(200, 160, 20), QStringLiteral("js"));
        ikoner[5] = tag(QColor(60, 150, 90), QStringLiteral("ex"));
        return ikoner;
    }
    // The program list is the standard icons unchanged, and so is any value the switch does not
    // name.
    case InfoStrukturer::Ikonliste::Program:
        break;
    }
    return TStruktur::standardIcons();
}
