// SPDX-License-Identifier: GPL-3.0-or-later
#include "fileoperations.h"

#include "grundmetoder.h"

#include <cerrno>
#include <QFileInfo>

namespace {

// Deeper than any real tree; a folder loop made by mounts ends here.
constexpr int kMaxDepth = 512;

QString quoted(const QString& path)
{
    return u'"' + path + u'"';
}

Status failed(const QString& path, const QString& what, int code)
{
    // ECANCELED gives the empty text that marks a cancel rather than an error; other codes give,
    // for example, "\"/a/b\" kunne ikke kopieres: adgang nægtet." for EACCES.
    if (code == ECANCELED)
        return Status::failure(QString());
    return Status::failure(
        quoted(path) + u' ' + what + QStringLiteral(": ") + FileOperations::reason(code) + u'.');
}

Status copyFailed(const QString& path, int code)
{
    return failed(path, QStringLiteral("kunne ikke kopieres"), code);
}

} // namespace

FileOperations::FileOperations(FileSystem& fs)
    : m_fs(fs)
{ }

QString FileOperations::reason(int code)
{
    // Several codes share one text: the three space and size limits all report a full drive,
    // EACCES and EPERM both report denied access; an unlisted code is shown by its number.
    switch (code) {
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return QStringLiteral("der er ikke plads nok på drevet");
    case EACCES:
    case EPERM:
        return QStringLiteral("adgang nægtet");
    case EROFS:
        return QStringLiteral("drevet er skrivebeskyttet");
    case ENOENT:
        return QStringLiteral("den findes ikke længere");
    case EEXIST:
        return QStringLiteral("navnet findes allerede");
    case ENAMETOOLONG:
        return QStringLiteral("navnet er for langt");
    case ENOTEMPTY:
        return QStringLiteral("mappen er ikke tom");
    case ELOOP:
        return QStringLiteral("for mange mapper i hinanden");
    case EIO:
        return QStringLiteral("læse- eller skrivefejl");
    default:
        return QStringLiteral("fejl nummer ") + QString::number(code);
    }
}

bool FileOperations::stopped(OperationObserver* observer)
{
    return observer && observer->cancelRequested();
}

Status FileOperations::countFolder(
    const QString& folder, Counts& counts, OperationObserver* observer)
{
    return countInner(folder, counts, observer, 0);
}

Status FileOperations::countInner(
    const QString& folder, Counts& counts, OperationObserver* observer, int depth)
{
    // The depth limit turns a mount loop into an ELOOP failure instead of endless recursion.
    if (depth > kMaxDepth)
        return failed(folder, QStringLiteral("kunne ikke læses"), ELOOP);
    FsError error;
    const auto entries = m_fs.list(folder, &error);
    if (!entries)
        return failed(folder, QStringLiteral("kunne ikke læses"), error.code);
    for (const FsEntry& e : *entries) {
        // Checked before every entry; counts keep whatever was added so far, as after any failure.
        if (stopped(observer))
            return Status::failure(QString());
        if (!e.isDir) {
            // Counts are only added to, so one Counts reused across calls sums their totals.
            counts.files += 1;
            counts.bytes += e.size;
            continue;
        }
        counts.folders += 1;
        // The running folder total is reported before descending, and the first subfolder failure
        // ends the whole count.
        if (observer)
            observer->folderCounted(counts.folders);
        if (Status s
            = countInner(Grundmetoder::childPath(folder, e.name), counts, observer, depth + 1);
            !s)
            return s;
    }
    return {};
}

Result<qint64> FileOperations::fileSize(const QString& path)
{
    FsError error;
    const auto entry = m_fs.stat(path, &error);
    if (!entry)
        return Result<qint64>::failure(
            failed(path, QStringLiteral("kunne ikke læses"), error.code).error());
    return std::max<qint64>(entry->size, 1);
}

Status FileOperations::copyFresh(
    const QString& from, const QString& to, const FsEntry& source, OperationObserver* observer)
{
    // A link is recreated pointing where the source link points; a folder is refused with EISDIR.
    if (source.isSymLink) {
        const FsError e = m_fs.copySymLink(from, to);
        return e.ok() ? Status() : copyFailed(from, e.code);
    }
    if (source.isDir)
        return copyFailed(from, EISDIR);
    int shown = -1;
    auto chunk = [&](qint64 done, qint64 total) {
        // Rounded to nearest: 1 of 3 bytes gives (100 + 1) / 3 = 33, 2 of 3 gives (200 + 1) / 3 =
        // 67; a zero total reports 100. Only a changed figure reaches the observer, and returning
        // false cancels the copy.
        const int percent = total > 0 ? int((done * 100 + total / 2) / total) : 100;
        if (observer && percent != shown) {
            shown = percent;
            observer->filePercent(percent);
        }
        return !stopped(observer);
    };
    const FsError e = m_fs.copyFile(from, to, chunk);
    if (e.ok()) {
        // The copy must be as long as the source was when it started.
        const auto written = m_fs.stat(to, nullptr);
        // A copy whose size differs from the source's size at the start is removed and fails with
        // the EIO reason.
        if (written && written->size == source.size)
            return {};
        m_fs.removeFile(to);
        return failed(from, QStringLiteral("blev ikke kopieret helt"), EIO);
    }
    // Whatever reached the target is removed: no half file stays behind. A name taken by
    // someone else meanwhile (the exclusive create failed) is not ours to remove.
    if (e.code != EEXIST)
        m_fs.removeFile(to);
    return copyFailed(from, e.code);
}

