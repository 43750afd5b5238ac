// SPDX-License-Identifier: GPL-3.0-or-later
#include "textfilestream.h"

#include "cp1252.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <QDir>

namespace {

// Every byte of Windows-1252 as UTF-8: its length and up to three bytes.
struct AnsiUtf8 {
    // Up to three bytes for each Windows-1252 byte: toUnicode() gives a single UTF-16 unit, so no
    // four-byte form is needed, and unused bytes stay zero.
    std::array<std::array<char, 3>, 256> bytes {};
    // The UTF-8 length of each byte read as Windows-1252, from 1 to 3. scanBytes() sums it to size
    // an Ansi text without decoding it.
    std::array<unsigned char, 256> length {};
};

const AnsiUtf8& ansiUtf8()
{
    // Built once, on the first call, as a function-local static.
    static const AnsiUtf8 table = [] {
        AnsiUtf8 t;
        for (int b = 0; b < 256; ++b) {
            const char16_t c = Cp1252::toUnicode(static_cast<unsigned char>(b)).unicode();
            auto& out = t.bytes[b];
            // Splits by range into UTF-8 forms. For example, a unit 0xE9 becomes 0xC0|0x03 = 0xC3
            // and then 0x80|0x29 = 0xA9.
            if (c < 0x80) {
                out[0] = char(c);
                t.length[b] = 1;
            } else if (c < 0x800) {
                out[0] = char(0xC0 | (c >> 6));
                out[1] = char(0x80 | (c & 0x3F));
                t.length[b] = 2;
            } else {
                out[0] = char(0xE0 | (c >> 12));
                out[1] = char(0x80 | ((c >> 6) & 0x3F));
                out[2] = char(0x80 | (c & 0x3F));
                t.length[b] = 3;
            }
        }
        return t;
    }();
    return table;
}

// How many bytes at the end of `bytes` start a UTF-8 sequence that goes on past the end.
qsizetype cutSequence(const unsigned char* p, qsizetype n)
{
    // Walks back past at most three continuation bytes to the lead byte. If the lead's length
    // reaches past the end, those bytes are carried into the next piece. For example, a buffer
    // ending E2 82 finds E2 at back 2, needs 3 bytes, and returns 2, while one ending E2 82 AC
    // returns 0. Malformed runs return 0 and are left to isValidUtf8().
    for (qsizetype back = 1; back <= 3 && back <= n; ++back) {
        const unsigned char c = p[n - back];
        if ((c & 0xC0) == 0x80)
            continue; // a continuation byte: look further back
        // Lead bytes of F8 and above count as 4; isValidUtf8() rejects them later.
        const qsizetype length = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
        return length > back ? back : 0;
    }
    return 0;
}

// The high and low halves of a UTF-16 surrogate pair.
bool isHigh(char16_t u)
{
    return u >= 0xD800 && u <= 0xDBFF;
}

bool isLow(char16_t u)
{
    return u >= 0xDC00 && u <= 0xDFFF;
}

// The UTF-8 length of one BMP unit. A lone surrogate half counts 3, but it sets m_halfSurrogates,
// and then next() fails anyway.
int utf8Length(char16_t u)
{
    return u < 0x80 ? 1 : u < 0x800 ? 2 : 3;
}

// Writes 1 to 4 bytes at d and returns the position after them. The caller has already reserved
// the room.
char* putUtf8(char* d, char32_t c)
{
    if (c < 0x80) {
        *d++ = char(c);
    } else if (c < 0x800) {
        *d++ = char(0xC0 | (c >> 6));
        *d++ = char(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        *d++ = char(0xE0 | (c >> 12));
        *d++ = char(0x80 | ((c >> 6) & 0x3F));
        *d++ = char(0x80 | (c & 0x3F));
    } else {
        *d++ = char(0xF0 | (c >> 18));
        *d++ = char(0x80 | ((c >> 12) & 0x3F));
        *d++ = char(0x80 | ((c >> 6) & 0x3F));
        *d++ = char(0x80 | (c & 0x3F));
    }
    return d;
}

} // namespace

// The chunk is rounded down to even and raised to at least 4: 7 gives 6, and 1 gives 0 and then 4.
// Calls go open(), then scanStep() until it returns false, then next() until it returns false.
TextFileStream::TextFileStream(const QString& path, qint64 chunk)
    : m_file(path)
    , m_chunk(std::max<qint64>(4, chunk & ~qint64(1))) // even, for UTF-16
{ }

// Keeps only the first error, so a later failure cannot hide the cause. m_done stops both passes.
void TextFileStream::fail(const QString& why)
{
    if (m_error.isEmpty())
        m_error = QStringLiteral("Filen %1 kunne ikke læses: %2")
                      .arg(QDir::toNativeSeparators(m_file.fileName()), why);
    m_done = true;
}

Status TextFileStream::open()
{
    if (const Status opened = TextFile::openForReading(m_file); !opened) {
        fail(opened.error());
        return Status::failure(m_error);
    }
    m_size = m_file.size();
    // peek() leaves the position alone; the seek below sets where reading starts.
    const QByteArray head = m_file.peek(3);
    m_markUtf8 = head == QByteArray("\xEF\xBB\xBF");
    // UTF-16 is believed only for an even size. An odd file starting FF FE is read as bytes.
    m_utf16 = m_size % 2 == 0 && (head.startsWith("\xFF\xFE") || head.startsWith("\xFE\xFF"));
    m_bigEndian = m_utf16 && head.startsWith("\xFE\xFF");
    // The mark itself is not checked as UTF-8; read as Windows-1252 it is "ï»¿".
    qint64 start = 0;
    if (m_utf16) {
        start = 2;
    } else if (m_markUtf8) {
        start = 3;
        // Should the mark not be believed, its three bytes become three Windows-1252 characters of
        // two UTF-8 bytes each, 6 in all, and they lengthen the first line by 3.
        m_ansiBytes = 6;
        m_line = 3;
    }
    if (!m_file.seek(start)) {
        fail(m_file.errorString());
        return Status::failure(m_error);
    }
    m_read = start;
    // Room for a chunk after the bytes carried from the previous piece: at most 3 for UTF-8 and 1
    // for UTF-16.
    m_buffer.resize(m_chunk + 4);
    return {};
}

qint64 TextFileStream::readChunk()
{
    // New bytes go after the carried ones at the start of the buffer.
    const qint64 got = m_file.read(m_buffer.data() + m_carry, m_chunk);
    if (got < 0)
        fail(m_file.errorString());
    else
        m_read += got;
    return got;
}

double TextFileStream::progress() const
{
    // An empty file counts as read. Halfway through the first pass gives 0.1; halfway through the
    // second gives 0.6.
    const double share = m_size > 0 ? std::min(1.0, double(m_read) / double(m_size)) : 1.0;
    // The first pass only looks at the bytes and takes a fraction of the second's time.
    return m_scanned ? 0.2 + 0.8 * share : 0.2 * share;
}

// Counts the bytes once for every reading: the Windows-1252 size, the CR LF pairs, and the longest
// line in bytes. m_afterCr carries over between chunks, so a pair split across chunks is still
// counted.
void TextFileStream::scanBytes(const unsigned char* p, qsizetype n)
{
    const auto& length = ansiUtf8().length;
    qint64 ansi = 0;
    for (qsizetype i = 0; i < n; ++i) {
        const unsigned char c = p[i];
        ansi += length[c];
        if (c == '\n' || c == '\r') {
            if (c == '\n' && m_afterCr)
                ++m_crlfPairs;
            m_longest = std::max(m_longest, m_line);
            m_line = 0;
            m_afterCr = c == '\r';
        } else {
            ++m_line;
            m_afterCr = false;
        }
    }
    m_ansiBytes += ansi;
}

void TextFileStream::scanUtf16(const unsigned char* p, qsizetype n)
{
    // m_highSurrogate carries an open pair into the next chunk. A whole pair adds 4 bytes and
    // counts as two units of line length.
    for (qsizetype i = 0; i + 1 < n; i += 2) {
        const char16_t u
            = m_bigEndian ? char16_t(p[i] << 8 | p[i + 1]) : char16_t(p[i + 1] << 8 | p[i]);
        if (m_highSurrogate) {
            m_highSurrogate = 0;
            if (isLow(u)) {
                m_utf16Bytes += 4;
                m_line += 2;
                continue;
            }
            // A high half not followed by a low one marks the file bad. The current unit u is
            // still counted as usual.
            m_halfSurrogates = true;
        }
        if (isHigh(u)) {
            m_highSurrogate = u;
            continue;
        }
        if (isLow(u))
            m_halfSurrogates = true;
        m_utf16Bytes += utf8Length(u);
        if (u == u'\n' || u == u'\r') {
            if (u == u'\n' && m_afterCr)
                ++m_crlfPairs;
            m_longest = std::max(m_longest, m_line);
            m_line = 0;
            m_afterCr = u == u'\r';
        } else {
            ++m_line;
            m_afterCr = false;
        }
    }
}

// Chooses the encoding once the bytes are all counted. For example, with no mark, valid UTF-8 that
// is all ASCII becomes Ansi, since both read it the same. A size different from what was read
// fails the read.
void TextFileStream::finishScan()
{
    m_scanned = true;
    if (m_read != m_size)
        return fail(QStringLiteral("den blev ændret, mens den blev læst"));
    if (m_utf16) {
        // A leftover odd byte or a high half at the end is half a pair too.
        m_halfSurrogates = m_halfSurrogates || m_highSurrogate || m_carry;
        m_encoding = m_bigEndian ? TextEncoding::Utf16BE : TextEncoding::Utf16LE;
    } else {
        // A sequence cut off by the end of the file is not UTF-8.
        const bool valid = m_validUtf8 && m_carry == 0;
        m_encoding = m_markUtf8 ? (valid ? TextEncoding::Utf8Bom : TextEncoding::Ansi)
                                : (valid && m_nonAscii ? TextEncoding::Utf8 : TextEncoding::Ansi);
    }
    m_longest = std::max(m_longest, m_line);
    m_carry = 0;
    m_highSurrogate = 0;
    // The second pass reads from the start, past a mark that was believed.
    const qint64 start = m_utf16 ? 2 : m_encoding == TextEncoding::Utf8Bom ? 3 : 0;
    if (!m_file.seek(start))
        return fail(m_file.errorString());
    m_read = start;
}

// True while scanning goes on. False at the end, which calls finishScan(), or on an error.
bool TextFileStream::scanStep()
{
    if (m_scanned || m_done)
        return false;
    const qint64 got = readChunk();
    if (got <= 0) {
        if (got == 0)
            finishScan();
        return false;
    }
    auto* p = reinterpret_cast<unsigned char*>(m_buffer.data());
    const qsizetype all = m_carry + got;
    if (m_utf16) {
        scanUtf16(p, all);
        // The loop in scanUtf16() stops before an odd last byte, which is carried to the next
        // chunk.
        m_carry = all % 2;
    } else {
        // Only the new bytes are counted; the carried ones were counted when they were first read.
        scanBytes(p + m_carry, got);
        if (m_validUtf8) {
            // The carried bytes are checked again together with the rest of their sequence. After
            // the first invalid piece, no more checks are made.
            const qsizetype cut = cutSequence(p, all);
            bool some = false;
            m_validUtf8
                = TextFile::isValidUtf8(QByteArrayView(m_buffer.constData(), all - cut), &some);
            m_nonAscii = m_nonAscii || some;
            m_carry = cut;
        } else {
            m_carry = 0;
        }
    }
    if (m_carry)
        memmove(p, p + all - m_carry, m_carry);
    return true;
}

// The UTF-8 size of the decoded text: each CR LF pair becomes one '\n'. For example, a 10-byte
// file with a UTF-8 mark and 2 pairs gives 10 - 3 - 2 = 5.
qint64 TextFileStream::textBytes() const
{
    switch (m_encoding) {
    case TextEncoding::Utf8Bom:
        return m_size - 3 - m_crlfPairs;
    case TextEncoding::Utf8:
        return m_size - m_crlfPairs;
    case TextEncoding::Utf16LE:
    case TextEncoding::Utf16BE:
        return m_utf16Bytes - m_crlfPairs;
    case TextEncoding::Ansi:
        break;
    }
    return m_ansiBytes - m_crlfPairs;
}

// A line break: CR LF, CR or LF all become '\n'; which kinds were seen decides how the
// text is written back.
void TextFileStream::lineBreak(bool lf, bool crlf, QByteArray& out)
{
    (crlf ? m_crlf : lf ? m_lf : m_cr) = true;
    // Called from next() for a CR that ends the file.
    out.append('\n');
}

LineEnding TextFileStream::lineEnding() const
{
    // Exactly one kind seen gives that kind; none or a mix gives CrLf. For example, only LF seen
    // gives Lf.
    const int kinds = int(m_crlf) + int(m_lf) + int(m_cr);
    return kinds != 1 ? LineEnding::CrLf
        : m_lf        ? LineEnding::Lf
        : m_cr        ? LineEnding::Cr
                      : LineEnding::CrLf;
}

void TextFileStream::decodeBytes(const unsigned char* p, qsizetype n, QByteArray& out)
{
    const bool ansi = m_encoding == TextEncoding::Ansi;
    const auto& table = ansiUtf8();
    const qsizetype start = out.size();
    // A Windows-1252 byte grows to at most 3 bytes, and 1 more byte holds the '\n' of a held-back
    // CR.
    out.resize(start + (ansi ? 3 * n : n) + 1);
    char* d = out.data() + start;
    qsizetype i = 0;
    // A CR held back from the previous piece becomes CR LF when this piece starts with LF, and
    // that LF is skipped.
    if (m_pendingCr && n > 0) {
        m_pendingCr = false;
        const bool crlf = p[0] == '\n';
        (crlf ? m_crlf : m_cr) = true;
        *d++ = '\n';
        i = crlf ? 1 : 0;
    }
    for (; i < n; ++i) {
        const unsigned char c = p[i];
        if (c == '\r') {
            if (i + 1 == n) {
                m_pendingCr = true; // the next piece tells whether an LF follows
                break;
            }
            const bool crlf = p[i + 1] == '\n';
            (crlf ? m_crlf : m_cr) = true;
            *d++ = '\n';
            i += crlf ? 1 : 0;
        } else if (c == '\n') {
            m_lf = true;
            *d++ = '\n';
        } else if (!ansi || c < 0x80) {
            *d++ = char(c);
        } else {
            // Only bytes of 0x80 and above in Ansi text go through the table.
            const auto& b = table.bytes[c];
            const int len = table.length[c];
            for (int k = 0; k < len; ++k)
                *d++ = b[k];
        }
    }
    // Shrinks to what was written; the piece keeps its capacity.
    out.truncate(d - out.constData());
}

void TextFileStream::decodeUtf16(const unsigned char* p, qsizetype n, QByteArray& out)
{
    const qsizetype start = out.size();
    // Each 2-byte unit gives at most 3 bytes, and a pair gives 4 from 4 bytes.
    out.resize(start + n * 2 + 4);
    char* d = out.data() + start;
    for (qsizetype i = 0; i + 1 < n; i += 2) {
        const char16_t u
            = m_bigEndian ? char16_t(p[i] << 8 | p[i + 1]) : char16_t(p[i + 1] << 8 | p[i]);
        // Every CR here waits for the next unit, even within the same piece, to tell CR LF from a
        // lone CR.
        if (m_pendingCr) {
            m_pendingCr = false;
            *d++ = '\n';
            (u == u'\n' ? m_crlf : m_cr) = true;
            if (u == u'\n')
                continue;
        }
        if (m_highSurrogate) {
            // Joins the halves into one code point. For example, D83D DE00 gives 0x10000 + 0xF400
            // + 0x200 = 0x1F600.
            const char32_t c
                = 0x10000 + ((char32_t(m_highSurrogate) - 0xD800) << 10) + (u - 0xDC00);
            m_highSurrogate = 0;
            d = putUtf8(d, c); // the first pass made sure a low half follows
            continue;
        }
        if (isHigh(u)) {
            m_highSurrogate = u;
        } else if (u == u'\r') {
            m_pendingCr = true;
        } else {
            if (u == u'\n')
                m_lf = true;
            d = putUtf8(d, u);
        }
    }
    out.truncate(d - out.constData());
}

// Fills piece with the next chunk as UTF-8, with '\n' for each line break. After false, the error
// is set if the read failed.
bool TextFileStream::next(QByteArray& piece)
{
    piece.truncate(0); // keeps its room for the next piece
    if (!m_scanned || m_done)
        return false;
    if (m_halfSurrogates) {
        fail(QStringLiteral("den indeholder halve UTF-16-tegnpar"));
        return false;
    }
    const qint64 got = readChunk();
    if (got < 0)
        return false;
    auto* p = reinterpret_cast<unsigned char*>(m_buffer.data());
    if (got == 0) {
        m_done = true;
        if (m_pendingCr) {
            m_pendingCr = false;
            lineBreak(false, false, piece);
        }
        // Bytes left over, or a size different from what was read, mean the file changed after the
        // first pass.
        if (m_read != m_size || m_carry || m_highSurrogate) {
            fail(QStringLiteral("den blev ændret, mens den blev læst"));
            return false;
        }
        // At the end, a piece holds text only when a final CR became '\n'.
        return !piece.isEmpty();
    }
    const qsizetype all = m_carry + got;
    if (m_utf16) {
        m_carry = all % 2;
        // Only the even part is decoded; the odd byte waits for the next chunk.
        decodeUtf16(p, all - m_carry, piece);
    } else if (m_encoding == TextEncoding::Ansi) {
        m_carry = 0;
        decodeBytes(p, all, piece);
    } else {
        // Pieces end between characters, and the bytes are still what the first pass saw.
        m_carry = cutSequence(p, all);
        bool some = false;
        // Checked again because the file may have changed since the first pass found it valid.
        if (!TextFile::isValidUtf8(QByteArrayView(m_buffer.constData(), all - m_carry), &some)) {
            fail(QStringLiteral("den blev ændret, mens den blev læst"));
            return false;
        }
        decodeBytes(p, all - m_carry, piece);
    }
    if (m_carry)
        memmove(p, p + all - m_carry, m_carry);
    return true;
}
