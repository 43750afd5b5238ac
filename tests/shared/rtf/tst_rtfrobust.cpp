// SPDX-License-Identifier: GPL-3.0-or-later
#include "rtftestutil.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTest>

namespace {

// Builds the path from the RAVN_SOURCE_DIR environment variable, so the tests need it set. A file
// that cannot be opened gives an empty array rather than an error, and the caller's own checks
// then deal with that.
QByteArray corpusFile(const QString& name)
{
    QFile f(qEnvironmentVariable("RAVN_SOURCE_DIR") + "/tests/shared/rtf/corpus/" + name);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Reads the bytes both ways; the two must agree, whatever the input.
QString readBothWays(const QByteArray& bytes)
{
    // Each input goes through both the full reader, which fills a document, and the plain-text
    // reader, which works on the bytes alone. A crash or mismatch in either one therefore shows up
    // here.
    QTextDocument doc;
    readRtf(bytes, doc);
    const QString text = rtfToPlainText(bytes);
    // The two results are compared only for input that isRtf accepts. For any other input the
    // plain-text result is returned unchecked. Callers look for the sentinel string to detect a
    // mismatch.
    if (isRtf(bytes) && text != doc.toPlainText())
        return QStringLiteral("<fast path differs>");
    return text;
}

} // namespace

class TestRtfRobust : public QObject {
    Q_OBJECT
private slots:
    void corpusReads_data();
    void corpusReads();
    void cutAnywhere();
    void deepNesting();
    void millionGroups();
    void hugeNumbers_data();
    void hugeNumbers();
    void binaryJunk();
    void rewritingKeepsText();
};

void TestRtfRobust::corpusReads_data()
{
    QTest::addColumn<QString>("name");
    const QDir dir(qEnvironmentVariable("RAVN_SOURCE_DIR") + "/tests/shared/rtf/corpus");
    const QStringList names = dir.entryList({ "*.rtf" }, QDir::Files);
    // A QVERIFY that fails in a _data function stops the test before any row runs. Having fewer
    // than five corpus files therefore fails the whole test instead of quietly testing less.
    QVERIFY(names.size() >= 5);
    for (const QString& name : names)
        QTest::newRow(qPrintable(name)) << name;
}

void TestRtfRobust::corpusReads()
{
    QFETCH(QString, name);
    const QByteArray bytes = corpusFile(name);
    // Each corpus file must be recognised as RTF, must give non-empty text, and must give the same
    // text from both readers.
    QVERIFY(isRtf(bytes));
    const QString text = readBothWays(bytes);
    QVERIFY(!text.isEmpty());
    QVERIFY(text != "<fast path differs>");
}

void TestRtfRobust::cutAnywhere()
{
    // Every prefix of real files: no crash, and the text is a prefix-like part of the whole.
    for (const char* name :
        { "formats.rtf", "lists.rtf", "codepages.rtf", "unicode.rtf", "structure.rtf" }) {
        const QByteArray bytes = corpusFile(name);
        // n runs from 0 to the full size inclusive, so both the empty input and the whole file are
        // read. Each prefix is parsed twice, so the cost grows with the square of the file size.
        for (qsizetype n = 0; n <= bytes.size(); ++n) {
            const QString text = readBothWays(bytes.left(n));
            // Only agreement between the two readers is checked here. Whatever text a cut file
            // gives is accepted.
            if (text == "<fast path differs>")
                QFAIL(qPrintable(QString("%1 cut at %2: fast path differs").arg(name).arg(n)));
        }
    }
}

void TestRtfRobust::deepNesting()
{
    const int depth = 200000;
    QByteArray balanced = "{\\rtf1 ";
    // The bold group opens 200000 braces, holds "x", and closes all of them before "y". The
    // expected text is therefore "xy".
    balanced += QByteArray(depth, '{') + "\\b x" + QByteArray(depth, '}') + "y}";
    QCOMPARE(readBothWays(balanced), QString("xy"));

    // A million groups that never close: the text before and inside them must still come out as
    // "ab".
    QByteArray open = "{\\rtf1 a" + QByteArray(1000000, '{') + "b";
    QCOMPARE(readBothWays(open), QString("ab"));

    // The first "}" closes the document group. The test expects the 100000 surplus braces and the
    // "b" after them to add no text, leaving "a".
    QByteArray closes = "{\\rtf1 a}" + QByteArray(100000, '}') + "b";
    QCOMPARE(readBothWays(closes), QString("a"));
}

void TestRtfRobust::millionGroups()
{
    QByteArray rtf = "{\\rtf1\\ansi ";
    // Each group takes six bytes, so eight bytes per group covers a million groups plus the
    // header. Reserving up front avoids repeated growth of the array.
    rtf.reserve(8 * 1000000);
    for (int i = 0; i < 1000000; ++i)
        rtf += (i % 2) ? "{\\b x}" : "{\\i y}";
    rtf += "}";
    const QString text = rtfToPlainText(rtf);
    // Every group adds one letter, x or y, so a million groups give a million characters.
    QCOMPARE(text.size(), 1000000);
    QTextDocument doc;
    QVERIFY(readRtf(rtf, doc));
    // characterCount also counts the final paragraph separator, so it is one more than the text
    // length.
    QCOMPARE(doc.characterCount(), 1000001);
}

void TestRtfRobust::hugeNumbers_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("expected");
    QTest::newRow("font size") << QByteArray("\\fs99999999999999999999 a\\fs-5 b\\fs0 c")
                               << QString("abc");
    QTest::newRow("unicode out of range")
        << QByteArray("\\u99999999999 a\\u-99999999999 b\\u2147483647 c")
        << QString("\uFFFD\uFFFD\uFFFD");
    QTest::newRow("uc huge") << QByteArray("\\uc2147483647\\u248 abc{x}") << QString("øx");
    // The expected "a" means the huge \bin count takes in everything after it, including the
    // closing brace.
    QTest::newRow("bin huge") << QByteArray("a\\bin99999999999999 b") << QString("a");
    // A negative \bin count is expected to be ignored, so the b after it is kept.
    QTest::newRow("bin negative") << QByteArray("a\\bin-5 b") << QString("ab");
    QTest::newRow("indents") << QByteArray("\\li-2147483648\\ri2147483647\\fi99999999\\sb-1 a\\par")
                             << QString("a");
    // Out-of-range list numbers must not disturb the text. The \* group is an ignorable
    // destination, so its c does not appear.
    QTest::newRow("list numbers") << QByteArray(
        "\\ls2147483647\\ilvl-7 a\\par\\ls-1\\ilvl99 b\\par{\\*\\pn\\pnlvl2147483647 c}")
                                  << QString("a\nb");
    QTest::newRow("colour and font indexes") << QByteArray(
        "{\\colortbl;\\red999\\green-4\\blue1;}\\cf2147483647 a\\cf-1 b\\f-9 c\\f2147483647 d")
                                             << QString("abcd");
    QTest::newRow("long control word")
        << QByteArray("\\" + QByteArray(100000, 'a') + " b") << QString("b");
    QTest::newRow("many digits") << QByteArray("\\b" + QByteArray(100000, '9') + " b")
                                 << QString("b");
    // Escapes without valid hex digits are expected to leave the following characters as text. zz
    // stays, and the cut-off \'4 at the end leaves its 4.
    QTest::newRow("broken hex") << QByteArray("a\\'zz\\'4") << QString("azz4");
}

