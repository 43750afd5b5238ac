// SPDX-License-Identifier: GPL-3.0-or-later
#include "personalfolders.h"

#include <QDir>
#include <QFileInfo>

PersonalFolders PersonalFolders::forUser(const QString& programdir, const QString& brugernavn)
{
    if (brugernavn.isEmpty())
        return {};
    const QString base = programdir + u'/' + brugernavn;
    return { base + QStringLiteral("/Scripts"), base + QStringLiteral("/Opgaver"),
        base + QStringLiteral("/WMI") };
}

bool PersonalFolders::anyEmpty() const
{
    return scriptMappe.isEmpty() || opgaveMappe.isEmpty() || wmiMappe.isEmpty();
}

bool PersonalFolders::valid() const
{
    return !anyEmpty() && QFileInfo(scriptMappe).isDir() && QFileInfo(opgaveMappe).isDir()
        && QFileInfo(wmiMappe).isDir();
}

QString KontrolMappe(const QString& path, MappeKind kind)
{
    static const char* const names[] = { "script", "opgave", "wmi" };
    const QString name = QString::fromLatin1(names[int(kind) - 1]);
    if (path.trimmed().isEmpty())
        return QStringLiteral("Der er ikke indført en %1 mappe!").arg(name);
    if (QFileInfo(path).isDir() || QDir().mkpath(path))
        return {};
    return QStringLiteral("Der kunne ikke oprettes en %1 mappe!").arg(name);
}
