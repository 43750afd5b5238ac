// SPDX-License-Identifier: GPL-3.0-or-later
#include "trash.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStorageInfo>

#ifndef Q_OS_WIN
#include <unistd.h>
#endif

namespace Trash {

// The absolute path is what gets trashed, so a relative path resolves against the current folder
// at the moment of the call; the result is whatever QFile::moveToTrash reports.
bool moveToTrash(const QString& path)
{
    const QFileInfo info(path);
    // exists() follows links, so a link whose target is gone reports false; the isSymLink() test
    // keeps such a dangling link trashable instead of refusing it.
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
    // On Windows there is no home trash folder to name, and the empty result makes empty() return
    // false without touching anything.
    return {};
#else
    // The folder is not created here; when it is missing, emptyFolder lists no entries in it and
    // counts it as emptied.
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
        + QStringLiteral("/Trash");
#endif
}

namespace {

// A real folder the user may change; never one reached through a link.
bool usableFolder(const QString& path)
{
    const QFileInfo info(path);
    // isDir() follows links, so the isSymLink() test is what turns away a link that points at a
    // folder.
    return info.isDir() && !info.isSymLink() && info.isWritable();
}

} // namespace

QStringList volumeTrashFolders(const QStringList& volumeRoots)
{
    QStringList found;
#ifdef Q_OS_WIN
    Q_UNUSED(volumeRoots)
#else
    const QString uid = QString::number(getuid());
    // Each root is checked for both kinds on its own, so a volume adds none, one or two folders,
    // the shared one first.
    for (const QString& root : volumeRoots) {
        // Root "/" stays "/" while "/media/usb" becomes "/media/usb/", so both join to ".Trash"
        // with exactly one separator.
        const QString top = root.endsWith(u'/') ? root : root + u'/';
        const QString shared = top + QStringLiteral(".Trash");
        // Only the per-user folder inside .Trash must be writable, e.g. "/media/usb/.Trash/1000";
        // .Trash itself only has to be a real folder.
        if (QFileInfo(shared).isDir() && !QFileInfo(shared).isSymLink()
            && usableFolder(shared + u'/' + uid))
            found.append(shared + u'/' + uid);
        if (usableFolder(top + QStringLiteral(".Trash-") + uid))
            found.append(top + QStringLiteral(".Trash-") + uid);
    }
#endif
    return found;
}

bool emptyFolder(const QString& trash)
{
    // An empty path would name "/files" and "/info" at the file-system root, so it is refused.
    if (trash.isEmpty())
        return false;
    bool allGone = true;
    // Only the entries inside files/ and info/ go; the two folders and anything else in the trash
    // folder stay. A missing subfolder lists nothing and counts as emptied.
    for (const char* sub : { "files", "info" }) {
        QDir dir(trash + u'/' + QLatin1String(sub));
        const auto entries = dir.entryInfoList(
            QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        for (const QFileInfo& e : entries) {
            // A link to a folder is removed as a link with QFile::remove, so removeRecursively
            // never walks through it into its target.
            const bool gone = e.isDir() && !e.isSymLink()
                ? QDir(e.absoluteFilePath()).removeRecursively()
                : QFile::remove(e.absoluteFilePath());
            // A failure does not stop the loop; the rest are still removed, and the flag only
            // records that one stayed.
            allGone = allGone && gone;
        }
    }
    return allGone;
}

QStringList writableVolumeRoots()
{
    QStringList roots;
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
        // Volumes that are read-only or not ready are dropped, since their trash could not be
        // emptied.
        if (volume.isValid() && volume.isReady() && !volume.isReadOnly())
            roots.append(volume.rootPath());
    }
    return roots;
}

bool empty(const QStringList& volumeRoots)
{
    const QString home = trashFolder();
    if (home.isEmpty())
        return false;
    bool allGone = emptyFolder(home);
    for (const QString& trash : volumeTrashFolders(volumeRoots))
        allGone = emptyFolder(trash) && allGone;
    return allGone;
}

bool empty()
{
    return empty(writableVolumeRoots());
}

} // namespace Trash
