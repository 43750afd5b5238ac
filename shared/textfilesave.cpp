// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/paths.h"
#include "textfile.h"

#include <algorithm>
#include <cerrno>
#include <memory>
#include <optional>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <vector>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

QString saveFailed(const QString& path, const QString& why)
{
    return QStringLiteral("Filen %1 kunne ikke gemmes: %2").arg(Paths::shown(path), why);
}

// Writes on after a short write, so that a failure shows with the system's cause.
bool writeAll(QFileDevice& file, const QByteArray& bytes)
{
    qint64 done = 0;
    while (done < bytes.size()) {
        const qint64 n = file.write(bytes.constData() + done, bytes.size() - done);
        if (n <= 0)
            return false;
        done += n;
    }
    return true;
}

bool writeSmall(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size()
        && f.flush();
}

// The old file at a save's target: what about it must survive the save.
struct OldTarget {
    QString why; // not empty: not a regular file, and so never to be replaced
    quint64 links = 1;
    uint owner = 0;
    uint group = 0;
    uint mode = 0;
};

#ifdef Q_OS_UNIX
std::optional<OldTarget> oldTarget(const QString& path)
{
    struct stat st { };
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return std::nullopt;
    OldTarget old;
    old.why = TextFile::notAFile(path);
    old.links = st.st_nlink;
    old.owner = st.st_uid;
    old.group = st.st_gid;
    old.mode = st.st_mode & 07777;
    return old;
}

// Gives the new file the old one's owner, group and mode before it takes its place; false
// when the owner or group may not be given (the new file would belong to us).
bool keepOwnerAndMode(QFileDevice& file, const OldTarget& old)
{
    const int fd = file.handle();
    struct stat now { };
    if (fd < 0 || ::fstat(fd, &now) != 0)
        return false;
    const bool ownerChanges = now.st_uid != old.owner || now.st_gid != old.group;
    if (ownerChanges) {
        const uid_t owner = now.st_uid == old.owner ? uid_t(-1) : uid_t(old.owner);
        const gid_t group = now.st_gid == old.group ? gid_t(-1) : gid_t(old.group);
        if (::fchown(fd, owner, group) != 0)
            return false;
    }
    // After fchown, since a change of owner clears the set-ID bits.
    return (!ownerChanges && (now.st_mode & 07777) == old.mode)
        || ::fchmod(fd, mode_t(old.mode)) == 0;
}

bool syncToDisk(QFileDevice& file)
{
    return file.flush() && ::fsync(file.handle()) == 0;
}

// A file written in place by an ordinary user loses its set-ID bits; they are put back.
void keepMode(QFileDevice& file, const OldTarget& old)
{
    struct stat now { };
    if (::fstat(file.handle(), &now) == 0 && (now.st_mode & 07777) != old.mode)
        ::fchmod(file.handle(), mode_t(old.mode));
}
#else
std::optional<OldTarget> oldTarget(const QString& path)
{
    if (!QFileInfo::exists(path))
        return std::nullopt;
    return OldTarget { TextFile::notAFile(path) };
}

bool keepOwnerAndMode(QFileDevice&, const OldTarget&)
{
    return true; // QSaveFile keeps what Windows lets it
}

bool syncToDisk(QFileDevice& file)
{
    return file.flush();
}

void keepMode(QFileDevice&, const OldTarget&) { }
#endif

// Compares in pieces: the files may be far larger than what should be held twice.
constexpr qint64 kComparePiece = 1 << 20;

bool sameContents(const QString& a, const QString& b)
{
    QFile fa(a), fb(b);
    if (!TextFile::openForReading(fa) || !TextFile::openForReading(fb) || fa.size() != fb.size())
        return false;
    while (!fa.atEnd()) {
        const QByteArray pa = fa.read(kComparePiece);
        if (pa.isEmpty() || pa != fb.read(kComparePiece))
            return false;
    }
    return fa.error() == QFileDevice::NoError && fb.error() == QFileDevice::NoError;
}

bool holds(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (!TextFile::openForReading(file) || file.size() != bytes.size())
        return false;
    for (qint64 at = 0; at < bytes.size(); at += kComparePiece) {
        const QByteArray piece = file.read(kComparePiece);
        if (piece != QByteArrayView(bytes).sliced(at, std::min(kComparePiece, bytes.size() - at)))
            return false;
    }
    return file.error() == QFileDevice::NoError;
}