Status FileOperations::copyFile(
    const QString& from, const QString& target, bool overwrite, OperationObserver* observer)
{
    if (stopped(observer))
        return Status::failure(QString());
    FsError error;
    const auto source = m_fs.stat(from, &error);
    if (!source)
        return copyFailed(from, error.code);
    const auto existing = m_fs.stat(target, nullptr);
    // A missing target is written directly, since the file system's copy needs a target that does
    // not exist.
    if (!existing)
        return copyFresh(from, target, *source, observer);
    if (!overwrite || existing->isDir)
        return copyFailed(from, EEXIST);
    // Replacing a file with itself (through a link or another path) would only lose it later.
    const QString canonical = QFileInfo(from).canonicalFilePath();
    // canonicalFilePath is empty for a path that does not exist, so the emptiness check keeps two
    // unresolvable paths from matching.
    if (!canonical.isEmpty() && canonical == QFileInfo(target).canonicalFilePath())
        return failed(from, QStringLiteral("kan ikke kopieres til sig selv"), EINVAL);
    // The old file stays whole until the new one is: copy beside it, then rename over it.
    const QString folder = Grundmetoder::folderOf(target);
    // The temporary sits in the target's folder, so the rename stays within one file system;
    // target "/d/a.txt" starts from "/d/.a.txt.ravnpen-kopi", and unikFilnavn numbers it when that
    // name is taken.
    const QString temp = Grundmetoder::unikFilnavn(Grundmetoder::childPath(
        folder, u'.' + Grundmetoder::getLastDirectory(target) + QStringLiteral(".ravnpen-kopi")));
    if (Status s = copyFresh(from, temp, *source, observer); !s)
        return s;
    // On rename failure the temporary is removed and the old target stays untouched.
    const FsError e = m_fs.rename(temp, target, true);
    if (e.ok())
        return {};
    m_fs.removeFile(temp);
    return copyFailed(from, e.code);
}

Status FileOperations::ensureFolder(const QString& path)
{
    const FsError e = m_fs.makeDir(path);
    if (e.ok())
        return {};
    const auto existing = m_fs.stat(path, nullptr);
    // EEXIST is forgiven only for a real folder, not for a file or a link to a folder.
    if (e.code == EEXIST && existing && existing->isDir && !existing->isSymLink)
        return {};
    return failed(path, QStringLiteral("kunne ikke oprettes"), e.code);
}

Status FileOperations::copyTree(
    const QString& source, const QString& target, OperationObserver* observer)
{
    // A folder copied into itself would grow while it is read.
    if (Grundmetoder::isSameOrInside(target, source))
        return failed(source, QStringLiteral("kunne ikke kopieres"), ELOOP);
    return copyTreeInner(source, target, observer, 0);
}

Status FileOperations::copyTreeInner(
    const QString& source, const QString& target, OperationObserver* observer, int depth)
{
    if (depth > kMaxDepth)
        return copyFailed(source, ELOOP);
    // The target folder is made before the source is listed, so an unreadable source still leaves
    // an empty target folder.
    if (Status s = ensureFolder(target); !s)
        return s;
    FsError error;
    const auto entries = m_fs.list(source, &error);
    if (!entries)
        return failed(source, QStringLiteral("kunne ikke læses"), error.code);
    for (const FsEntry& e : *entries) {
        if (stopped(observer))
            return Status::failure(QString());
        const QString from = Grundmetoder::childPath(source, e.name);
        const QString to = Grundmetoder::childPath(target, e.name);
        // childPath gives an empty path for a name that is not plain, and the whole copy then
        // fails with EINVAL.
        if (from.isEmpty() || to.isEmpty())
            return copyFailed(source + u'/' + e.name, EINVAL);
        // Only real folders are recursed into; files and links, links to folders included, go
        // through copyFile with overwrite on, and the first failure ends the copy with earlier
        // entries left in place.
        Status s = e.isDir && !e.isSymLink ? copyTreeInner(from, to, observer, depth + 1)
                                           : copyFile(from, to, true, observer);
        if (!s)
            return s;
        // Bytes are reported only for non-folders, with the listing's size, after their copy
        // succeeded.
        if (!e.isDir && observer)
            observer->entryDone(e.size);
    }
    return {};
}

Status FileOperations::removePermanently(const QString& path)
{
    FsError error;
    const auto entry = m_fs.stat(path, &error);
    if (!entry)
        return failed(path, QStringLiteral("kunne ikke slettes"), error.code);
    // Links, links to folders too, are removed as entries, so nothing behind a link is touched.
    if (!entry->isDir || entry->isSymLink) {
        const FsError e = m_fs.removeFile(path);
        return e.ok() ? Status() : failed(path, QStringLiteral("kunne ikke slettes"), e.code);
    }
    const auto entries = m_fs.list(path, &error);
    if (!entries)
        return failed(path, QStringLiteral("kunne ikke slettes"), error.code);
    // Children go first, depth-first; the first failure stops, leaving the remaining entries and
    // the folder.
    for (const FsEntry& e : *entries) {
        if (Status s = removePermanently(Grundmetoder::childPath(path, e.name)); !s)
            return s;
    }
    const FsError e = m_fs.removeDir(path);
    return e.ok() ? Status() : failed(path, QStringLiteral("kunne ikke slettes"), e.code);
}

Status FileOperations::moveToTrash(const QString& path)
{
    const FsError e = m_fs.moveToTrash(path);
    return e.ok() ? Status()
                  : failed(path, QStringLiteral("kunne ikke flyttes til papirkurven"), e.code);
}
