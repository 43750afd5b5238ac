#include "appicons.h"

#include <QApplication>
#include <QDir>

QIcon themedIcon(const char* name, QStyle::StandardPixmap fallback)
{
    const QIcon icon = QIcon::fromTheme(QString::fromLatin1(name));
    if (!icon.isNull() || fallback == QStyle::SP_CustomBase)
        return icon;
    return QApplication::style()->standardIcon(fallback);
}

void chooseIconTheme()
{
    const QString current = QIcon::themeName();
    if (!current.isEmpty() && current != QLatin1String("hicolor"))
        return;
    for (const char* theme : { "breeze", "Adwaita" }) {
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
