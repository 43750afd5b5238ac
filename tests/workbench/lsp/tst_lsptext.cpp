// SPDX-License-Identifier: GPL-3.0-or-later
#include "workbench/lsp/lsptext.h"

#include <QRandomGenerator>
#include <QTest>

using namespace Lsp;

class TstLspText : public QObject {
    Q_OBJECT

private slots:
    void offsets_data();
    void offsets();
    void randomRangedEditsEndAsTheWholeText();
};

void TstLspText::offsets_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("line");
    QTest::addColumn<int>("character");
    QTest::addColumn<int>("offset");

    const QString mixed = QStringLiteral("ab\r\ncd\ref\ngh");
    QTest::newRow("first line") << mixed << 0 << 1 << 1;
    QTest::newRow("after CR LF") << mixed << 1 << 0 << 4;
    QTest::newRow("after a lone CR") << mixed << 2 << 1 << 8;
    QTest::newRow("last line") << mixed << 3 << 2 << 12;
    // Out-of-range positions are clamped: a character past the line's end gives the line's end, a
    // line past the last gives the text's end, and negatives give 0.
    QTest::newRow("past a line's end stops at it") << mixed << 0 << 99 << 2;
    QTest::newRow("past the last line is the end") << mixed << 9 << 0 << 12;
    QTest::newRow("negative is the start") << mixed << -1 << -4 << 0;
    // "😀" is two UTF-16 code units, and positions count code units.
    QTest::newRow("after a surrogate pair") << QStringLiteral("x😀y") << 0 << 3 << 3;
    QTest::newRow("æøå are one unit each") << QStringLiteral("æøå\nz") << 1 << 1 << 5;
    QTest::newRow("empty text") << QString() << 2 << 2 << 0;
}

void TstLspText::offsets()
{
    QFETCH(QString, text);
    QFETCH(int, line);
    QFETCH(int, character);
    QFETCH(int, offset);
    QCOMPARE(offsetAt(text, { line, character }), offset);
    // The round trip leaves out clamped inputs, the text's end and offsets sitting on a '\n'. For
    // the rest, positionAt then offsetAt must return the same offset.
    if (line >= 0 && character >= 0 && offset < text.size() && text[offset] != u'\n') {
        const TextPosition back = positionAt(text, offset);
        QCOMPARE(offsetAt(text, back), offset);
    }
}

// A client sends ranged edits made on its own copy; applied here in turn they must leave
// exactly the client's text, whatever the line ends and letters.
void TstLspText::randomRangedEditsEndAsTheWholeText()
{
    // The fixed seed makes every run produce the same 200 rounds of 30 edits.
    QRandomGenerator random(29);
    const QStringList pieces { "a", "Dim x", "\r\n", "\n", "\r", "æøå", "😀", " ", "End Sub" };
    for (int round = 0; round < 200; ++round) {
        QString client;
        QString server;
        for (int edit = 0; edit < 30; ++edit) {
            // Both ends range over 0..size inclusive, and qMin/qMax order them, so empty ranges
            // and appends also occur.
            const qsizetype a = random.bounded(int(client.size()) + 1);
            const qsizetype b = random.bounded(int(client.size()) + 1);
            QString inserted;
            for (int k = random.bounded(4); k > 0; --k)
                inserted += pieces[random.bounded(int(pieces.size()))];
            // Never cut a CR LF pair or a surrogate pair: a real editor has no place there.
            auto fit = [&client](qsizetype at) {
                if (at > 0 && at < client.size()
                    && ((client[at - 1] == u'\r' && client[at] == u'\n')
                        || client[at].isLowSurrogate()))
                    return at - 1;
                return at;
            };
            const qsizetype from = fit(qMin(a, b));
            const qsizetype to = fit(qMax(a, b));
            // The range is taken on the text before the replace, as a client reports it.
            const TextRange range { positionAt(client, from), positionAt(client, to) };
            client.replace(from, to - from, inserted);
            // The server side gets only positions, so any offset mistake shows as a mismatch with
            // the client's text.
            replaceRange(server, range, inserted);
            QCOMPARE(server, client);
        }
    }
}

QTEST_GUILESS_MAIN(TstLspText)
#include "tst_lsptext.moc"
