#include "shared/textfile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

Q_DECLARE_METATYPE(TextEncoding)
Q_DECLARE_METATYPE(LineEnding)

namespace {

QByteArray utf16(const QString& s, bool bigEndian)
{
    QByteArray out = bigEndian ? QByteArray("\xFE\xFF") : QByteArray("\xFF\xFE");
    for (QChar c : s) {
        const char hi = char(c.unicode() >> 8), lo = char(c.unicode() & 0xFF);
        out.append(bigEndian ? hi : lo).append(bigEndian ? lo : hi);
    }
    return out;
}

} // namespace

class TestTextFile : public QObject {
    Q_OBJECT
private slots:
    void roundTrip_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<TextEncoding>("encoding");
        QTest::addColumn<QString>("text");
        QTest::addColumn<LineEnding>("ending");

        const QString danish = QString::fromUtf8("Rød grød\nmed fløde\n");
        QTest::newRow("utf-8 with mark") << QByteArray("\xEF\xBB\xBFR\xC3\xB8"
                                                       "d gr\xC3\xB8"
                                                       "d\r\nmed fl\xC3\xB8"
                                                       "de\r\n")
                                         << TextEncoding::Utf8Bom << danish << LineEnding::CrLf;
        QTest::newRow("utf-16 le") << utf16(QString::fromUtf8("Rød grød\r\nmed fløde\r\n"), false)
                                   << TextEncoding::Utf16LE << danish << LineEnding::CrLf;
        QTest::newRow("utf-16 be") << utf16(QString::fromUtf8("Rød grød\r\nmed fløde\r\n"), true)
                                   << TextEncoding::Utf16BE << danish << LineEnding::CrLf;
        QTest::newRow("windows-1252 æøå") << QByteArray("R\xF8"
                                                        "d gr\xF8"
                                                        "d\r\nmed fl\xF8"
                                                        "de\r\n")
                                          << TextEncoding::Ansi << danish << LineEnding::CrLf;
        QTest::newRow("utf-8 without mark") << QByteArray("R\xC3\xB8"
                                                          "d gr\xC3\xB8"
                                                          "d\nmed fl\xC3\xB8"
                                                          "de\n")
                                            << TextEncoding::Utf8 << danish << LineEnding::Lf;
        QTest::newRow("curly quotes and euro in 1252")
            << QByteArray("\x93"
                          "citat\x94 \x80"
                          "5\r")
            << TextEncoding::Ansi << QString::fromUtf8("“citat” €5\n") << LineEnding::Cr;
        QTest::newRow("undefined 1252 bytes survive")
            << QByteArray("a\x81\x8D\x8F\x90\x9Dz") << TextEncoding::Ansi
            << QString::fromUtf8("a\u0081\u008D\u008F\u0090\u009Dz") << LineEnding::CrLf;
        QTest::newRow("broken utf-8 reads as 1252")
            << QByteArray("caf\xC3 x") << TextEncoding::Ansi << QString::fromUtf8("cafÃ x")
            << LineEnding::CrLf;
        QTest::newRow("no final line break")
            << QByteArray("a\r\nb") << TextEncoding::Ansi << QString("a\nb") << LineEnding::CrLf;
        QTest::newRow("empty") << QByteArray() << TextEncoding::Ansi << QString()
                               << LineEnding::CrLf;
        QTest::newRow("utf-8 mark only")
            << QByteArray("\xEF\xBB\xBF") << TextEncoding::Utf8Bom << QString() << LineEnding::CrLf;
        QTest::newRow("utf-8 mark twice")
            << QByteArray("\xEF\xBB\xBF\xEF\xBB\xBFx") << TextEncoding::Utf8Bom
            << QString(QChar(0xFEFF)) + u'x' << LineEnding::CrLf;
        // Marks the rest of the file does not fit: read byte for byte, so nothing is lost.
        QTest::newRow("utf-8 mark before 1252 text")
            << QByteArray("\xEF\xBB\xBF\xE6\xF8\xE5\r\n") << TextEncoding::Ansi
            << QString::fromUtf8("ï»¿æøå\n") << LineEnding::CrLf;
        QTest::newRow("utf-16 cut short by a byte") << QByteArray("\xFF\xFE"
                                                                  "A\0B",
            5) << TextEncoding::Ansi << QString::fromUtf8("ÿþA") + QChar(0) + u'B'
                                                    << LineEnding::CrLf;
    }
    void roundTrip()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(TextEncoding, encoding);
        QFETCH(QString, text);
        QFETCH(LineEnding, ending);

        const DecodedText decoded = TextFile::decode(bytes);
        QCOMPARE(decoded.encoding, encoding);
        QCOMPARE(decoded.text, text);
        QCOMPARE(decoded.lineEnding, ending);
        // Written back unchanged, the bytes are the same.
        QCOMPARE(TextFile::encode(decoded.text, decoded.encoding, decoded.lineEnding), bytes);
    }

    void editedTextKeepsEveryCharacter_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("added");
        QTest::addColumn<TextEncoding>("written");
        QTest::newRow("1252 gets æøå")
            << QByteArray("x\r\n") << QString::fromUtf8("æøå") << TextEncoding::Ansi;
        QTest::newRow("1252 gets an arrow")
            << QByteArray("x\r\n") << QString::fromUtf8("→ λ 😀") << TextEncoding::Utf8Bom;
        QTest::newRow("utf-16 gets CJK")
            << utf16("x", false) << QString::fromUtf8("漢字") << TextEncoding::Utf16LE;
        QTest::newRow("utf-8 gets emoji")
            << QByteArray("\xC3\xA6") << QString::fromUtf8("😀") << TextEncoding::Utf8;
        // Text whose Windows-1252 bytes would read back as something else gets a mark.
        QTest::newRow("1252 gets text that forms utf-8")
            << QByteArray("x\r\n") << QString::fromUtf8("Ã¦") << TextEncoding::Utf8Bom;
        QTest::newRow("1252 starting with a utf-16 mark")
            << QByteArray() << QString::fromUtf8("ÿþab") << TextEncoding::Utf8Bom;
        QTest::newRow("1252 gets half a surrogate pair")
            << QByteArray("x\r\n") << QString(QChar(0xD800)) << TextEncoding::Utf16LE;
        QTest::newRow("utf-8 starting with U+FEFF")
            << QByteArray("\xC3\xA6") << QString(QChar(0xFEFF)) << TextEncoding::Utf8Bom;
    }
    void editedTextKeepsEveryCharacter()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, added);
        QFETCH(TextEncoding, written);

        QTemporaryDir dir;
        const QString path = dir.filePath("doc.vbs");
        DecodedText doc = TextFile::decode(bytes);
        doc.text.prepend(added);
        const TextEncoding target = TextFile::encodingFor(doc.text, doc.encoding, doc.lineEnding);
        QCOMPARE(target, written);
        QVERIFY(
            TextFile::writeBytes(path, TextFile::encode(doc.text, target, doc.lineEnding)).ok());

        auto again = TextFile::read(path);
        QVERIFY(again.ok());
        QCOMPARE(again->text, doc.text);
        QVERIFY(!again->text.contains(u'?'));
    }

    void linesSplitAtEveryKindOfBreak()
    {
        QCOMPARE(TextFile::splitLines(u"a\r\nb\rc\nd"), QStringList({ "a", "b", "c", "d" }));
        QCOMPARE(TextFile::splitLines(u"a\r\n\r\n"), QStringList({ "a", "" }));
        QCOMPARE(TextFile::splitLines(u""), QStringList());
    }

    void linesAreWrittenWithCrLfInTheirEncoding()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("liste.txt");
        QVERIFY(TextFile::writeLines(path, { QString::fromUtf8("første"), "" }).ok());
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("f\xF8rste\r\n\r\n"));
        f.close();

        QVERIFY(TextFile::writeLines(path, { QString::fromUtf8("Ωmega") }).ok());
        auto lines = TextFile::readLines(path);
        QVERIFY(lines.ok());
        QCOMPARE(lines->encoding, TextEncoding::Utf8Bom);
        QCOMPARE(lines->lines, QStringList { QString::fromUtf8("Ωmega") });
    }

    void failedWriteKeepsTheOldFile()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("gammel.txt");
        QVERIFY(TextFile::writeBytes(path, "gammel tekst").ok());
        // A path whose folder is a file cannot be written.
        const Status bad = TextFile::writeBytes(path + "/under.txt", "ny");
        QVERIFY(!bad.ok());
        QVERIFY(bad.error().contains("kunne ikke gemmes"));
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("gammel tekst"));
    }

    void missingFileIsAnError()
    {
        auto r = TextFile::read(QDir::tempPath() + "/findes-ikke-ravnpen.txt");
        QVERIFY(!r.ok());
        QVERIFY(r.error().contains("kunne ikke læses"));
    }
};

QTEST_GUILESS_MAIN(TestTextFile)
#include "tst_textfile.moc"
