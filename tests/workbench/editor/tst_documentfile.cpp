// SPDX-License-Identifier: GPL-3.0-or-later
#include "workbench/editor/documentfile.h"

#include <algorithm>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Records what loading hands over.
class Recorder : public PlainTextSink {
public:
    // Counts the calls, so a test can check the text was begun exactly once. It also keeps the
    // announced byte count and longest line, to compare them with what actually arrived.
    void beginText(qint64 bytes, qint64 longestLine) override
    {
        ++begun;
        announced = bytes;
        longest = longestLine;
    }
    // Each call adds one piece, so the count shows whether the load was split at all.
    void appendText(QByteArrayView piece) override
    {
        text.append(piece);
        ++pieces;
    }
    // Shares are kept in arrival order, so the test can check that they never go back.
    void progress(double share) override { shares.append(share); }

    int begun = 0;
    qint64 announced = -1;
    qint64 longest = -1;
    QByteArray text;
    int pieces = 0;
    QList<double> shares;
};

// Gives an empty path when not every byte was written. The load then fails on the path instead of
// quietly reading a short file.
QString writeFile(const QTemporaryDir& dir, const QByteArray& bytes)
{
    const QString path = dir.filePath("fil.txt");
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        return {};
    return path;
}

} // namespace

class TestDocumentFile : public QObject {
    Q_OBJECT
private slots:
    // Each of the 400 lines holds three bytes above 127 that are not valid UTF-8, so the file
    // should be judged Ansi. Its CRLF breaks should be detected as well.
    void loadsInPiecesWithProgress()
    {
        QTemporaryDir dir;
        QByteArray bytes;
        for (int i = 0; i < 400; ++i)
            bytes += "linje " + QByteArray::number(i) + " med \xE6\xF8\xE5\r\n";
        const QString path = writeFile(dir, bytes);
        Recorder sink;
        // With 256 as the third argument, the roughly seven kilobytes must arrive in more than ten
        // pieces and report progress more than twenty times.
        const auto load = loadPlainDocument(path, sink, 256);
        QVERIFY2(load.ok(), qPrintable(load.error()));
        QCOMPARE(load->format.encoding, TextEncoding::Ansi);
        QCOMPARE(load->format.lineEnding, LineEnding::CrLf);
        QVERIFY(!load->cutLines);
        QCOMPARE(sink.begun, 1);
        // The expected text is the file read as Latin-1, with CRLF turned into LF, handed over as
        // UTF-8. The announced count must match this converted size, not the file's.
        QCOMPARE(sink.text, QString::fromLatin1(bytes).replace("\r\n", "\n").toUtf8());
        QCOMPARE(sink.announced, sink.text.size());
        QVERIFY(sink.pieces > 10);
        // Progress never goes back, and ends complete.
        QVERIFY(sink.shares.size() > 20);
        QVERIFY(std::is_sorted(sink.shares.begin(), sink.shares.end()));
        QCOMPARE(sink.shares.last(), 1.0);
    }

    // One row is plain ASCII ten bytes over the limit. The other repeats a three-byte UTF-8
    // sequence, a two-byte one and "x" (six bytes a round) until past the limit, so a cut at an
    // arbitrary byte would split a character.
    void overlongLinesAreCutForShowing_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::newRow("ascii") << QByteArray(kMaxLineLength + 10, 'a');
        // Pieces end between characters, never inside one.
        QByteArray utf8;
        while (utf8.size() <= kMaxLineLength)
            utf8 += "\xE2\x82\xAC\xC3\xA6x";
        QTest::newRow("utf-8") << utf8;
    }
    void overlongLinesAreCutForShowing()
    {
        QFETCH(QByteArray, line);
        QTemporaryDir dir;
        const QString path = writeFile(dir, "kort\n" + line + "\nslut\n");
        Recorder sink;
        const auto load = loadPlainDocument(path, sink);
        QVERIFY2(load.ok(), qPrintable(load.error()));
        QVERIFY(load->cutLines);
        // Only a lower bound is checked: the announced size may exceed what is finally handed
        // over.
        QVERIFY(sink.announced >= sink.text.size());
        const QList<QByteArray> shown = sink.text.split('\n');
        for (const QByteArray& piece : shown) {
            // A shown piece may run up to three bytes past kShownLinePiece. Decoding and
            // re-encoding must give the same bytes, which fails if a multi-byte character was
            // split.
            QVERIFY(piece.size() <= kShownLinePiece + 3);
            QVERIFY(QString::fromUtf8(piece).toUtf8() == piece); // whole characters
        }
        QCOMPARE(shown.first(), QByteArray("kort"));
        // The text ends in a newline, so split gives an empty last item. "slut" is therefore
        // second from the end, and everything between it and "kort" is the cut line.
        QCOMPARE(shown.at(shown.size() - 2), QByteArray("slut"));
        // Joined with no separator, the middle pieces give back the original line byte for byte:
        // cutting only adds breaks.
        QCOMPARE(shown.mid(1, shown.size() - 3).join(), line);
        // The whole text of such a file is never given as a document's text.
        QVERIFY(!readPlainDocument(path).ok());
    }

    // Six bytes that open as UTF-16 but end in half a character pair. They must be refused before
    // the sink is begun. The missing-file case reuses the same sink and checks only the message.
    void refusals()
    {
        QTemporaryDir dir;
        const QString half = writeFile(dir, QByteArray("\xFF\xFE\x41\0\x00\xD8", 6));
        Recorder sink;
        const auto load = loadPlainDocument(half, sink);
        QVERIFY(!load.ok());
        QVERIFY2(load.error().contains("halve UTF-16-tegnpar"), qPrintable(load.error()));
        QCOMPARE(sink.begun, 0);

        const auto missing = loadPlainDocument(dir.filePath("findes.ikke"), sink);
        QVERIFY(!missing.ok());
        QVERIFY2(missing.error().contains("kunne ikke læses"), qPrintable(missing.error()));
    }
};

QTEST_GUILESS_MAIN(TestDocumentFile)
#include "tst_documentfile.moc"
