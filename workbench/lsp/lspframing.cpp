// SPDX-License-Identifier: GPL-3.0-or-later
#include "lspframing.h"

namespace Lsp {

namespace {

// The Content-Length of a header block, -1 when it has none or one that is not a number.
// Header names are compared without regard to case, as HTTP's are.
qint64 contentLength(const QByteArray& header)
{
    qint64 length = -1;
    for (const QByteArray& line : header.split('\n')) {
        const qsizetype colon = line.indexOf(':');
        if (colon < 0)
            continue;
        if (line.left(colon).trimmed().toLower() != "content-length")
            continue;
        bool ok = false;
        const qint64 n = line.mid(colon + 1).trimmed().toLongLong(&ok);
        length = ok && n >= 0 ? n : -1;
    }
    return length;
}

} // namespace

FrameReader::FrameReader(qint64 maxBody, qint64 maxHeader)
    : m_maxBody(maxBody)
    , m_maxHeader(maxHeader)
{ }

QList<Frame> FrameReader::feed(const QByteArray& bytes)
{
    QList<Frame> out;
    m_buffer.append(bytes);
    // Messages are taken from a read position; the buffer is cut once at the end, so many
    // small messages in one read cost no more than one.
    m_read = 0;
    for (;;) {
        const qint64 available = m_buffer.size() - m_read;
        if (m_skipping > 0) {
            const qint64 drop = qMin<qint64>(m_skipping, available);
            m_read += drop;
            m_skipping -= drop;
            if (m_skipping > 0)
                break;
            continue;
        }
        if (m_bodyLength < 0) {
            if (!takeHeader(out))
                break;
            continue;
        }
        if (available < m_bodyLength)
            break;
        out.append({ Frame::Message, m_buffer.mid(m_read, m_bodyLength), m_bodyLength });
        m_read += m_bodyLength;
        m_bodyLength = -1;
    }
    m_buffer.remove(0, m_read);
    return out;
}

// Reads one header block off the buffer; false when more bytes are needed.
bool FrameReader::takeHeader(QList<Frame>& out)
{
    const qsizetype end = m_buffer.indexOf("\r\n\r\n", m_read);
    if (end < 0) {
        if (m_buffer.size() - m_read > m_maxHeader) {
            out.append({ Frame::BadHeader, {}, m_buffer.size() - m_read });
            m_read = m_buffer.size();
        }
        return false;
    }
    const qint64 length = contentLength(m_buffer.mid(m_read, end - m_read));
    m_read = end + 4;
    if (length < 0) {
        out.append({ Frame::BadHeader, {}, 0 });
    } else if (length > m_maxBody) {
        out.append({ Frame::TooLarge, {}, length });
        m_skipping = length;
    } else {
        m_bodyLength = length;
    }
    return true;
}

QByteArray frame(const QByteArray& body)
{
    return "Content-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body;
}

} // namespace Lsp
