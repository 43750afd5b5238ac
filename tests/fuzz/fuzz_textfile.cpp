// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target for the text-file decoder: any bytes decode, and a file read and
// written back unchanged comes out byte for byte as it was, unless the text itself asks
// for something else (mixed line breaks become CR LF).

#include "fuzzsupport.h"
#include "shared/cp1252.h"
#include "shared/textfile.h"
#include "shared/textfilestream.h"

namespace {

// How many kinds of line break (CR LF, lone LF, lone CR) the file holds, read in the
// decoded encoding's code units.
int breakKinds(const QByteArray& bytes, TextEncoding encoding)
{
    QList<char16_t> units;
    if (encoding == TextEncoding::Utf16LE || encoding == TextEncoding::Utf16BE) {
        const bool be = encoding == TextEncoding::Utf16BE;
        for (qsizetype i = 2; i + 1 < bytes.size(); i += 2) {
            const auto a = uchar(bytes[i]), b = uchar(bytes[i + 1]);
            units.append(char16_t(be ? (a << 8 | b) : (b << 8 | a)));
        }
    } else {
        for (const char c : bytes)
            units.append(char16_t(uchar(c)));
    }
    bool crlf = false, lf = false, cr = false;
    for (qsizetype i = 0; i < units.size(); ++i) {
        if (units[i] == u'\r' && i + 1 < units.size() && units[i + 1] == u'\n') {
            crlf = true;
            ++i;
        } else if (units[i] == u'\r') {
            cr = true;
        } else if (units[i] == u'\n') {
            lf = true;
        }
    }
    return int(crlf) + int(lf) + int(cr);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes = Fuzz::bytes(data, size);
    const DecodedText decoded = TextFile::decode(bytes);
    Fuzz::check(!decoded.text.contains(u'\r'), "a CR is left in the decoded text");

    // Decoding what we would write gives the same text, in the encoding we wrote.
    const TextEncoding out
        = TextFile::encodingFor(decoded.text, decoded.encoding, decoded.lineEnding);
    const QByteArray written = TextFile::encode(decoded.text, out, decoded.lineEnding);
    const DecodedText again = TextFile::decode(written);
    Fuzz::check(again.text == decoded.text, "the text changed by writing and reading back");
    Fuzz::check(again.encoding == out, "what was written reads back in another encoding");

    // An unmodified file with one kind of line break is written back byte for byte. (Mixed
    // breaks are written as CR LF, which may even call for a mark.)
    if (breakKinds(bytes, decoded.encoding) <= 1) {
        Fuzz::check(out == decoded.encoding, "an unmodified file changes its encoding");
        Fuzz::check(written == bytes, "an unmodified file is not written back byte for byte");
    }

    // Read in small pieces from a file, the text is the same, as UTF-8.
    static const QString path = Fuzz::scratch(QStringLiteral("stream.txt"));
    Fuzz::writeFile(path, bytes);
    TextFileStream stream(path, 6);
    Fuzz::check(stream.open().ok(), "the stream cannot open its file");
    while (stream.scanStep()) { }
    Fuzz::check(stream.scanned(), "the stream's first pass did not finish");
    Fuzz::check(stream.encoding() == decoded.encoding, "the stream finds another encoding");
    Fuzz::check(stream.halfSurrogates() == !decoded.text.isValidUtf16(),
        "the stream misjudges half surrogate pairs");
    if (!stream.halfSurrogates()) {
        QByteArray streamed, piece;
        while (stream.next(piece))
            streamed += piece;
        Fuzz::check(stream.error().isEmpty(), "the stream failed");
        Fuzz::check(streamed == decoded.text.toUtf8(), "the stream gives another text");
        Fuzz::check(stream.textBytes() == streamed.size(), "the stream's size was wrong");
        Fuzz::check(stream.lineEnding() == decoded.lineEnding, "the stream's line ending");
    }

    // The code page on its own: every byte maps to a character and back.
    Fuzz::check(Cp1252::encode(Cp1252::decode(bytes)) == bytes, "Windows-1252 lost a byte");

    // Line lists: what splitLines gives is what writeLines-and-read gives back.
    const QStringList lines = TextFile::splitLines(decoded.text);
    QString joined;
    for (const QString& line : lines)
        joined += line + u'\n';
    const DecodedText listed
        = TextFile::decode(TextFile::encode(joined, TextFile::encodingFor(joined, out)));
    Fuzz::check(TextFile::splitLines(listed.text) == lines, "a line list changed on writing");
    return 0;
}
