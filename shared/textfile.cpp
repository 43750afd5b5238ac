// SPDX-License-Identifier: GPL-3.0-or-later
#include "textfile.h"

#include "cp1252.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <QStringEncoder>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

constexpr char kUtf8Bom[] = "\xEF\xBB\xBF";

bool startsWith(QByteArrayView bytes, const char* mark, int n)
{
    return bytes.size() >= n && memcmp(bytes.data(), mark, n) == 0;
}

// True when all of the bytes are well-formed UTF-8; `nonAscii` tells whether any byte was
// beyond ASCII.
bool isUtf8(QByteArrayView bytes, bool* nonAsciiFound)
{
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    const qsizetype n = bytes.size();
    bool nonAscii = false;
    for (qsizetype i = 0; i < n;) {
        const unsigned char c = p[i];
        if (c < 0x80) {
            ++i;
            continue;
        }
        nonAscii = true;
        int extra;
        char32_t cp;
        if (c >= 0xC2 && c <= 0xDF) {
            extra = 1;
            cp = c & 0x1F;
        } else if (c >= 0xE0 && c <= 0xEF) {
            extra = 2;
            cp = c & 0x0F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            extra = 3;
            cp = c & 0x07;
        } else {
            return false;
        }
        for (int k = 1; k <= extra; ++k) {
            if (i + k >= n || (p[i + k] & 0xC0) != 0x80)
                return false;
            cp = (cp << 6) | (p[i + k] & 0x3F);
        }
        // Overlong forms, surrogates and values past U+10FFFF are not UTF-8.
        if ((extra == 2 && cp < 0x800) || (extra == 3 && (cp < 0x10000 || cp > 0x10FFFF))
            || (cp >= 0xD800 && cp <= 0xDFFF))
            return false;
        i += extra + 1;
    }
    *nonAsciiFound = nonAscii;
    return true;
}

enum class Utf8Form { Ascii, Utf8, Invalid };

// Whether the bytes are plain ASCII, well-formed UTF-8 with something beyond ASCII, or
// neither.
Utf8Form utf8Form(QByteArrayView bytes)
{
    bool nonAscii = false;
    if (!isUtf8(bytes, &nonAscii))
        return Utf8Form::Invalid;
    return nonAscii ? Utf8Form::Utf8 : Utf8Form::Ascii;
}

// Turns CR LF and lone CR into '\n' and tells which kinds were seen.
QString normaliseBreaks(QString text, LineEnding* found)
{
    bool crlf = false, lf = false, cr = false;
    QChar* d = text.data();
    const QChar* s = d;
    const QChar* end = s + text.size();
    QChar* out = d;
    while (s < end) {
        const char16_t c = s->unicode();
        if (c == u'\r') {
            if (s + 1 < end && s[1] == u'\n') {
                crlf = true;
                ++s;
            } else {
                cr = true;
            }
            *out++ = u'\n';
            ++s;
        } else {
            if (c == u'\n')
                lf = true;
            *out++ = *s++;
        }
    }
    text.truncate(out - d);
    if (found) {
        const int kinds = int(crlf) + int(lf) + int(cr);
        *found = kinds != 1 ? LineEnding::CrLf
            : lf            ? LineEnding::Lf
            : cr            ? LineEnding::Cr
                            : LineEnding::CrLf;
    }
    return text;
}

QString withEnding(QStringView text, LineEnding ending)
{
    const QString breakText = ending == LineEnding::CrLf ? QStringLiteral("\r\n")
        : ending == LineEnding::Lf                       ? QStringLiteral("\n")
                                                         : QStringLiteral("\r");
    QString out;
    out.reserve(text.size() + text.size() / 32 + 16);
    qsizetype from = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'\n' || c == u'\r') {
            out.append(text.mid(from, i - from));
            out.append(breakText);
            if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
                ++i;
            from = i + 1;
        }
    }
    out.append(text.mid(from));
    return out;
}

// The size of the encoded text without its mark, so the bytes are made in one buffer of
// the right size (an under-estimate would hold the old and the grown buffer at once).
qsizetype encodedSize(QStringView text, TextEncoding encoding, LineEnding ending)
{
    const qsizetype unit
        = encoding == TextEncoding::Utf16LE || encoding == TextEncoding::Utf16BE ? 2 : 1;
    const bool utf8 = encoding == TextEncoding::Utf8 || encoding == TextEncoding::Utf8Bom;
    const qsizetype breakSize = ending == LineEnding::CrLf ? 2 : 1;
    qsizetype size = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c == u'\r' || c == u'\n') {
            if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
                ++i;
            size += breakSize * unit;
        } else if (!utf8 || c < 0x80) {
            size += unit;
        } else {
            // Each half of a surrogate pair counts 2 of its 4 bytes.
            size += c < 0x800 ? 2 : QChar::isSurrogate(c) ? 2 : 3;
        }
    }
    return size;
}

