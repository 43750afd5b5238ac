// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QString>

class QApplication;

// Which variant of the style the user chose: the light Iceberg Classico, its dark variant,
// or whichever the desktop's colour-scheme preference asks for. Kept in the work folder's
// options/udseende.txt (one line: 0 light, 1 dark, 2 follow the desktop), which both
// programs read.
enum class ColourChoice { Light = 0, Dark = 1, FollowDesktop = 2 };

namespace Appearance {

QString settingsPath(const QString& workFolder);
ColourChoice load(const QString& workFolder);
bool save(const QString& workFolder, ColourChoice choice);

// The desktop's preference: the freedesktop settings portal's "color-scheme" when a portal
// answers, else the lightness of the palette the platform theme gave the application.
// Call before the style has set its own palette.
bool desktopPrefersDark(const QApplication& app);

// The dark counterpart of a colour of the light sheet: lightness turned over, hue kept.
QColor darkVariant(const QColor& light);
// The sheet with every "#rrggbb" turned into its dark counterpart.
QString darkSheet(const QString& lightSheet);

} // namespace Appearance
