// SPDX-License-Identifier: GPL-3.0-or-later
#include "appstyle.h"

#include "appearance.h"

#include <QApplication>
#include <QFile>
#include <QPalette>
#include <QStyle>
#include <QStyleFactory>

namespace {

void setColor(
    QPalette& p, QPalette::ColorGroup group, QPalette::ColorRole role, QColor c, bool dark)
{
    p.setColor(group, role, dark ? Appearance::darkVariant(c) : c);
}

} // namespace

bool applyIcebergClassico(QApplication& app, bool dark)
{
    QFile sheet(QStringLiteral(":/style/iceberg.qss"));
    if (!sheet.open(QIODevice::ReadOnly))
        return false;
    QString css = QString::fromUtf8(sheet.readAll());
    if (css.isEmpty())
        return false;
    if (dark)
        css = Appearance::darkSheet(css);
    if (QStyle* fusion = QStyleFactory::create(QStringLiteral("Fusion")))
        app.setStyle(fusion);

    QPalette p = app.style()->standardPalette();
    const auto all = QPalette::All;
    const auto off = QPalette::Disabled;
    setColor(p, all, QPalette::Window, QColor(0xEE, 0xF3, 0xF8), dark);
    setColor(p, all, QPalette::WindowText, QColor(0x1E, 0x2A, 0x38), dark);
    setColor(p, all, QPalette::Base, Qt::white, dark);
    setColor(p, all, QPalette::AlternateBase, QColor(0xF4, 0xF8, 0xFC), dark);
    setColor(p, all, QPalette::Button, QColor(0xE4, 0xEC, 0xF4), dark);
    setColor(p, all, QPalette::ButtonText, QColor(0x1E, 0x2A, 0x38), dark);
    setColor(p, all, QPalette::Highlight, QColor(0x3D, 0x7E, 0xC1), dark);
    setColor(p, all, QPalette::HighlightedText, Qt::white, dark);
    setColor(p, all, QPalette::ToolTipBase, QColor(0xFB, 0xFD, 0xFF), dark);
    setColor(p, all, QPalette::ToolTipText, QColor(0x1E, 0x2A, 0x38), dark);
    setColor(p, off, QPalette::WindowText, QColor(0x98, 0xA4, 0xB2), dark);
    setColor(p, off, QPalette::ButtonText, QColor(0x98, 0xA4, 0xB2), dark);
    setColor(p, off, QPalette::Text, QColor(0x98, 0xA4, 0xB2), dark);
    // White on the accent blue reads well in both variants.
    p.setColor(QPalette::HighlightedText, Qt::white);
    for (const auto group : { QPalette::Active, QPalette::Inactive })
        p.setColor(group, QPalette::Text, p.color(QPalette::WindowText));
    // Fusion draws frames and bevels from these; derive them from the button colour.
    const QColor button = p.color(QPalette::Button);
    p.setColor(QPalette::Light, button.lighter(dark ? 130 : 112));
    p.setColor(QPalette::Midlight, button.lighter(dark ? 115 : 106));
    p.setColor(QPalette::Mid, button.darker(dark ? 130 : 118));
    p.setColor(QPalette::Dark, button.darker(dark ? 160 : 140));
    p.setColor(QPalette::Shadow, dark ? QColor(0x05, 0x08, 0x0c) : QColor(0x6e, 0x7c, 0x8c));
    p.setColor(QPalette::Link, dark ? QColor(0x8c, 0xbc, 0xf0) : QColor(0x2d, 0x5a, 0x8a));
    p.setColor(QPalette::PlaceholderText, p.color(QPalette::Disabled, QPalette::WindowText));
    app.setPalette(p);
    app.setStyleSheet(css);
    return true;
}

bool applyChosenStyle(QApplication& app, const QString& workFolder)
{
    // What the desktop wants is read once, from the palette the platform gave before ours.
    static const bool desktopDark = Appearance::desktopPrefersDark(app);
    const ColourChoice choice = Appearance::load(workFolder);
    const bool dark
        = choice == ColourChoice::Dark || (choice == ColourChoice::FollowDesktop && desktopDark);
    applyIcebergClassico(app, dark);
    return dark;
}