void appendUtf16(QStringView text, bool bigEndian, QByteArray& out)
{
    const qsizetype start = out.size();
    out.resize(start + text.size() * 2);
    char* d = out.data() + start;
    for (QChar c : text) {
        const char16_t u = c.unicode();
        const char hi = char(u >> 8), lo = char(u & 0xFF);
        *d++ = bigEndian ? hi : lo;
        *d++ = bigEndian ? lo : hi;
    }
}

QString decodeUtf16(QByteArrayView bytes, bool bigEndian)
{
    const qsizetype n = bytes.size() / 2;
    QString out(n, Qt::Uninitialized);
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    for (qsizetype i = 0; i < n; ++i) {
        const unsigned a = p[2 * i], b = p[2 * i + 1];
        out[i] = QChar(char16_t(bigEndian ? (a << 8 | b) : (b << 8 | a)));
    }
    return out; // detectEncoding() never takes an odd length for UTF-16
}

constexpr std::pair<int, const char*> kErrnoTexts[] = {
    { ENOSPC, "Der er ikke plads på disken" },
    { EDQUOT, "Der er ikke plads på disken (kvoten er brugt op)" },
    { EFBIG, "Filen er for stor til drevet" },
    { EACCES, "Adgang nægtet" },
    { EPERM, "Adgang nægtet" },
    { EROFS, "Drevet er skrivebeskyttet" },
    { ENAMETOOLONG, "Filnavnet er for langt" },
    { ENOENT, "Mappen findes ikke" },
    { ENOTDIR, "En del af stien er ikke en mappe" },
    { EISDIR, "Navnet er en mappe" },
    { EIO, "Fejl i læsning eller skrivning på drevet" },
};

} // namespace

namespace TextFile {

bool isValidUtf8(QByteArrayView bytes, bool* nonAscii)
{
    return isUtf8(bytes, nonAscii);
}

TextEncoding detectEncoding(QByteArrayView bytes)
{
    // A mark is believed only when the rest fits it. A file that merely starts with the
    // bytes of one (a UTF-8 mark before Windows-1252 text, a UTF-16 file cut short by a
    // byte) is read byte for byte as Windows-1252, so saving it changes nothing.
    if (startsWith(bytes, kUtf8Bom, 3) && utf8Form(bytes.sliced(3)) != Utf8Form::Invalid)
        return TextEncoding::Utf8Bom;
    if (bytes.size() % 2 == 0 && startsWith(bytes, "\xFF\xFE", 2))
        return TextEncoding::Utf16LE;
    if (bytes.size() % 2 == 0 && startsWith(bytes, "\xFE\xFF", 2))
        return TextEncoding::Utf16BE;
    return utf8Form(bytes) == Utf8Form::Utf8 ? TextEncoding::Utf8 : TextEncoding::Ansi;
}

DecodedText decode(QByteArrayView bytes)
{
    DecodedText out;
    out.encoding = detectEncoding(bytes);
    QString text;
    switch (out.encoding) {
    case TextEncoding::Utf8Bom: {
        // A second mark after the first is text (U+FEFF); fromUtf8() would drop it.
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
        text = utf8(bytes.sliced(3));
        break;
    }
    case TextEncoding::Utf8:
        text = QString::fromUtf8(bytes);
        break;
    case TextEncoding::Utf16LE:
        text = decodeUtf16(bytes.sliced(2), false);
        break;
    case TextEncoding::Utf16BE:
        text = decodeUtf16(bytes.sliced(2), true);
        break;
    case TextEncoding::Ansi:
        text = Cp1252::decode(bytes);
        break;
    }
    out.text = normaliseBreaks(std::move(text), &out.lineEnding);
    return out;
}

namespace {

bool isAscii(QStringView text)
{
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c < u'\x80'; });
}

