#include "trash.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace Trash {

bool moveToTrash(const QString& path)
{
    const QFileInfo info(path);
    if (!info.exists() && !info.isSymLink())
        return false;
#ifndef Q_OS_WIN
    // Without the data home Qt 6.4 falls back to a trash beside the file.
    QDir().mkpath(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation));
#endif
    return QFile::moveToTrash(info.absoluteFilePath());
}

QString trashFolder()
{
#ifdef Q_OS_WIN
    return {};
#else
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
        + QStringLiteral("/Trash");
#endif
}

bool empty()
{
    const QString root = trashFolder();
    if (root.isEmpty())
        return false;
    bool allGone = true;
    for (const char* sub : { "files", "info" }) {
        QDir dir(root + u'/' + QLatin1String(sub));
        const auto entries = dir.entryInfoList(
            QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        for (const QFileInfo& e : entries) {
            const bool gone = e.isDir() && !e.isSymLink()
                ? QDir(e.absoluteFilePath()).removeRecursively()
                : QFile::remove(e.absoluteFilePath());
            allGone = allGone && gone;
        }
    }
    return allGone;
}

} // namespace Trash
