// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A folder in which saving a file goes wrong in a chosen way, for the tests of the save
// paths. The read-only folder and the full disk are small tmpfs mounts, so they need root;
// without it ready() is false and the test skips. The other faults need nothing.
//
//     FaultFolder folder(fault);
//     if (!folder.ready()) QSKIP(...);
//     write the old file to folder.file("a.txt"), open it in the program ...
//     folder.arm();   // the fault strikes now
//     save, then folder.verifyUntouched() and check the message and the modified mark

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QTemporaryDir>
#include <QTest>

#ifdef Q_OS_LINUX
#include <sys/mount.h>
#include <unistd.h>
#endif

enum class Fault {
    ReadOnlyFolder, // the file system turns read-only
    DiskFull, // not a byte left
    FolderVanished, // the target's folder was deleted
    ReplacedByFolder, // a folder now stands where the target was
    FileVanished, // the target alone was deleted: saving makes it anew
};
Q_DECLARE_METATYPE(Fault)

// Every fault with the tag a data row names it by.
struct FaultCase {
    const char* tag;
    Fault fault;
};
inline constexpr FaultCase kEveryFault[] = { { "read-only folder", Fault::ReadOnlyFolder },
    { "disk full", Fault::DiskFull }, { "folder vanished", Fault::FolderVanished },
    { "replaced by a folder", Fault::ReplacedByFolder }, { "file vanished", Fault::FileVanished } };

class FaultFolder {
public:
    explicit FaultFolder(Fault fault)
        : m_fault(fault)
        , m_path(m_dir.filePath(QStringLiteral("mappe")))
    {
        QDir().mkpath(m_path);
        if (fault == Fault::ReadOnlyFolder || fault == Fault::DiskFull)
            m_ready = mountTmpfs(fault == Fault::DiskFull ? "size=256k" : "size=4m");
        else
            m_ready = true;
    }
    ~FaultFolder()
    {
#ifdef Q_OS_LINUX
        if (m_mounted)
            ::umount2(m_path.toLocal8Bit().constData(), MNT_DETACH);
#endif
    }
    FaultFolder(const FaultFolder&) = delete;
    FaultFolder& operator=(const FaultFolder&) = delete;

    bool ready() const
    {
        return m_ready;
    }
    bool mustFail() const
    {
        return m_fault != Fault::FileVanished;
    }
    QString path() const
    {
        return m_path;
    }
    QString file(const QString& name) const
    {
        return m_path + u'/' + name;
    }

    // The table rows every save-path test runs through.
    static void addRows()
    {
        QTest::addColumn<Fault>("fault");
        QTest::newRow("read-only folder") << Fault::ReadOnlyFolder;
        QTest::newRow("disk full") << Fault::DiskFull;
        QTest::newRow("folder vanished") << Fault::FolderVanished;
        QTest::newRow("replaced by a folder") << Fault::ReplacedByFolder;
        QTest::newRow("file vanished") << Fault::FileVanished;
    }

    // Remembers what the folder holds, then lets the fault strike at `target`.
    void arm(const QString& target)
    {
        m_target = target;
        switch (m_fault) {
        case Fault::ReadOnlyFolder:
#ifdef Q_OS_LINUX
            ::mount(nullptr, m_path.toLocal8Bit().constData(), nullptr, MS_REMOUNT | MS_RDONLY,
                nullptr);
#endif
            break;
        case Fault::DiskFull:
            fill();
            break;
        case Fault::FolderVanished:
            QDir(m_path).removeRecursively();
            break;
        case Fault::ReplacedByFolder:
            QFile::remove(target);
            QDir().mkpath(target);
            writeFile(target + QStringLiteral("/inde.txt"), "inde i mappen");
            break;
        case Fault::FileVanished:
            QFile::remove(target);
            break;
        }
        m_before = contents();
    }

    // Takes all but `pages` pages of a full-disk folder: room for a small file, not more.
    void fillLeaving(int pages)
    {
        const QString reserve = m_path + QStringLiteral("/reserve.bin");
        writeFile(reserve, QByteArray(pages * 4096, 'r'));
        fill();
        QFile::remove(reserve);
    }

    // What the folder holds: relative path to bytes ("/" for a folder).
    QMap<QString, QByteArray> contents() const
    {
        QMap<QString, QByteArray> out;
        QDirIterator it(m_path, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
            QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString p = it.next();
            const QString rel = QDir(m_path).relativeFilePath(p);
            if (it.fileInfo().isDir()) {
                out.insert(rel, "/");
            } else {
                QFile f(p);
                out.insert(rel, f.open(QIODevice::ReadOnly) ? f.readAll() : "<ulæselig>");
            }
        }
        return out;
    }

    // Nothing in the folder changed by the failed save: no half-written or temporary file,
    // the old file (or the folder in its place) as it was.
    bool untouched() const
    {
        return contents() == m_before;
    }

    static void writeFile(const QString& path, const QByteArray& bytes)
    {
        QFile f(path);
        if (f.open(QIODevice::WriteOnly))
            f.write(bytes);
    }

private:
    bool mountTmpfs(const char* options)
    {
#ifdef Q_OS_LINUX
        if (::geteuid() != 0)
            return false;
        m_mounted = ::mount("tmpfs", m_path.toLocal8Bit().constData(), "tmpfs", 0, options) == 0;
        return m_mounted;
#else
        Q_UNUSED(options)
        return false;
#endif
    }

    // Takes every free block, so the next write of any size fails.
    void fill()
    {
        QFile filler(m_path + QStringLiteral("/fyld.bin"));
        if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
            return;
        const QByteArray block(4096, 'x');
        while (filler.write(block) == block.size()) { }
        while (filler.write(block.left(1)) == 1) { }
    }

    Fault m_fault;
    QTemporaryDir m_dir;
    QString m_path;
    QString m_target;
    bool m_ready = false;
    bool m_mounted = false;
    QMap<QString, QByteArray> m_before;
};