// A file we may write in a folder we may not: no temporary file can stand beside it.
bool onlyInPlace(const QString& path)
{
    const QFileInfo target(path);
    return target.isFile() && target.isWritable() && !QFileInfo(target.absolutePath()).isWritable();
}

} // namespace

namespace TextFile {

Status writeBytes(const QString& path, const QByteArray& bytes)
{
    const std::optional<OldTarget> old = oldTarget(path);
    if (old && !old->why.isEmpty())
        return Status::failure(saveFailed(path, old->why));
    // A new file in its place would leave the other names with the old text.
    if (old && old->links > 1)
        return writeInPlace(path, bytes);
    QSaveFile file(path);
    // Qt 6.4's commit() does not see a failure of the write-out of its own buffer (a full
    // disk, say) and puts the short file in place of the old one. Unbuffered, every write
    // fails where it happens, and the flush is checked before committing all the same.
    if (file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        const bool written
            = writeAll(file, bytes) && file.flush() && file.error() == QFileDevice::NoError;
        // After writing: a write by an ordinary user clears the set-ID bits.
        if (written && old && !keepOwnerAndMode(file, *old)) {
            // Only the old file itself keeps an owner we may not give away.
            file.cancelWriting();
            return writeInPlace(path, bytes);
        }
        if (written && file.commit())
            return {};
        // Read the cause before cancelling, which would put its own text in its place.
        const QString why = describeError(file);
        file.cancelWriting();
        return Status::failure(saveFailed(path, why));
    }
    if (onlyInPlace(path))
        return writeInPlace(path, bytes);
    return Status::failure(saveFailed(path, describeError(file)));
}

Status writeInPlace(const QString& path, const QByteArray& bytes)
{
    const std::optional<OldTarget> old = oldTarget(path);
    if (old && !old->why.isEmpty())
        return Status::failure(saveFailed(path, old->why));
    const QString folder = recoveryFolder();
    const QString key = QString::fromLatin1(
        QCryptographicHash::hash(path.toUtf8(), QCryptographicHash::Sha1).toHex().left(16));
    const CutOffWrite guard { path, folder + u'/' + key + QStringLiteral(".kopi") };
    QFile::remove(guard.copy);
    // The copy is all there is of the old text while the file is written: it must be whole.
    const bool copied = QDir().mkpath(folder) && QFile::copy(path, guard.copy)
        && QFile::setPermissions(guard.copy, QFile::ReadOwner | QFile::WriteOwner)
        && sameContents(path, guard.copy)
        && writeSmall(folder + u'/' + key + QStringLiteral(".sti"), path.toUtf8());
    if (!copied) {
        forgetCutOffWrite(guard);
        return Status::failure(saveFailed(path,
            QStringLiteral("Der kunne ikke tages en hel kopi af den gamle fil, før den skulle "
                           "skrives om")));
    }
    QFile file(path);
    bool written = file.open(QIODevice::WriteOnly | QIODevice::Truncate) && writeAll(file, bytes)
        && syncToDisk(file);
    if (written && old)
        keepMode(file, *old);
    QString why = written ? QString() : describeError(file);
    file.close();
    if (written && !holds(path, bytes)) {
        written = false;
        why = QStringLiteral("Filen læst tilbage var ikke det, der blev skrevet");
    }
    if (written) {
        forgetCutOffWrite(guard);
        return {};
    }
    // Put the old text back; when even that fails the copy stays for the next start.
    if (restoreCutOffWrite(guard))
        forgetCutOffWrite(guard);
    return Status::failure(saveFailed(path, why));
}

namespace {

// What a target held before a joint write: nothing, bytes to put back, or a file that could
// not be read (and so cannot be put back).
struct OldFile {
    bool existed = false;
    std::optional<QByteArray> bytes;
};

QList<OldFile> oldFiles(const QList<FileWrite>& writes)
{
    QList<OldFile> out;
    for (const FileWrite& w : writes) {
        OldFile old;
        old.existed = QFileInfo(w.path).isFile();
        if (old.existed) {
            if (auto bytes = readBytes(w.path))
                old.bytes = *bytes;
        }
        out.append(old);
    }
    return out;
}

// Undoes the first `count` writes of a joint write that failed part-way.
void putBack(const QList<FileWrite>& writes, const QList<OldFile>& old, qsizetype count)
{
    for (qsizetype i = 0; i < count; ++i) {
        if (!old[i].existed)
            QFile::remove(writes[i].path);
        else if (old[i].bytes)
            (void)writeBytes(writes[i].path, *old[i].bytes);
    }
}

// One file after the other, each written the way writeBytes() finds for it.
Status writeOneByOne(const QList<FileWrite>& writes, const QList<OldFile>& old)
{
    for (qsizetype i = 0; i < writes.size(); ++i) {
        if (Status s = writeBytes(writes[i].path, writes[i].bytes); !s) {
            putBack(writes, old, i);
            return s;
        }
    }
    return {};
}

} // namespace

Status writeTogether(const QList<FileWrite>& writes)
{
    QList<std::optional<OldTarget>> targets;
    for (const FileWrite& w : writes) {
        targets.append(oldTarget(w.path));
        if (targets.last() && !targets.last()->why.isEmpty())
            return Status::failure(saveFailed(w.path, targets.last()->why));
    }
    const QList<OldFile> old = oldFiles(writes);
    // A file with several names, or an owner a new file cannot keep, is written in place,
    // which writeBytes() does for one file at a time.
    const auto inPlace = [&] { return writeOneByOne(writes, old); };
    if (std::any_of(
            targets.begin(), targets.end(), [](const auto& t) { return t && t->links > 1; }))
        return inPlace();
    // Every temporary file is thrown away unless committed.
    std::vector<std::unique_ptr<QSaveFile>> staged;
    for (qsizetype i = 0; i < writes.size(); ++i) {
        const FileWrite& w = writes[i];
        auto file = std::make_unique<QSaveFile>(w.path);
        if (!file->open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
            if (onlyInPlace(w.path)) {
                staged.clear();
                return inPlace();
            }
            return Status::failure(saveFailed(w.path, describeError(*file)));
        }
        if (!writeAll(*file, w.bytes) || !file->flush() || file->error() != QFileDevice::NoError) {
            const QString why = describeError(*file);
            file->cancelWriting();
            return Status::failure(saveFailed(w.path, why));
        }
        if (targets[i] && !keepOwnerAndMode(*file, *targets[i])) {
            file->cancelWriting();
            staged.clear();
            return inPlace();
        }
        staged.push_back(std::move(file));
    }
    for (std::size_t i = 0; i < staged.size(); ++i) {
        if (staged[i]->commit())
            continue;
        const QString why = describeError(*staged[i]);
        putBack(writes, old, qsizetype(i));
        return Status::failure(saveFailed(writes[qsizetype(i)].path, why));
    }
    return {};
}

QString recoveryFolder()
{
    QString state = qEnvironmentVariable("XDG_STATE_HOME");
    if (state.isEmpty())
        state = QDir::homePath() + QStringLiteral("/.local/state");
    return state + QStringLiteral("/ravnpen/afbrudte-gem");
}

QList<CutOffWrite> cutOffWrites()
{
    QList<CutOffWrite> out;
    const QDir folder(recoveryFolder());
    for (const QString& sti : folder.entryList({ QStringLiteral("*.sti") }, QDir::Files)) {
        QFile f(folder.filePath(sti));
        const QString copy = folder.filePath(sti.chopped(4) + QStringLiteral(".kopi"));
        if (openForReading(f) && QFileInfo(copy).isFile())
            out.append({ QString::fromUtf8(f.readAll()), copy });
    }
    return out;
}

Status restoreCutOffWrite(const CutOffWrite& write)
{
    // Never into a pipe or a device a stored name may lead to: that would wait or write
    // the text away.
    if (const QString why = notAFile(write.original); !why.isEmpty())
        return Status::failure(saveFailed(write.original, why));
    // The copy must be read whole before the original is touched.
    const Result<QByteArray> old = readBytes(write.copy);
    if (!old)
        return Status::failure(old.error());
    QFile file(write.original);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || !writeAll(file, *old)
        || !file.flush())
        return Status::failure(saveFailed(write.original, describeError(file)));
    return {};
}

void forgetCutOffWrite(const CutOffWrite& write)
{
    QFile::remove(write.copy);
    QFile::remove(write.copy.chopped(5) + QStringLiteral(".sti"));
}

} // namespace TextFile
