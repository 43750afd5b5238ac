// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "result.h"

#include <optional>
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// Reading and writing text files without losing a byte.
//
// Reading: a byte-order mark names the encoding when the rest of the file fits it (UTF-8
// that is well-formed, UTF-16 of an even length); otherwise valid UTF-8 that holds
// non-ASCII bytes is UTF-8, anything else Windows-1252, which keeps every byte. Line breaks (CR LF,
// CR or LF) become '\n' in the text. Writing: the encoding that was read, its mark included; text
// that Windows-1252 cannot hold is written as UTF-8 with a mark rather than as "?".

class QFile;
class QFileDevice;

enum class TextEncoding { Ansi, Utf8, Utf8Bom, Utf16LE, Utf16BE };
enum class LineEnding { CrLf, Lf, Cr };

struct DecodedText {
    QString text; // line breaks as '\n'
    TextEncoding encoding = TextEncoding::Ansi;
    // The kind of line break found when the file uses one kind only; CR LF otherwise.
    LineEnding lineEnding = LineEnding::CrLf;
};

struct TextLines {
    QStringList lines;
    TextEncoding encoding = TextEncoding::Ansi;
};

namespace TextFile {

TextEncoding detectEncoding(QByteArrayView bytes);
// True when all the bytes are UTF-8; `nonAscii` tells whether any is beyond ASCII.
bool isValidUtf8(QByteArrayView bytes, bool* nonAscii);
DecodedText decode(QByteArrayView bytes);

// The encoding to write the text in: the wanted one, unless it cannot hold the text or its
// bytes would read back as another encoding; then UTF-8 with a mark, or UTF-16 for text
// with half a surrogate pair, which UTF-8 cannot hold.
TextEncoding encodingFor(
    QStringView text, TextEncoding wanted, LineEnding ending = LineEnding::CrLf);

// Encodes text whose line breaks are '\n' (a lone '\r' counts too), mark included.
QByteArray encode(QStringView text, TextEncoding encoding, LineEnding ending = LineEnding::CrLf);

// encodingFor() and encode() in one, encoding the text once where encodingFor() followed
// by encode() would encode a Windows-1252 text twice.
struct EncodedText {
    QByteArray bytes;
    TextEncoding encoding = TextEncoding::Ansi;
};
EncodedText encodeFor(QStringView text, TextEncoding wanted, LineEnding ending = LineEnding::CrLf);

// Opens the file (its name set) for reading when the name leads to a regular file. A named
// pipe, a device or a socket is refused at once: opening a pipe would wait for a writer, and
// a device never ends. (The type is checked just before the file is opened by its name.)
// The error is the cause alone, in Danish.
Status openForReading(QFile& file);
// Why a path cannot be read or written as a file ("Navnet hører til en enhed, ..."); empty
// for a regular file, a link to one, or a name that does not exist.
QString notAFile(const QString& path);

// A file as it was on disk, to tell whether another program wrote it since.
struct FileStamp {
    qint64 size = 0;
    qint64 modifiedNs = 0;
    quint64 inode = 0;
    quint64 device = 0;
    bool operator==(const FileStamp&) const = default;
};
// Nothing when the name leads to no file.
std::optional<FileStamp> stampOf(const QString& path);

// Whole files. Errors are Danish texts for the user.
Result<QByteArray> readBytes(const QString& path);
// Atomic: a temporary file beside the target replaces it, with the old file's owner, group
// and mode. Written in place instead, after a copy of the old file is taken to the recovery
// folder (see cutOffWrites) and checked, and the copy removed once the new bytes are read
// back: a file with several names (hard links), which a new file would split; a file whose
// owner or group a new file could not keep; and a folder that refuses the temporary file
// where the file itself can be written. A name that is not a regular file (a pipe, a device)
// is refused, so it is never replaced by one.
Status writeBytes(const QString& path, const QByteArray& bytes);
// The in-place write with its copy, on its own.
Status writeInPlace(const QString& path, const QByteArray& bytes);

// Files that only make sense together (a structure and its data). Each is written out beside
// its target before any target is replaced, so a full disk or a refused folder leaves every
// old file as it was; should a later replacement still fail, the files replaced before it get
// their old bytes back. The error names the file that failed.
struct FileWrite {
    QString path;
    QByteArray bytes;
};
Status writeTogether(const QList<FileWrite>& writes);

// A write error in Danish: the cause the system gave, not a later one.
QString describeError(const QFileDevice& file);

// Copies of old files whose in-place write was cut off (the program was killed while
// writing). Each is offered back at the next start.
struct CutOffWrite {
    QString original;
    QString copy;
};
QString recoveryFolder();
QList<CutOffWrite> cutOffWrites();
Status restoreCutOffWrite(const CutOffWrite& write);
void forgetCutOffWrite(const CutOffWrite& write);
Result<DecodedText> read(const QString& path);

// Line lists (settings files and the like): every line written ends with CR LF; a final
// line break does not make an extra empty line on reading.
QStringList splitLines(QStringView text);
Result<TextLines> readLines(const QString& path);
Status writeLines(
    const QString& path, const QStringList& lines, TextEncoding encoding = TextEncoding::Ansi);

QString encodingName(TextEncoding encoding);

} // namespace TextFile
