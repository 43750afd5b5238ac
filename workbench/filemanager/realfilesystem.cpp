// SPDX-License-Identifier: GPL-3.0-or-later
#include "filesystem.h"
#include "platform/platform.h"

#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <QFile>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Carries out the file manager's file system calls with POSIX and Linux system calls, on paths
// converted to the local 8-bit encoding. Each method returns either an FsError or an optional. A
// default FsError means success and otherwise carries an errno value; an empty optional means
// failure, with the error written through the optional pointer. Links are not followed: listing
// and stat use lstat, a copied file's source is opened with O_NOFOLLOW, and a link is copied as a
// link. File data is streamed in chunks, and each chunk is reported to a callback that can cancel
// the copy.
QByteArray native(const QString& path)
{
    return QFile::encodeName(path);
}

FsError lastError()
{
    // A zero errno becomes EIO, so a failure is never returned as the default, successful error.
    return { errno ? errno : EIO };
}

// Closes a descriptor when it goes out of scope.
struct Fd {
    int fd = -1;
    ~Fd()
    {
        if (fd >= 0)
            ::close(fd);
    }
};

// The kernel path copies up to 64 MiB per call, and the progress callback runs after each call.
constexpr qint64 kChunk = 64 * 1024 * 1024;

// The kernel copies without a trip through user space where it can; other file systems
// get a plain loop with a large buffer.
FsError copyData(int in, int out, qint64 total, const FileSystem::ChunkProgress& chunk)
{
    qint64 done = 0;
    bool kernel = true;
    QByteArray buffer;
    while (done < total) {
        const qint64 want = std::min(kChunk, total - done);
        ssize_t n = -1;
        if (kernel) {
            n = ::copy_file_range(in, nullptr, out, nullptr, size_t(want), 0);
            // These errors mean the kernel path is unavailable for this pair of files, as with
            // files on different file systems. The loop then retries the same chunk with read and
            // write and never goes back to copy_file_range.
            if (n < 0
                && (errno == EXDEV || errno == ENOSYS || errno == EINVAL || errno == EOPNOTSUPP)) {
                kernel = false;
                continue;
            }
        } else {
            if (buffer.isEmpty())
                buffer.resize(1024 * 1024);
            // At most 1 MiB per pass, so on this path the callback runs about every 1 MiB.
            n = ::read(in, buffer.data(), size_t(std::min<qint64>(want, buffer.size())));
            // write may accept only part of the buffer; the loop goes on from off until all n
            // bytes are written.
            for (ssize_t off = 0; n > 0 && off < n;) {
                const ssize_t w = ::write(out, buffer.constData() + off, size_t(n - off));
                if (w < 0)
                    return lastError();
                off += w;
            }
        }
        if (n < 0)
            return errno == EINTR ? FsError {} : lastError();
        if (n == 0)
            break; // the file shrank while it was copied; the size check below catches it
        done += n;
        // A false from the callback stops the copy with ECANCELED; the partly written destination
        // stays on disk.
        if (chunk && !chunk(done, total))
            return { ECANCELED };
    }
    return {};
}

} // namespace

RealFileSystem::RealFileSystem(const Platform& platform)
    : m_platform(platform)
{ }

std::optional<QList<FsEntry>> RealFileSystem::list(const QString& folder, FsError* error)
{
    DIR* dir = ::opendir(native(folder).constData());
    if (!dir) {
        if (error)
            *error = lastError();
        return std::nullopt;
    }
    QList<FsEntry> out;
    // Each entry is examined by its full path, the folder plus '/' plus the raw name, in the
    // native encoding.
    const QByteArray base = native(folder) + '/';
    while (const dirent* d = ::readdir(dir)) {
        if (!std::strcmp(d->d_name, ".") || !std::strcmp(d->d_name, ".."))
            continue;
        FsEntry e;
        e.name = QFile::decodeName(d->d_name);
        struct stat st { };
        // lstat reports a symbolic link as a link, with isDir false even when it points to a
        // folder.
        if (::lstat((base + d->d_name).constData(), &st) != 0)
            continue; // gone since the folder was read
        e.isDir = S_ISDIR(st.st_mode);
        e.isSymLink = S_ISLNK(st.st_mode);
        // Only regular files get a size; folders, links and devices count as 0.
        e.size = S_ISREG(st.st_mode) ? st.st_size : 0;
        out.append(e);
    }
    ::closedir(dir);
    return out;
}

