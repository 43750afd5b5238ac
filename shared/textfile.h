#pragma once

#include "result.h"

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

// Whole files. Errors are Danish texts for the user.
Result<QByteArray> readBytes(const QString& path);
// Atomic: a temporary file beside the target replaces it. Where the folder refuses the
// temporary file but the file itself can be written, the old file is first copied to the
// recovery folder (see cutOffWrites), written in place, and the copy removed.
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
