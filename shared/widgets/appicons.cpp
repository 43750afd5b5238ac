// SPDX-License-Identifier: GPL-3.0-or-later
#include "appicons.h"

#include <QApplication>
#include <QDir>
#include <QPalette>

QIcon themedIcon(const char* name, QStyle::StandardPixmap fallback)
{
    const QIcon icon = QIcon::fromTheme(QString::fromLatin1(name));
    if (!icon.isNull() || fallback == QStyle::SP_CustomBase)
        return icon;
    return QApplication::style()->standardIcon(fallback);
}

void chooseIconTheme()
{
    // The dark variant of the style needs pale icons, the light one dark icons.
    const bool dark = QApplication::palette().color(QPalette::Window).lightness() < 128;
    const QString current = QIcon::themeName();
    if (!current.isEmpty() && current != QLatin1String("hicolor")
        && current.contains(QLatin1String("dark"), Qt::CaseInsensitive) == dark)
        return;
    static const char* const darkThemes[] = { "breeze-dark", "Adwaita" };
    static const char* const lightThemes[] = { "breeze", "Adwaita" };
    for (const char* theme : dark ? darkThemes : lightThemes) {
        for (const QString& base : QIcon::themeSearchPaths()) {
            if (QDir(base + u'/' + QLatin1String(theme)).exists()) {
                QIcon::setThemeName(QString::fromLatin1(theme));
                return;
            }
        }
    }
}

void setApplicationIdentity(const QString& appId)
{
    QGuiApplication::setDesktopFileName(appId);
    QApplication::setWindowIcon(
        QIcon::fromTheme(appId, QIcon(QStringLiteral(":/icons/%1.svg").arg(appId))));
}
