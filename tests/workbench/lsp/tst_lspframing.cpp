// SPDX-License-Identifier: GPL-3.0-or-later
#include "workbench/lsp/lspframing.h"

#include <QTest>

using namespace Lsp;

class TstLspFraming : public QObject {
    Q_OBJECT

private slots:
    void messagesSurviveAnySplit();
    void severalMessagesInOneRead();
    void oversizedMessageIsSkippedUnread();
    void badHeadersAreDroppedAndReadingGoesOn();
};

namespace {

QList<QByteArray> bodies(const QList<Frame>& frames)
{
    QList<QByteArray> out;
    for (const Frame& f : frames)
        out.append(
            f.kind == Frame::Message ? f.body : QByteArray("<") + QByteArray::number(f.kind) + '>');
    return out;
}

} // namespace

// Content-Length counts bytes, not characters: "æøå" is six of them. Cut the stream at
// every place, even inside a letter's bytes or the header's line ends, and the same two
// messages come out.
void TstLspFraming::messagesSurviveAnySplit()
{
    const QByteArray one = QStringLiteral("{\"tekst\":\"æøå\"}").toUtf8();
    const QByteArray two = "{\"id\":2}";
    const QByteArray stream = frame(one) + "content-length:  " + QByteArray::number(two.size())
        + "\r\nContent-Type: application/vscode-jsonrpc; charset=utf-8\r\n\r\n" + two;
    for (qsizetype cut = 0; cut <= stream.size(); ++cut) {
        FrameReader reader;
        QList<Frame> got = reader.feed(stream.left(cut));
        got += reader.feed(stream.mid(cut));
        QCOMPARE(bodies(got), (QList<QByteArray> { one, two }));
        QCOMPARE(reader.buffered(), 0);
    }
    // And one byte at a time.
    FrameReader reader;
    QList<Frame> got;
    for (char c : stream)
        got += reader.feed(QByteArray(1, c));
    QCOMPARE(bodies(got), (QList<QByteArray> { one, two }));
}

void TstLspFraming::severalMessagesInOneRead()
{
    QByteArray stream;
    QList<QByteArray> sent;
    for (int i = 0; i < 50; ++i) {
        sent.append("{\"n\":" + QByteArray::number(i) + "}");
        stream += frame(sent.last());
    }
    stream += frame("{\"halv").left(12);
    FrameReader reader;
    QCOMPARE(bodies(reader.feed(stream)), sent);
    QVERIFY(reader.buffered() > 0);
}

// A message over the limit is answered for, but never held: the reader keeps no more than
// a read's worth while its bytes go by, and the next message is read as usual.
void TstLspFraming::oversizedMessageIsSkippedUnread()
{
    FrameReader reader(1000);
    QList<Frame> got = reader.feed("Content-Length: 100000\r\n\r\n");
    QCOMPARE(got.size(), 1);
    QCOMPARE(got[0].kind, Frame::TooLarge);
    QCOMPARE(got[0].size, 100000);
    const QByteArray piece(4096, 'x');
    qint64 left = 100000;
    while (left > 0) {
        const QByteArray part = piece.left(qMin<qint64>(left, piece.size()));
        QVERIFY(reader.feed(part).isEmpty());
        QVERIFY(reader.buffered() <= piece.size());
        left -= part.size();
    }
    QCOMPARE(bodies(reader.feed(frame("{}"))), QList<QByteArray> { "{}" });
}

void TstLspFraming::badHeadersAreDroppedAndReadingGoesOn()
{
    FrameReader reader(1 << 20, 100);
    QCOMPARE(bodies(reader.feed("Content-Type: x\r\n\r\n" + frame("{}"))),
        (QList<QByteArray> { "<2>", "{}" }));
    QCOMPARE(bodies(reader.feed("Content-Length: -5\r\n\r\n" + frame("[]"))),
        (QList<QByteArray> { "<2>", "[]" }));
    // Endless garbage without an empty line is not buffered without end.
    QCOMPARE(bodies(reader.feed(QByteArray(150, 'g'))), QList<QByteArray> { "<2>" });
    QCOMPARE(reader.buffered(), 0);
}

QTEST_GUILESS_MAIN(TstLspFraming)
#include "tst_lspframing.moc"
