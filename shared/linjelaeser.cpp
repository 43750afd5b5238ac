// SPDX-License-Identifier: GPL-3.0-or-later
#include "linjelaeser.h"

#include "cp1252.h"

namespace {

// How many bytes at the end of `bytes` start a UTF-8 sequence that goes on past the end.
qsizetype cutSequence(QByteArrayView bytes)
{
    const qsizetype n = bytes.size();
    for (qsizetype back = 1; back <= 3 && back <= n; ++back) {
        const auto c = static_cast<unsigned char>(bytes[n - back]);
        if ((c & 0xC0) == 0x80)
            continue; // a continuation byte: look further back
        const qsizetype length = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
        return length > back ? back : 0;
    }
    return 0;
}

} // namespace

LinjeLaeser::LinjeLaeser(const QString& path, qint64 chunk)
    : m_file(path)
    , m_chunk(std::max<qint64>(chunk, 4))
{ }

Status LinjeLaeser::open()
{
    if (const Status opened = TextFile::openForReading(m_file); !opened)
        return Status::failure(
            QStringLiteral("Filen %1 kunne ikke læses: %2").arg(m_file.fileName(), opened.error()));
    return {};
}

// One pass over the file for its encoding, as TextFile::detectEncoding would tell it from
// the whole: a mark, else UTF-8 when every byte is UTF-8 and some are beyond ASCII.
bool LinjeLaeser::detect()
{
    m_detected = true;
    const QByteArray head = m_file.peek(3);
    qint64 skip = 0;
    // A UTF-16 mark on an odd number of bytes is Windows-1252 text, as for the whole file.
    const bool utf16Length = m_file.size() % 2 == 0;
    if (utf16Length && (head.startsWith("\xFF\xFE") || head.startsWith("\xFE\xFF"))) {
        m_encoding = head.startsWith("\xFF\xFE") ? TextEncoding::Utf16LE : TextEncoding::Utf16BE;
        skip = 2;
    } else {
        const bool mark = head == QByteArray("\xEF\xBB\xBF");
        QByteArray carry;
        bool nonAscii = false;
        bool valid = true;
        m_file.seek(mark ? 3 : 0);
        while (valid && !m_file.atEnd()) {
            QByteArray bytes = carry + m_file.read(m_chunk);
            carry = bytes.right(cutSequence(bytes));
            bytes.chop(carry.size());
            bool some = false;
            valid = TextFile::isValidUtf8(bytes, &some);
            nonAscii = nonAscii || some;
        }
        valid = valid && carry.isEmpty();
        m_encoding = mark ? (valid ? TextEncoding::Utf8Bom : TextEncoding::Ansi)
                          : (valid && nonAscii ? TextEncoding::Utf8 : TextEncoding::Ansi);
        skip = m_encoding == TextEncoding::Utf8Bom ? 3 : 0;
    }
    if (!m_file.seek(skip)) {
        m_error = m_file.errorString();
        return false;
    }
    // A mark after the one skipped is text (U+FEFF), as when the whole file is read.
    if (m_encoding == TextEncoding::Utf8 || m_encoding == TextEncoding::Utf8Bom)
        m_decoder.emplace(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
    return true;
}

QString LinjeLaeser::decode(const QByteArray& bytes)
{
    if (m_encoding != TextEncoding::Utf16LE && m_encoding != TextEncoding::Utf16BE)
        return m_decoder ? m_decoder->decode(bytes) : Cp1252::decode(bytes);
    // UTF-16 unit by unit, as the whole file is read: a lone surrogate stays as it is. A
    // unit split between two chunks waits for its second byte.
    const QByteArray all = m_oddByte + bytes;
    const qsizetype n = all.size() / 2;
    m_oddByte = all.right(all.size() % 2);
    const bool big = m_encoding == TextEncoding::Utf16BE;
    const auto* p = reinterpret_cast<const unsigned char*>(all.constData());
    QString out(n, Qt::Uninitialized);
    for (qsizetype i = 0; i < n; ++i) {
        const unsigned a = p[2 * i], b = p[2 * i + 1];
        out[i] = QChar(char16_t(big ? (a << 8 | b) : (b << 8 | a)));
    }
    return out;
}

// Reads the next chunk onto the text not yet handed out; false when nothing more came.
bool LinjeLaeser::fill()
{
    if (m_end)
        return false;
    const QByteArray bytes = m_file.read(m_chunk);
    if (bytes.isEmpty()) {
        m_end = true;
        if (m_file.error() != QFileDevice::NoError)
            m_error = m_file.errorString();
        return false;
    }
    m_buffer.remove(0, m_at);
    m_scanned -= m_at;
    m_at = 0;
    m_buffer += decode(bytes);
    return true;
}

bool LinjeLaeser::next(QString& line)
{
    if (!m_detected && !detect())
        return false;
    for (;;) {
        // Go on from where the last look stopped: looking at a long line from its start
        // after every chunk made a one-line file quadratic.
        qsizetype i = std::max(m_at, m_scanned);
        while (i < m_buffer.size() && m_buffer[i] != u'\n' && m_buffer[i] != u'\r')
            ++i;
        m_scanned = i;
        // A CR at the end of what is read may be the first half of a CR LF.
        const bool open
            = i == m_buffer.size() || (m_buffer[i] == u'\r' && i + 1 == m_buffer.size());
        if (open && fill())
            continue;
        if (i == m_buffer.size()) {
            if (m_at == i)
                return false;
            line = m_buffer.mid(m_at);
            m_at = i;
            return true;
        }
        line = m_buffer.mid(m_at, i - m_at);
        const bool crlf
            = m_buffer[i] == u'\r' && i + 1 < m_buffer.size() && m_buffer[i + 1] == u'\n';
        m_at = i + (crlf ? 2 : 1);
        return true;
    }
}
