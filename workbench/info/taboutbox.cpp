// SPDX-License-Identifier: GPL-3.0-or-later
#include "taboutbox.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The program's mark: a raven's quill over a page, drawn so it needs no picture file.
QPixmap ravnpenBillede(int side)
{
    // The pixmap starts transparent, so only the drawn shapes cover what lies behind the label.
    QPixmap pm(side, side);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    // The drawing below uses a 64-by-64 grid scaled to side. For side 96 the factor is 1.5, so the
    // page at (10, 6), sized 40 by 52, lands at (15, 9), sized 60 by 78.
    p.scale(side / 64.0, side / 64.0);
    p.setPen(QPen(QColor(70, 100, 140), 1.5));
    p.setBrush(QColor(244, 248, 252));
    p.drawRoundedRect(QRectF(10, 6, 40, 52), 3, 3);
    p.setPen(QPen(QColor(160, 185, 210), 2));
    // Draws lines at y = 18, 25, 32, 39 and 46; the next value, 53, exceeds 46 and ends the loop.
    for (int y = 18; y <= 46; y += 7)
        p.drawLine(16, y, 40, y);
    // Two cubic curves run from the tip at (58, 4) down to (24, 52) and back, closing a vane that
    // the brush fills.
    QPainterPath fjer;
    fjer.moveTo(58, 4);
    fjer.cubicTo(44, 8, 30, 26, 24, 52);
    fjer.cubicTo(34, 36, 50, 24, 58, 4);
    p.setPen(QPen(QColor(20, 24, 36), 1));
    p.setBrush(QColor(36, 44, 66));
    p.drawPath(fjer);
    p.setPen(QPen(QColor(36, 44, 66), 2, Qt::SolidLine, Qt::RoundCap));
    // A short round-capped stroke from the vane's lower point forms the quill's shaft.
    p.drawLine(QPointF(24, 52), QPointF(21, 60));
    return pm;
}

} // namespace

// Each pair becomes one grid row in bygPanel, the first string on the left and the second on the
// right, in this order.
QList<QPair<QString, QString>> TAboutBox::versioner()
{
    return { { QStringLiteral("2012: Ravnpen"), QStringLiteral("Version 1") },
        { QStringLiteral("2013: Ravnpen"), QStringLiteral("Version 2") },
        { QStringLiteral("2013: Ravnpen"), QStringLiteral("Version 3") },
        { QStringLiteral("2017: Ravnpen"), QStringLiteral("Version 4.0") } };
}

QString TAboutBox::licenslinje()
{
    return QStringLiteral("Fri software under GNU General Public License, version 3 eller senere "
                          "(GPL-3.0-or-later).");
}

QWidget* TAboutBox::bygPanel()
{
    // Every widget here is parented to the panel, which is parented to the dialog, so Qt deletes
    // them all with it. The object names let them be found by name.
    auto* panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("Panel1"));
    panel->setFrameShape(QFrame::StyledPanel);
    auto* raekke = new QHBoxLayout(panel);
    raekke->setSpacing(18);
    auto* billede = new QLabel(panel);
    billede->setObjectName(QStringLiteral("ProgramIcon"));
    billede->setPixmap(ravnpenBillede(96));
    billede->setAlignment(Qt::AlignTop);
    raekke->addWidget(billede);

    auto* tekster = new QVBoxLayout;
    tekster->addWidget(new QLabel(QStringLiteral("<b style='font-size:15pt'>Ravnpen</b><br>"
                                                 "Værksted for Windows-scripts og websider"),
        panel));
    auto* gitter = new QGridLayout;
    gitter->setHorizontalSpacing(28);
    gitter->setVerticalSpacing(2);
    int raek = 0;
    // raek advances once per pair, so each pair gets a grid row of its own.
    for (const auto& [aar, version] : versioner()) {
        gitter->addWidget(new QLabel(aar, panel), raek, 0);
        gitter->addWidget(new QLabel(version, panel), raek, 1);
        ++raek;
    }
    tekster->addSpacing(6);
    tekster->addLayout(gitter);
    tekster->addSpacing(6);
    tekster->addWidget(
        new QLabel(QStringLiteral("Med strukturbyggeren Tavlebygger til hjælpetekster."), panel));
    tekster->addWidget(new QLabel(TAboutBox::licenslinje(), panel));
    tekster->addStretch(1);
    // With stretch 1 the text column takes the spare width, while the picture keeps its pixmap's
    // size.
    raekke->addLayout(tekster, 1);
    return panel;
}

TAboutBox::TAboutBox(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("AboutBox"));
    setWindowTitle(QStringLiteral("Information"));
    auto* kol = new QVBoxLayout(this);
    // The panel takes stretch 1 in the column, above the button row.
    kol->addWidget(bygPanel(), 1);
    auto* bund = new QHBoxLayout;
    bund->addStretch(1);
    auto* luk = new QPushButton(QStringLiteral("Luk"), this);
    luk->setObjectName(QStringLiteral("OKButton"));
    // As the default button, Luk is also pressed by Enter, which closes the dialog through accept.
    luk->setDefault(true);
    connect(luk, &QPushButton::clicked, this, &QDialog::accept);
    bund->addWidget(luk);
    kol->addLayout(bund);
    // A fixed dialog border: the window takes the size of its content.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}
