// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// File modes do not hold for root, so a test that needs a file the program cannot read
// runs that stretch as the user "nobody" when it runs as root:
//
//     QTemporaryDir dir;
//     OrdinaryUser::openFolder(dir.path());
//     write the file, then OrdinaryUser::makeUnreadable(path);
//     { OrdinaryUser as; if (!as.ready()) QSKIP(...); run the program's code ... }
//
// Everything the program is to write in the meantime must be the ordinary user's: see
// handOver().
//
// Run by an ordinary user, nothing changes hands and the file is simply made mode 200.

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QString>

#ifdef Q_OS_UNIX
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

class OrdinaryUser {
public:
    OrdinaryUser()
    {
#ifdef Q_OS_UNIX
        if (::geteuid() != 0) {
            m_ready = true;
            return;
        }
        const passwd* pw = ::getpwnam("nobody");
        if (!pw || ::setegid(pw->pw_gid) != 0)
            return;
        if (::seteuid(pw->pw_uid) != 0) {
            (void)::setegid(0);
            return;
        }
        m_switched = true;
        m_ready = true;
#endif
    }
    ~OrdinaryUser()
    {
#ifdef Q_OS_UNIX
        if (m_switched) {
            (void)::seteuid(0);
            (void)::setegid(0);
        }
#endif
    }
    OrdinaryUser(const OrdinaryUser&) = delete;
    OrdinaryUser& operator=(const OrdinaryUser&) = delete;

    bool ready() const
    {
        return m_ready;
    }

    // The test's folder, open to the ordinary user (a temporary folder is the owner's only).
    static bool openFolder(const QString& path)
    {
        return QFile::setPermissions(path, QFile::Permissions(0x7777));
    }

    // A folder and all in it given to the ordinary user, for a stretch in which the program
    // works there as that user (a whole work folder, say).
    static bool handOver(const QString& folder)
    {
#ifdef Q_OS_UNIX
        if (::geteuid() != 0)
            return true;
        const passwd* pw = ::getpwnam("nobody");
        if (!pw)
            return false;
        const auto give = [pw](const QString& path) {
            return ::chown(QFile::encodeName(path).constData(), pw->pw_uid, pw->pw_gid) == 0;
        };
        bool ok = give(folder);
        QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
            QDirIterator::Subdirectories);
        while (it.hasNext())
            ok = give(it.next()) && ok;
        return ok;
#else
        Q_UNUSED(folder)
        return false;
#endif
    }

    // Mode 200 and, under root, owned by the ordinary user: it may write the file but not
    // read it, as a user who took away his own read permission.
    static bool makeUnreadable(const QString& path)
    {
#ifdef Q_OS_UNIX
        const QByteArray p = QFile::encodeName(path);
        if (::geteuid() == 0) {
            const passwd* pw = ::getpwnam("nobody");
            if (!pw || ::chown(p.constData(), pw->pw_uid, pw->pw_gid) != 0)
                return false;
        }
        return ::chmod(p.constData(), 0200) == 0;
#else
        Q_UNUSED(path)
        return false;
#endif
    }

private:
    bool m_switched = false;
    bool m_ready = false;
};