// encodingFor(), handing back the Windows-1252 bytes it had to make to see whether they read
// back as such (in `ansi`, when they are the bytes to write).
TextEncoding decideEncoding(
    QStringView text, TextEncoding wanted, LineEnding ending, QByteArray* ansi)
{
    // Without a mark the bytes must read back as the encoding they were written in:
    // Windows-1252 text such as "Ã¦" makes valid UTF-8, text that starts with "ÿþ" can look
    // like a UTF-16 mark, and UTF-8 text that starts with U+FEFF like a UTF-8 one. Those
    // get a UTF-8 mark instead.
    // Half a surrogate pair has no UTF-8 form; only UTF-16 keeps it.
    if ((wanted == TextEncoding::Ansi || wanted == TextEncoding::Utf8
            || wanted == TextEncoding::Utf8Bom)
        && !text.isValidUtf16())
        return TextEncoding::Utf16LE;
    switch (wanted) {
    case TextEncoding::Ansi: {
        if (isAscii(text))
            break;
        if (!Cp1252::canEncode(text))
            return TextEncoding::Utf8Bom;
        QByteArray bytes = encode(text, TextEncoding::Ansi, ending);
        if (detectEncoding(bytes) != TextEncoding::Ansi)
            return TextEncoding::Utf8Bom;
        if (ansi)
            *ansi = std::move(bytes);
        break;
    }
    case TextEncoding::Utf8:
        if (text.startsWith(QChar(0xFEFF)))
            return TextEncoding::Utf8Bom;
        break;
    default:
        break;
    }
    return wanted;
}

} // namespace

TextEncoding encodingFor(QStringView text, TextEncoding wanted, LineEnding ending)
{
    return decideEncoding(text, wanted, ending, nullptr);
}

QByteArray encode(QStringView text, TextEncoding encoding, LineEnding ending)
{
    QByteArray out;
    const bool utf16 = encoding == TextEncoding::Utf16LE || encoding == TextEncoding::Utf16BE;
    const bool bigEndian = encoding == TextEncoding::Utf16BE;
    out.reserve(encodedSize(text, encoding, ending) + 3);
    if (encoding == TextEncoding::Utf8Bom)
        out.append(kUtf8Bom);
    if (utf16)
        appendUtf16(u"\uFEFF", bigEndian, out);
    // Piece by piece: the text with its new line breaks never exists whole beside the
    // bytes. A piece never ends between the halves of a surrogate pair or of a CR LF.
    constexpr qsizetype kPiece = 1 << 20;
    for (qsizetype from = 0; from < text.size();) {
        qsizetype to = std::min(text.size(), from + kPiece);
        while (to < text.size() && (text[to - 1].isHighSurrogate() || text[to - 1] == u'\r'))
            ++to;
        const QString piece = withEnding(text.sliced(from, to - from), ending);
        switch (encoding) {
        case TextEncoding::Utf8Bom:
        case TextEncoding::Utf8:
            out.append(piece.toUtf8());
            break;
        case TextEncoding::Utf16LE:
        case TextEncoding::Utf16BE:
            appendUtf16(piece, bigEndian, out);
            break;
        case TextEncoding::Ansi:
            out.append(Cp1252::encode(piece));
            break;
        }
        from = to;
    }
    return out;
}

EncodedText encodeFor(QStringView text, TextEncoding wanted, LineEnding ending)
{
    QByteArray ansi;
    const TextEncoding encoding = decideEncoding(text, wanted, ending, &ansi);
    if (!ansi.isEmpty())
        return { std::move(ansi), encoding };
    return { encode(text, encoding, ending), encoding };
}

#ifdef Q_OS_UNIX
namespace {

QString kindOf(mode_t mode)
{
    if (S_ISFIFO(mode))
        return QStringLiteral("en navngiven kanal (FIFO)");
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return QStringLiteral("en enhed");
    if (S_ISSOCK(mode))
        return QStringLiteral("en sokkel");
    if (S_ISDIR(mode))
        return QStringLiteral("en mappe");
    return QStringLiteral("noget andet end en fil");
}

QString notAFileText(mode_t mode)
{
    return QStringLiteral("Navnet hører til %1, ikke en almindelig fil").arg(kindOf(mode));
}

} // namespace

