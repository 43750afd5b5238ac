#include "textfile.h"

#include "cp1252.h"

#include <algorithm>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>
#include <QStringEncoder>

namespace {

constexpr char kUtf8Bom[] = "\xEF\xBB\xBF";

bool startsWith(QByteArrayView bytes, const char* mark, int n)
{
    return bytes.size() >= n && memcmp(bytes.data(), mark, n) == 0;
}

enum class Utf8Form { Ascii, Utf8, Invalid };

// Whether the bytes are plain ASCII, well-formed UTF-8 with something beyond ASCII, or
// neither.
Utf8Form utf8Form(QByteArrayView bytes)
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
            return Utf8Form::Invalid;
        }
        for (int k = 1; k <= extra; ++k) {
            if (i + k >= n || (p[i + k] & 0xC0) != 0x80)
                return Utf8Form::Invalid;
            cp = (cp << 6) | (p[i + k] & 0x3F);
        }
        // Overlong forms, surrogates and values past U+10FFFF are not UTF-8.
        if ((extra == 2 && cp < 0x800) || (extra == 3 && (cp < 0x10000 || cp > 0x10FFFF))
            || (cp >= 0xD800 && cp <= 0xDFFF))
            return Utf8Form::Invalid;
        i += extra + 1;
    }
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

QByteArray encodeUtf16(QStringView text, bool bigEndian)
{
    QByteArray out;
    out.reserve((text.size() + 1) * 2);
    auto put = [&](char16_t u) {
        const char hi = char(u >> 8), lo = char(u & 0xFF);
        out.append(bigEndian ? hi : lo);
        out.append(bigEndian ? lo : hi);
    };
    put(0xFEFF);
    for (QChar c : text)
        put(c.unicode());
    return out;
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

} // namespace

namespace TextFile {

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

TextEncoding encodingFor(QStringView text, TextEncoding wanted, LineEnding ending)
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
        const bool ascii
            = std::all_of(text.begin(), text.end(), [](QChar c) { return c < u'\x80'; });
        if (ascii)
            break;
        if (!Cp1252::canEncode(text)
            || detectEncoding(encode(text, TextEncoding::Ansi, ending)) != TextEncoding::Ansi)
            return TextEncoding::Utf8Bom;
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

QByteArray encode(QStringView text, TextEncoding encoding, LineEnding ending)
{
    const QString full = withEnding(text, ending);
    switch (encoding) {
    case TextEncoding::Utf8Bom:
        return QByteArray(kUtf8Bom) + full.toUtf8();
    case TextEncoding::Utf8:
        return full.toUtf8();
    case TextEncoding::Utf16LE:
        return encodeUtf16(full, false);
    case TextEncoding::Utf16BE:
        return encodeUtf16(full, true);
    case TextEncoding::Ansi:
        break;
    }
    return Cp1252::encode(full);
}

Result<QByteArray> readBytes(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return Result<QByteArray>::failure(
            QStringLiteral("Filen %1 kunne ikke læses: %2").arg(path, file.errorString()));
    }
    return file.readAll();
}

Status writeBytes(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    // Keep going where the folder does not allow the temporary file beside the target.
    file.setDirectWriteFallback(true);
    // Qt 6.4's commit() does not see a failure of the write-out of its own buffer (a full
    // disk, say) and puts the short file in place of the old one. Unbuffered, every write
    // fails where it happens, and the flush is checked before committing all the same.
    const bool written = file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)
        && file.write(bytes) == bytes.size() && file.flush()
        && file.error() == QFileDevice::NoError;
    if (!written || !file.commit()) {
        const QString reason = file.errorString();
        file.cancelWriting();
        return Status::failure(QStringLiteral("Filen %1 kunne ikke gemmes: %2").arg(path, reason));
    }
    return {};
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
    return writeBytes(path, encode(text, encodingFor(text, encoding), LineEnding::CrLf));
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
