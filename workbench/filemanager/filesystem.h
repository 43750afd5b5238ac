// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <optional>
#include <QList>
#include <QString>

class Platform;

// One entry of a folder or of a path, as the entry itself is (links are not followed).
struct FsEntry {
    QString name;
    bool isDir = false;
    bool isSymLink = false;
    qint64 size = 0;
};

// The outcome of one file-system call: 0 or the system's error number.
struct FsError {
    int code = 0;
    bool ok() const { return code == 0; }
};

// The one way the file operations reach the file system, so tests can make a write fail
// part-way, a file vanish or a folder refuse writes. Every call is on one path at a time
// and never follows a symbolic link at the path itself.
class FileSystem {
public:
    // Called after every chunk of a copy with the bytes copied so far; false cancels it.
    using ChunkProgress = std::function<bool(qint64 done, qint64 total)>;

    virtual ~FileSystem() = default;

    // The entries of a folder, hidden ones included, "." and ".." left out, in the order the
    // system gives them.
    virtual std::optional<QList<FsEntry>> list(const QString& folder, FsError* error) = 0;
    virtual std::optional<FsEntry> stat(const QString& path, FsError* error) = 0;
    virtual FsError makeDir(const QString& path) = 0;
    // Copies a regular file's contents, permissions and modification time to a new file at
    // to (which must not exist). On failure to may hold a part of the file.
    virtual FsError copyFile(const QString& from, const QString& to, const ChunkProgress& chunk)
        = 0;
    // Makes a link at to that points where the link from points.
    virtual FsError copySymLink(const QString& from, const QString& to) = 0;
    virtual FsError removeFile(const QString& path) = 0;
    // Removes an empty folder.
    virtual FsError removeDir(const QString& path) = 0;
    // Renames within one file system; replace lets it take the place of an existing file.
    virtual FsError rename(const QString& from, const QString& to, bool replace) = 0;
    virtual FsError moveToTrash(const QString& path) = 0;
};

// The real file system; the trash is the platform's.
class RealFileSystem : public FileSystem {
public:
    explicit RealFileSystem(const Platform& platform);

    std::optional<QList<FsEntry>> list(const QString& folder, FsError* error) override;
    std::optional<FsEntry> stat(const QString& path, FsError* error) override;
    FsError makeDir(const QString& path) override;
    FsError copyFile(const QString& from, const QString& to, const ChunkProgress& chunk) override;
    FsError copySymLink(const QString& from, const QString& to) override;
    FsError removeFile(const QString& path) override;
    FsError removeDir(const QString& path) override;
    FsError rename(const QString& from, const QString& to, bool replace) override;
    FsError moveToTrash(const QString& path) override;

private:
    const Platform& m_platform;
};