Status openForReading(QFile& file)
{
    // The type is looked at through a descriptor opened without waiting: opening a pipe
    // for reading otherwise waits until something writes to it.
    const int fd
        = ::open(QFile::encodeName(file.fileName()).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return Status::failure(QString::fromLocal8Bit(strerror(errno)));
    struct stat checked { };
    const bool regular = ::fstat(fd, &checked) == 0 && S_ISREG(checked.st_mode);
    ::close(fd);
    if (!regular)
        return Status::failure(notAFileText(checked.st_mode));
    // Opened again by name, so the file keeps its name for the messages of those reading it.
    if (!file.open(QIODevice::ReadOnly))
        return Status::failure(file.errorString());
    struct stat opened { };
    if (::fstat(file.handle(), &opened) != 0 || opened.st_ino != checked.st_ino
        || opened.st_dev != checked.st_dev) {
        file.close();
        return Status::failure(QStringLiteral("Filen blev skiftet ud, mens den blev åbnet"));
    }
    return {};
}

QString notAFile(const QString& path)
{
    struct stat st { };
    if (::stat(QFile::encodeName(path).constData(), &st) != 0 || S_ISREG(st.st_mode))
        return {};
    return notAFileText(st.st_mode);
}

std::optional<FileStamp> stampOf(const QString& path)
{
    struct stat st { };
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return std::nullopt;
    return FileStamp { qint64(st.st_size),
        qint64(st.st_mtim.tv_sec) * 1000000000 + qint64(st.st_mtim.tv_nsec), quint64(st.st_ino),
        quint64(st.st_dev) };
}
#else
Status openForReading(QFile& file)
{
    if (!QFileInfo(file.fileName()).isFile() && QFileInfo::exists(file.fileName()))
        return Status::failure(QStringLiteral("Navnet hører ikke til en almindelig fil"));
    if (!file.open(QIODevice::ReadOnly))
        return Status::failure(file.errorString());
    return {};
}

QString notAFile(const QString& path)
{
    const QFileInfo info(path);
    return info.exists() && !info.isFile()
        ? QStringLiteral("Navnet hører ikke til en almindelig fil")
        : QString();
}

std::optional<FileStamp> stampOf(const QString& path)
{
    const QFileInfo info(path);
    if (!info.exists())
        return std::nullopt;
    return FileStamp { info.size(), info.lastModified().toMSecsSinceEpoch() * 1000000, 0, 0 };
}
#endif

Result<QByteArray> readBytes(const QString& path)
{
    QFile file(path);
    if (const Status opened = openForReading(file); !opened) {
        return Result<QByteArray>::failure(
            QStringLiteral("Filen %1 kunne ikke læses: %2").arg(path, opened.error()));
    }
    QByteArray bytes = file.readAll();
    // A read that fails part-way must not pass for the whole file.
    if (file.error() != QFileDevice::NoError) {
        return Result<QByteArray>::failure(
            QStringLiteral("Filen %1 kunne ikke læses: %2").arg(path, describeError(file)));
    }
    return bytes;
}

QString describeError(const QFileDevice& file)
{
    const QString raw = file.errorString();
    for (const auto& [code, text] : kErrnoTexts) {
        if (raw.contains(QString::fromLocal8Bit(strerror(code)), Qt::CaseInsensitive))
            return QString::fromUtf8(text);
    }
    return raw;
}

Result<DecodedText> read(const QString& path)
{
    auto bytes = readBytes(path);
    if (!bytes)
        return Result<DecodedText>::failure(bytes.error());
    return decode(*bytes);
}

QStringList splitLines(QStringView text)
{
    QStringList lines;
    qsizetype from = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'\n' || c == u'\r') {
            lines.append(text.mid(from, i - from).toString());
            if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
                ++i;
            from = i + 1;
        }
    }
    if (from < text.size())
        lines.append(text.mid(from).toString());
    return lines;
}

Result<TextLines> readLines(const QString& path)
{
    auto decoded = read(path);
    if (!decoded)
        return Result<TextLines>::failure(decoded.error());
    return TextLines { splitLines(decoded->text), decoded->encoding };
}

Status writeLines(const QString& path, const QStringList& lines, TextEncoding encoding)
{
    QString text;
    for (const QString& line : lines) {
        text += line;
        text += u'\n';
    }
    return writeBytes(path, encodeFor(text, encoding).bytes);
}

QString encodingName(TextEncoding encoding)
{
    switch (encoding) {
    case TextEncoding::Ansi:
        return QStringLiteral("Windows-1252");
    case TextEncoding::Utf8:
        return QStringLiteral("UTF-8");
    case TextEncoding::Utf8Bom:
        return QStringLiteral("UTF-8 med BOM");
    case TextEncoding::Utf16LE:
        return QStringLiteral("UTF-16 LE");
    case TextEncoding::Utf16BE:
        return QStringLiteral("UTF-16 BE");
    }
    return {};
}

} // namespace TextFile
