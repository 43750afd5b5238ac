#include "textfile.h"

#include "cp1252.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>
#include <optional>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>
#include <QStringEncoder>
#include <vector>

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

QString saveFailed(const QString& path, const QString& why)
{
    return QStringLiteral("Filen %1 kunne ikke gemmes: %2")
        .arg(QDir::toNativeSeparators(path), why);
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

Result<QByteArray> readBytes(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return Result<QByteArray>::failure(
            QStringLiteral("Filen %1 kunne ikke læses: %2").arg(path, file.errorString()));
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

Status writeBytes(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    // Qt 6.4's commit() does not see a failure of the write-out of its own buffer (a full
    // disk, say) and puts the short file in place of the old one. Unbuffered, every write
    // fails where it happens, and the flush is checked before committing all the same.
    if (file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        if (writeAll(file, bytes) && file.flush() && file.error() == QFileDevice::NoError
            && file.commit())
            return {};
        // Read the cause before cancelling, which would put its own text in its place.
        const QString why = describeError(file);
        file.cancelWriting();
        return Status::failure(saveFailed(path, why));
    }
    const QFileInfo target(path);
    if (target.isFile() && target.isWritable() && !QFileInfo(target.absolutePath()).isWritable())
        return writeInPlace(path, bytes);
    return Status::failure(saveFailed(path, describeError(file)));
}

Status writeInPlace(const QString& path, const QByteArray& bytes)
{
    const QString folder = recoveryFolder();
    const QString key = QString::fromLatin1(
        QCryptographicHash::hash(path.toUtf8(), QCryptographicHash::Sha1).toHex().left(16));
    const CutOffWrite guard { path, folder + u'/' + key + QStringLiteral(".kopi") };
    QFile::remove(guard.copy);
    const bool copied = QDir().mkpath(folder) && QFile::copy(path, guard.copy)
        && writeSmall(folder + u'/' + key + QStringLiteral(".sti"), path.toUtf8());
    if (!copied) {
        forgetCutOffWrite(guard);
        return Status::failure(saveFailed(path,
            QStringLiteral("Mappen tillader ingen midlertidig fil, og der kunne "
                           "ikke tages en kopi af den gamle fil")));
    }
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate) && writeAll(file, bytes)
        && file.flush()) {
        file.close();
        forgetCutOffWrite(guard);
        return {};
    }
    const QString why = describeError(file);
    file.close();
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

bool onlyInPlace(const QString& path)
{
    const QFileInfo target(path);
    return target.isFile() && target.isWritable() && !QFileInfo(target.absolutePath()).isWritable();
}

// A folder that refuses temporary files: one file after the other, each with its own copy.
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
    const QList<OldFile> old = oldFiles(writes);
    // Every temporary file is thrown away unless committed.
    std::vector<std::unique_ptr<QSaveFile>> staged;
    for (const FileWrite& w : writes) {
        auto file = std::make_unique<QSaveFile>(w.path);
        if (!file->open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
            if (onlyInPlace(w.path)) {
                staged.clear();
                return writeOneByOne(writes, old);
            }
            return Status::failure(saveFailed(w.path, describeError(*file)));
        }
        if (!writeAll(*file, w.bytes) || !file->flush() || file->error() != QFileDevice::NoError) {
            const QString why = describeError(*file);
            file->cancelWriting();
            return Status::failure(saveFailed(w.path, why));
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
        if (f.open(QIODevice::ReadOnly) && QFileInfo::exists(copy))
            out.append({ QString::fromUtf8(f.readAll()), copy });
    }
    return out;
}

Status restoreCutOffWrite(const CutOffWrite& write)
{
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
