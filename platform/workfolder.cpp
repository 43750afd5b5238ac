// SPDX-License-Identifier: GPL-3.0-or-later
#include "workfolder.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

namespace WorkFolder {

QString seedFolder(const QString& programDir)
{
    return programDir + QStringLiteral("/workfolder");
}

bool copyTree(const QString& from, const QString& to)
{
    // The target root is made before the walk, so an empty source still leaves an existing, empty
    // target.
    if (!QDir().mkpath(to))
        return false;
    QDirIterator it(
        from, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    const QDir source(from);
    while (it.hasNext()) {
        const QString path = it.next();
        // relativeFilePath turns "<from>/a/b.txt" into "a/b.txt", so the copy lands at
        // "<to>/a/b.txt".
        const QString target = to + u'/' + source.relativeFilePath(path);
        const QFileInfo info = it.fileInfo();
        if (info.isDir()) {
            if (!QDir().mkpath(target))
                return false;
        } else if (!QFileInfo::exists(target)) {
            // If making the parent fails, the copy below fails too and the walk ends with false.
            QDir().mkpath(QFileInfo(target).path());
            if (!QFile::copy(path, target))
                return false;
            // Seed files are read-only in the build tree; the user's copies must not be.
            QFile::setPermissions(
                target, QFile::permissions(target) | QFile::WriteOwner | QFile::ReadOwner);
        }
    }
    return true;
}

QString ensure(const QString& workFolder, const QString& programDir)
{
    // An empty folder (made by hand for $RAVNPEN_HOME, say) is seeded like a missing one.
    if (QFileInfo(workFolder).isDir()
        && !QDir(workFolder).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot))
        return {};
    const QString seed = seedFolder(programDir);
    // With no seed beside the program the work folder is only created, empty; on either path
    // options/ is made next.
    if (QFileInfo(seed).isDir() ? copyTree(seed, workFolder) : QDir().mkpath(workFolder)) {
        // Whether options/ could be made does not change the result; success depends only on the
        // step above.
        QDir().mkpath(workFolder + QStringLiteral("/options"));
        return {};
    }
    // The folder is shown with the platform's own separators, e.g. backslashes on Windows.
    return QStringLiteral("Arbejdsmappen %1 kunne ikke oprettes.")
        .arg(QDir::toNativeSeparators(workFolder));
}

} // namespace WorkFolder
