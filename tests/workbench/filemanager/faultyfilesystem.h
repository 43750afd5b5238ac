// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "workbench/filemanager/filesystem.h"

#include <cerrno>
#include <QFile>
#include <QSet>

// The real file system with faults a test arranges: a write that fails at a given byte,
// a source that vanishes just before it is copied, folders that refuse writes, a trash
// that refuses an entry.
class FaultyFileSystem : public FileSystem {
public:
    explicit FaultyFileSystem(FileSystem& real)
        : m_real(real)
    { }

    QString failWriteOf; // file name whose copy fails
    qint64 failAtByte = 0; // bytes that reach the target before it fails
    int failCode = ENOSPC;
    QString vanishName; // file name that disappears when its copy starts
    QString appearName; // file name that another program makes at the target first
    QSet<QString> readOnlyFolders; // writes into these folders are refused
    QSet<QString> refuseTrash; // paths the trash refuses
    int copies = 0; // files whose copy was started

    std::optional<QList<FsEntry>> list(const QString& folder, FsError* error) override
    {
        return m_real.list(folder, error);
    }
    std::optional<FsEntry> stat(const QString& path, FsError* error) override
    {
        return m_real.stat(path, error);
    }
    FsError makeDir(const QString& path) override
    {
        return writable(path) ? m_real.makeDir(path) : FsError { EACCES };
    }
    FsError copyFile(const QString& from, const QString& to, const ChunkProgress& chunk) override
    {
        ++copies;
        const QString name = from.section(u'/', -1);
        if (!writable(to))
            return { EACCES };
        if (!vanishName.isEmpty() && name == vanishName)
            QFile::remove(from);
        if (!appearName.isEmpty() && name == appearName) {
            QFile other(to);
            if (other.open(QIODevice::WriteOnly))
                other.write("andens");
        }
        if (failWriteOf.isEmpty() || name != failWriteOf)
            return m_real.copyFile(from, to, chunk);
        // Write the first bytes for real, then fail as a full disk would.
        QFile in(from);
        QFile out(to);
        if (!in.open(QIODevice::ReadOnly) || !out.open(QIODevice::WriteOnly))
            return { EIO };
        out.write(in.read(failAtByte));
        return { failCode };
    }
    FsError copySymLink(const QString& from, const QString& to) override
    {
        return writable(to) ? m_real.copySymLink(from, to) : FsError { EACCES };
    }
    FsError removeFile(const QString& path) override
    {
        // A half-written file is always removable, as on a real disk that refused more data.
        return m_real.removeFile(path);
    }
    FsError removeDir(const QString& path) override
    {
        return writable(path) ? m_real.removeDir(path) : FsError { EACCES };
    }
    FsError rename(const QString& from, const QString& to, bool replace) override
    {
        return writable(to) && writable(from) ? m_real.rename(from, to, replace)
                                              : FsError { EACCES };
    }
    FsError moveToTrash(const QString& path) override
    {
        return refuseTrash.contains(path) ? FsError { EIO } : m_real.moveToTrash(path);
    }

private:
    bool writable(const QString& path) const
    {
        return !readOnlyFolders.contains(path.section(u'/', 0, -2));
    }
    FileSystem& m_real;
};
