// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>
#include <QStyle>

// An icon from the desktop's icon theme, or the style's own picture when the theme lacks it.
QIcon themedIcon(const char* name, QStyle::StandardPixmap fallback = QStyle::SP_CustomBase);

// Picks an installed icon theme with full-colour toolbar icons when the desktop set none, or
// one whose icons suit the style's light or dark variant when the desktop's does not.
void chooseIconTheme();

// Ties the running program to its desktop entry (appId.desktop) and gives every window the
// program's icon: the installed theme icon, else the SVG in the resources.
void setApplicationIdentity(const QString& appId);