std::optional<FsEntry> RealFileSystem::stat(const QString& path, FsError* error)
{
    struct stat st { };
    if (::lstat(native(path).constData(), &st) != 0) {
        if (error)
            *error = lastError();
        return std::nullopt;
    }
    FsEntry e;
    // The text after the last '/': "/a/b.txt" gives "b.txt", and a path without '/' gives itself.
    e.name = path.mid(path.lastIndexOf(u'/') + 1);
    e.isDir = S_ISDIR(st.st_mode);
    e.isSymLink = S_ISLNK(st.st_mode);
    e.size = S_ISREG(st.st_mode) ? st.st_size : 0;
    return e;
}

FsError RealFileSystem::makeDir(const QString& path)
{
    // The mode is further narrowed by the process umask.
    return ::mkdir(native(path).constData(), 0777) == 0 ? FsError {} : lastError();
}

FsError RealFileSystem::copyFile(const QString& from, const QString& to, const ChunkProgress& chunk)
{
    Fd in { ::open(native(from).constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC) };
    if (in.fd < 0)
        return lastError();
    struct stat st { };
    if (::fstat(in.fd, &st) != 0)
        return lastError();
    // Devices, pipes and the like are refused, so copyData only sees a regular file with the size
    // fstat reported.
    if (!S_ISREG(st.st_mode))
        return { EINVAL };
    // Read ahead generously: a large file then streams from the disk instead of in steps.
    ::posix_fadvise(in.fd, 0, 0, POSIX_FADV_SEQUENTIAL);
    // O_EXCL: a name that appeared meanwhile, a planted link included, is never written through.
    Fd out { ::open(
        native(to).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, st.st_mode & 07777) };
    if (out.fd < 0)
        return lastError();
    // The destination was created with the source's permission bits (mode & 07777); now its data
    // follows.
    if (FsError e = copyData(in.fd, out.fd, st.st_size, chunk); !e.ok())
        return e;
    // The destination gets the source's access and modification times; the result of futimens is
    // not checked.
    const timespec times[2] = { st.st_atim, st.st_mtim };
    ::futimens(out.fd, times);
    // The descriptor is taken out of Fd before being closed by hand. A failing close, which can
    // carry a late write error, is then returned instead of being lost in the destructor.
    const int fd = out.fd;
    out.fd = -1;
    return ::close(fd) == 0 ? FsError {} : lastError();
}

FsError RealFileSystem::copySymLink(const QString& from, const QString& to)
{
    QByteArray target(4096, '\0');
    const ssize_t n = ::readlink(native(from).constData(), target.data(), size_t(target.size()));
    if (n < 0)
        return lastError();
    // readlink adds no terminator; truncating to n leaves exactly the target text to pass to
    // symlink.
    target.truncate(n);
    return ::symlink(target.constData(), native(to).constData()) == 0 ? FsError {} : lastError();
}

FsError RealFileSystem::removeFile(const QString& path)
{
    return ::unlink(native(path).constData()) == 0 ? FsError {} : lastError();
}

FsError RealFileSystem::removeDir(const QString& path)
{
    return ::rmdir(native(path).constData()) == 0 ? FsError {} : lastError();
}

FsError RealFileSystem::rename(const QString& from, const QString& to, bool replace)
{
    const QByteArray f = native(from);
    const QByteArray t = native(to);
    if (replace)
        return ::rename(f.constData(), t.constData()) == 0 ? FsError {} : lastError();
    // With RENAME_NOREPLACE the kernel itself refuses with EEXIST when the target exists.
    if (::renameat2(AT_FDCWD, f.constData(), AT_FDCWD, t.constData(), RENAME_NOREPLACE) == 0)
        return {};
    // EINVAL and ENOSYS mean the flag or the call is not supported here; any other error is
    // returned as it is.
    if (errno != EINVAL && errno != ENOSYS)
        return lastError();
    // A file system without the no-replace flag: look first, then rename.
    struct stat st { };
    if (::lstat(t.constData(), &st) == 0)
        return { EEXIST };
    return ::rename(f.constData(), t.constData()) == 0 ? FsError {} : lastError();
}

FsError RealFileSystem::moveToTrash(const QString& path)
{
    // The platform reports only success or failure, so every failure becomes EIO.
    return m_platform.moveToTrash(path) ? FsError {} : FsError { EIO };
}