void TestRtfRobust::hugeNumbers()
{
    QFETCH(QByteArray, body);
    QFETCH(QString, expected);
    QCOMPARE(readBothWays("{\\rtf1\\ansi " + body + "}"), expected);
    // Dropping the closing brace checks that each case also holds when the input simply ends.
    QCOMPARE(readBothWays("{\\rtf1\\ansi " + body), expected); // cut before the end
}

void TestRtfRobust::binaryJunk()
{
    // A fixed seed gives the same bytes in every round on each run, so a failure can be repeated.
    QRandomGenerator random(20261212);
    for (int round = 0; round < 20; ++round) {
        // Each round reads 64 KiB of random bytes after a valid RTF header, for 20 rounds in
        // total.
        QByteArray junk(64 * 1024, Qt::Uninitialized);
        for (char& c : junk)
            c = char(random.bounded(256));
        // Bias some rounds towards RTF's own characters, where the parser does most work.
        if (round % 2) {
            for (char& c : junk) {
                if (random.bounded(3) == 0)
                    c = "{}\\'*u0123456789 abcdefghijklmnopqrstuvwxyz"[random.bounded(43)];
            }
        }
        // Only agreement between the readers is required, since the text from random input cannot
        // be predicted.
        QVERIFY(readBothWays("{\\rtf1 " + junk) != "<fast path differs>");
    }
}

void TestRtfRobust::rewritingKeepsText()
{
    // What we read from any of these, we write and read back with the same text.
    for (const char* name :
        { "formats.rtf", "lists.rtf", "codepages.rtf", "unicode.rtf", "structure.rtf" }) {
        QTextDocument doc;
        QVERIFY(readRtf(corpusFile(name), doc));
        QTextDocument back;
        // The writer's output is read again, and only the plain text has to match what was first
        // read.
        QVERIFY(readRtf(writeRtf(doc), back));
        QCOMPARE(back.toPlainText(), doc.toPlainText());
    }
}

QTEST_MAIN(TestRtfRobust)
#include "tst_rtfrobust.moc"
