// SPDX-License-Identifier: GPL-3.0-or-later
#include "systemplatform.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#ifdef Q_OS_WIN
#include <lmcons.h>
#include <qt_windows.h>
#else
#include <pwd.h>
#include <unistd.h>
#endif

QString SystemPlatform::userName() const
{
#ifdef Q_OS_WIN
    // size goes in as the buffer's length and comes back counting the terminating null, so one is
    // taken off.
    wchar_t buffer[UNLEN + 1];
    DWORD size = UNLEN + 1;
    if (GetUserNameW(buffer, &size) && size > 0)
        return QString::fromWCharArray(buffer, int(size) - 1);
    return {};
#else
    // The account name from the password database comes first; USER is read only when that lookup
    // gives no name.
    if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_name && *pw->pw_name)
        return QString::fromLocal8Bit(pw->pw_name);
    return qEnvironmentVariable("USER");
#endif
}

QString SystemPlatform::programDir() const
{
    // An empty application folder falls back to the current folder.
    QString dir = QCoreApplication::applicationDirPath();
    if (dir.isEmpty())
        dir = QDir::currentPath();
    return programFolderFor(dir);
}

QString SystemPlatform::programFolderFor(const QString& exeDir)
{
    const QString dir = QDir::cleanPath(exeDir);
    // A programfiler folder beside the executable marks a build tree; otherwise /usr/bin gives
    // /usr/share/ravnpen when that exists, and exeDir itself when neither is found.
    if (QFileInfo(dir + QStringLiteral("/programfiler")).isDir())
        return dir;
    const QString installed = QDir::cleanPath(dir + QStringLiteral("/../share/ravnpen"));
    return QFileInfo(installed).isDir() ? installed : dir;
}

QString SystemPlatform::workFolder() const
{
    // RAVNPEN_HOME overrides the default; a relative value is resolved against the current folder.
    const QString home = qEnvironmentVariable("RAVNPEN_HOME");
    if (!home.isEmpty())
        return QDir::cleanPath(QDir(home).absolutePath());
#ifdef Q_OS_WIN
    return QStringLiteral("C:/Ravnpenmappe");
#else
    return QDir::cleanPath(QDir::homePath() + QStringLiteral("/Ravnpenmappe"));
#endif
}

QString SystemPlatform::recoveryFolder() const
{
    QString state = qEnvironmentVariable("XDG_STATE_HOME");
    // XDG base directories: a relative path in the variable does not count.
    if (state.isEmpty() || QDir::isRelativePath(state))
        state = QDir::homePath() + QStringLiteral("/.local/state");
    return QDir::cleanPath(state + QStringLiteral("/ravnpen/recovery"));
}

std::unique_ptr<Platform> makeSystemPlatform()
{
    return std::make_unique<SystemPlatform>();
}
