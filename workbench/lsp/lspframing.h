// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QList>

// The base protocol's framing: "Content-Length: N" headers, an empty line, N bytes of JSON.
namespace Lsp {

struct Frame {
    enum Kind {
        Message, // body holds one whole message
        TooLarge, // a message over the limit: skipped unread, size says how big it was
        BadHeader // a header block without a usable Content-Length: dropped
    };
    Kind kind = Message;
    QByteArray body;
    qint64 size = 0;
};

// Cuts a byte stream into messages. Bytes arrive in any pieces (a message split over many
// reads, several messages in one read); feed() returns what became whole. A message larger
// than maxBody is never held in memory: its bytes are counted off as they come and one
// TooLarge frame stands for it. A header block longer than maxHeader without its empty line
// is dropped as BadHeader, so garbage without line breaks cannot grow the buffer either.
class FrameReader {
public:
    explicit FrameReader(qint64 maxBody = 32 * 1024 * 1024, qint64 maxHeader = 8192);

    QList<Frame> feed(const QByteArray& bytes);
    // Bytes held for a message not yet whole.
    qint64 buffered() const { return m_buffer.size(); }

private:
    bool takeHeader(QList<Frame>& out);

    qint64 m_maxBody;
    qint64 m_maxHeader;
    QByteArray m_buffer;
    qint64 m_read = 0; // where feed() has read up to in m_buffer
    qint64 m_bodyLength = -1; // the body being read, -1 while reading a header
    qint64 m_skipping = 0; // bytes still to drop of a message over the limit
};

// One message with its header, ready to write.
QByteArray frame(const QByteArray& body);

} // namespace Lsp
