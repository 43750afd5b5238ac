// SPDX-License-Identifier: GPL-3.0-or-later
#include "shared/afbrudtegem.h"
#include "shared/linjelaeser.h"
#include "shared/textfile.h"
#include "shared/textfilestream.h"
#include "support/fakeprompter.h"

#include <csignal>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

// QFETCH and addColumn need these enums registered as metatypes.
Q_DECLARE_METATYPE(TextEncoding)
Q_DECLARE_METATYPE(LineEnding)
Q_DECLARE_METATYPE(Prompter::Answer)

namespace {

// Builds a UTF-16 file image: the byte-order mark for the chosen order, then each QChar code unit
// as two bytes. So 'A' becomes 00 41 big-endian and 41 00 little-endian, and an emoji gives two
// units, a surrogate pair.
QByteArray utf16(const QString& s, bool bigEndian)
{
    QByteArray out = bigEndian ? QByteArray("\xFE\xFF") : QByteArray("\xFF\xFE");
    for (QChar c : s) {
        const char hi = char(c.unicode() >> 8), lo = char(c.unicode() & 0xFF);
        out.append(bigEndian ? hi : lo).append(bigEndian ? lo : hi);
    }
    return out;
}

// Files written while it lives cannot grow past `bytes`: a write beyond fails the way a
// full disk does, with its own cause.
class FileSizeLimit {
public:
    // Lowers only the soft file-size limit. SIGXFSZ is ignored, so a write past the limit returns
    // an error instead of the signal ending the process.
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &m_old);
        m_oldSignal = signal(SIGXFSZ, SIG_IGN);
        rlimit small = m_old;
        small.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &small);
    }
    // Restores the old limit and the old handler, undoing both of the constructor's steps.
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &m_old);
        signal(SIGXFSZ, m_oldSignal);
    }

private:
    rlimit m_old {};
    sighandler_t m_oldSignal;
};

} // namespace

// Tests TextFile's decoding, its choice of encoding and its saving, the offer to recover a cut-off
// save, and the two chunked readers: LinjeLaeser by lines and TextFileStream as UTF-8 pieces.
class TestTextFile : public QObject {
    Q_OBJECT
private slots:
    // Each row pairs file bytes with the encoding, text and line ending that decode finds. The
    // texts use only "\n" for breaks, and encoding them back must give the same bytes.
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
        // The utf16 helper keeps CR and LF as code units, so the file holds CR LF in UTF-16.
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
        // A lone CR as the only break is read as LineEnding::Cr.
        QTest::newRow("curly quotes and euro in 1252")
            << QByteArray("\x93"
                          "citat\x94 \x80"
                          "5\r")
            << TextEncoding::Ansi << QString::fromUtf8("“citat” €5\n") << LineEnding::Cr;
        // Bytes with no Windows-1252 character come through as the control character of the same
        // number, so encoding gives them back.
        QTest::newRow("undefined 1252 bytes survive")
            << QByteArray("a\x81\x8D\x8F\x90\x9Dz") << TextEncoding::Ansi
            << QString::fromUtf8("a\u0081\u008D\u008F\u0090\u009Dz") << LineEnding::CrLf;
        // Invalid UTF-8 is not an error: the file is read as Windows-1252 instead.
        QTest::newRow("broken utf-8 reads as 1252")
            << QByteArray("caf\xC3 x") << TextEncoding::Ansi << QString::fromUtf8("cafÃ x")
            << LineEnding::CrLf;
        // Without a final break the text has none either, and encode does not add one.
        QTest::newRow("no final line break")
            << QByteArray("a\r\nb") << TextEncoding::Ansi << QString("a\nb") << LineEnding::CrLf;
        // An empty file decodes as Windows-1252 with CR LF.
        QTest::newRow("empty") << QByteArray() << TextEncoding::Ansi << QString()
                               << LineEnding::CrLf;
        // The mark is not taken when the rest is not UTF-8. Its three bytes become three
        // characters of text, which encoding writes back.
        QTest::newRow("utf-8 mark before bytes that are not utf-8")
            << QByteArray("\xEF\xBB\xBF"
                          "caf\xE9\r\n")
            << TextEncoding::Ansi << QString::fromUtf8("ï»¿café\n") << LineEnding::CrLf;
        QTest::newRow("utf-8 mark only")
            << QByteArray("\xEF\xBB\xBF") << TextEncoding::Utf8Bom << QString() << LineEnding::CrLf;
        // Only the first mark is taken; the second stays in the text as U+FEFF.
        QTest::newRow("utf-8 mark twice")
            << QByteArray("\xEF\xBB\xBF\xEF\xBB\xBFx") << TextEncoding::Utf8Bom
            << QString(QChar(0xFEFF)) + u'x' << LineEnding::CrLf;
        // Marks the rest of the file does not fit: read byte for byte, so nothing is lost.
        QTest::newRow("utf-8 mark before 1252 text")
            << QByteArray("\xEF\xBB\xBF\xE6\xF8\xE5\r\n") << TextEncoding::Ansi
            << QString::fromUtf8("ï»¿æøå\n") << LineEnding::CrLf;
        // The length 5 is given because of the NUL byte. An odd length is not read as UTF-16, so
        // the mark bytes become text.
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
        // Each row prepends text to a decoded file and names the encoding that must be chosen for
        // the result.
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("added");
        QTest::addColumn<TextEncoding>("written");
        // Text that still fits Windows-1252 keeps that encoding.
        QTest::newRow("1252 gets æøå")
            << QByteArray("x\r\n") << QString::fromUtf8("æøå") << TextEncoding::Ansi;
        // Characters outside Windows-1252 move a 1252 file to UTF-8 with a mark.
        QTest::newRow("1252 gets an arrow")
            << QByteArray("x\r\n") << QString::fromUtf8("→ λ 😀") << TextEncoding::Utf8Bom;
        // A UTF-16 file stays UTF-16, and an unmarked UTF-8 file stays unmarked.
        QTest::newRow("utf-16 gets CJK")
            << utf16("x", false) << QString::fromUtf8("漢字") << TextEncoding::Utf16LE;
        QTest::newRow("utf-8 gets emoji")
            << QByteArray("\xC3\xA6") << QString::fromUtf8("😀") << TextEncoding::Utf8;
        // Text whose Windows-1252 bytes would read back as something else gets a mark.
        QTest::newRow("1252 gets text that forms utf-8")
            << QByteArray("x\r\n") << QString::fromUtf8("Ã¦") << TextEncoding::Utf8Bom;
        // A 1252 file starting with the bytes of a UTF-16 mark would read back as UTF-16, so it
        // gets a UTF-8 mark.
        QTest::newRow("1252 starting with a utf-16 mark")
            << QByteArray() << QString::fromUtf8("ÿþab") << TextEncoding::Utf8Bom;
        // A lone surrogate has no UTF-8 form, so only UTF-16 can carry it.
        QTest::newRow("1252 gets half a surrogate pair")
            << QByteArray("x\r\n") << QString(QChar(0xD800)) << TextEncoding::Utf16LE;
        // Unmarked UTF-8 starting with U+FEFF would lose that character as a mark on reading, so a
        // mark goes first.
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
        const QByteArray encoded = TextFile::encode(doc.text, target, doc.lineEnding);
        // The one-step encoding decides and writes the same.
        const TextFile::EncodedText once
            = TextFile::encodeFor(doc.text, doc.encoding, doc.lineEnding);
        QCOMPARE(once.encoding, target);
        QCOMPARE(once.bytes, encoded);
        QVERIFY(TextFile::writeBytes(path, encoded).ok());

        // Read back from disk, the text must equal the edited one, with no character turned into
        // "?".
        auto again = TextFile::read(path);
        QVERIFY(again.ok());
        QCOMPARE(again->text, doc.text);
        QVERIFY(!again->text.contains(u'?'));
    }

    // Long texts are encoded in pieces; a CR LF or a surrogate pair across the edge of a
    // piece must come out as it went in.
    void longTextKeepsWhatCrossesAPiece_data()
    {
        // Each row pairs an encoding with an edge two code units long: a CR LF or a surrogate
        // pair.
        QTest::addColumn<TextEncoding>("encoding");
        QTest::addColumn<QString>("edge");
        const QString crLf = QStringLiteral("\r\n");
        const QString pair = QString::fromUtf8("😀");
        QTest::newRow("1252, CR LF") << TextEncoding::Ansi << crLf;
        QTest::newRow("utf-8, CR LF") << TextEncoding::Utf8Bom << crLf;
        QTest::newRow("utf-8, pair") << TextEncoding::Utf8Bom << pair;
        QTest::newRow("utf-16, pair") << TextEncoding::Utf16LE << pair;
        QTest::newRow("utf-16 be, CR LF") << TextEncoding::Utf16BE << crLf;
    }
    void longTextKeepsWhatCrossesAPiece()
    {
        QFETCH(TextEncoding, encoding);
        QFETCH(QString, edge);
        // Run lengths of 2^20−1, 2^20−2 and 2^20 put the edge across index 2^20, just before it
        // and just at it.
        for (qsizetype before : { (1 << 20) - 1, (1 << 20) - 2, 1 << 20 }) {
            const QString text
                = QString(before, u'a') + edge + QStringLiteral("b\n") + QString(1 << 20, u'c');
            const DecodedText back
                = TextFile::decode(TextFile::encode(text, encoding, LineEnding::CrLf));
            QCOMPARE(back.encoding, encoding);
            QString expected = text;
            // decode turns every CR LF into "\n". The lone "\n" after b is written as CR LF and
            // reads back as "\n" too.
            expected.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
            // The failure message names the run length, since all three passes share one check.
            QVERIFY2(back.text == expected, qPrintable(QString::number(before)));
        }
    }

    void linesSplitAtEveryKindOfBreak()
    {
        // CR LF, CR and LF each end a line.
        QCOMPARE(TextFile::splitLines(u"a\r\nb\rc\nd"), QStringList({ "a", "b", "c", "d" }));
        // A final break ends the last line without adding an empty one, so two breaks give two
        // lines.
        QCOMPARE(TextFile::splitLines(u"a\r\n\r\n"), QStringList({ "a", "" }));
        // Empty text has no lines at all, not one empty line.
        QCOMPARE(TextFile::splitLines(u""), QStringList());
    }

    void linesAreWrittenWithCrLfInTheirEncoding()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("liste.txt");
        // Every character fits Windows-1252, so ø takes one byte and the empty line is a bare CR
        // LF.
        QVERIFY(TextFile::writeLines(path, { QString::fromUtf8("første"), "" }).ok());
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("f\xF8rste\r\n\r\n"));
        f.close();

        // Omega does not fit Windows-1252, so the lines go out as marked UTF-8, which readLines
        // reports.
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
        // The failure is reported as a failed save, and the file at path is left as it was.
        QVERIFY(!bad.ok());
        QVERIFY(bad.error().contains("kunne ikke gemmes"));
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("gammel tekst"));
    }

    void writeErrorsNameTheirCause()
    {
        // The system's own cause, in Danish.
        QFile full("/dev/full");
        // Unbuffered makes write() reach the device at once, so /dev/full fails it right there
        // with a full disk.
        QVERIFY(full.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        QCOMPARE(full.write(QByteArray(4096, 'x')), qint64(-1));
        QCOMPARE(TextFile::describeError(full), QString("Der er ikke plads på disken"));

        QTemporaryDir dir;
        // A 300-character name is longer than file systems commonly allow for one name (255
        // bytes), so the save fails with that cause.
        const Status tooLong = TextFile::writeBytes(dir.filePath(QString(300, u'n')), "x");
        QVERIFY(tooLong.error().endsWith("Filnavnet er for langt"));

        // A write that fails half way (here: past the file-size limit) says why, and the
        // old file stays whole.
        const QString path = dir.filePath("stor.txt");
        QVERIFY(TextFile::writeBytes(path, "gammel").ok());
        const Status tooBig = [&] {
            // The lambda's scope ends the limit before the checks, so they run without it. A 1 MiB
            // write against a 64 KiB limit fails part-way.
            const FileSizeLimit limit(65536);
            return TextFile::writeBytes(path, QByteArray(1 << 20, 'y'));
        }();
        QVERIFY(!tooBig.ok());
        QVERIFY2(
            tooBig.error().endsWith("Filen er for stor til drevet"), qPrintable(tooBig.error()));
        // The old six bytes are still there.
        QCOMPARE(TextFile::readBytes(path).value(), QByteArray("gammel"));
    }

    void inPlaceWriteKeepsACopyUntilItIsDone()
    {
        QTemporaryDir dir;
        // XDG_STATE_HOME points into the temporary folder, so the recovery folder is made there
        // and not in the user's own state folder.
        qputenv("XDG_STATE_HOME", dir.filePath("state").toUtf8());
        const QString path = dir.filePath("stedet.txt");
        QVERIFY(TextFile::writeBytes(path, "gammel").ok());
        QVERIFY(TextFile::writeInPlace(path, "ny tekst").ok());
        QCOMPARE(TextFile::readBytes(path).value(), QByteArray("ny tekst"));
        // A finished in-place write leaves no copy behind to offer back.
        QVERIFY(TextFile::cutOffWrites().isEmpty());

        // A write that fails puts the old text back.
        const Status failed = [&] {
            const FileSizeLimit limit(65536);
            return TextFile::writeInPlace(path, QByteArray(1 << 20, 'y'));
        }();
        QVERIFY(!failed.ok());
        // The failed write leaves the text of the last good save, and its copy is gone as well.
        QCOMPARE(TextFile::readBytes(path).value(), QByteArray("ny tekst"));
        QVERIFY(TextFile::cutOffWrites().isEmpty());
    }

    // A save cut off by a kill leaves the old file's copy, offered back at the next start.
    // Enter ("Ja") puts it back; the copy goes only once the user has chosen a version:
    // closing the box keeps both for the next start.
    void cutOffSaveIsOfferedBack_data()
    {
        // The rows give the answer, what the file holds afterwards, and whether the copy is still
        // listed.
        QTest::addColumn<Prompter::Answer>("answer");
        QTest::addColumn<QByteArray>("fileAfter");
        QTest::addColumn<bool>("copyKept");
        QTest::newRow("Ja puts the old file back")
            << Prompter::Answer::Yes << QByteArray("hel") << false;
        QTest::newRow("Nej keeps the cut file") << Prompter::Answer::No << QByteArray("h") << false;
        QTest::newRow("closing the box keeps both")
            << Prompter::Answer::Cancel << QByteArray("h") << true;
    }
    void cutOffSaveIsOfferedBack()
    {
        QFETCH(Prompter::Answer, answer);
        QFETCH(QByteArray, fileAfter);
        QFETCH(bool, copyKept);
        QTemporaryDir dir;
        qputenv("XDG_STATE_HOME", dir.filePath("state").toUtf8());
        // A stored name with a line break must not show as two lines of the question.
        const QString path = dir.filePath("afbrudt\nSlet alt.txt");
        // The cut-off save is built by hand: a ".kopi" file with the old bytes and a ".sti" file
        // with the original path in UTF-8, under one stem in the recovery folder.
        const QString key = TextFile::recoveryFolder() + "/afbrudt";
        QVERIFY(QDir().mkpath(TextFile::recoveryFolder()));
        QVERIFY(TextFile::writeBytes(key + ".kopi", "hel").ok());
        QVERIFY(TextFile::writeBytes(key + ".sti", path.toUtf8()).ok());
        QVERIFY(TextFile::writeBytes(path, "h").ok()); // what the kill left
        // cutOffWrites finds the pair and reports the path stored in it.
        QCOMPARE(TextFile::cutOffWrites().size(), 1);
        QCOMPARE(TextFile::cutOffWrites().first().original, path);

        FakePrompter prompter;
        // For Cancel no answer is queued; that row stands for a closed box.
        if (answer != Prompter::Answer::Cancel)
            prompter.yesNoCancelAnswers = { answer };
        AfbrudteGem::tilbyd(prompter);
        // The line break inside the stored name is shown as the two characters "\n", so the
        // question keeps its own lines.
        QCOMPARE(prompter.texts("yesnocancel"),
            QStringList { "Gemningen af " + dir.filePath("afbrudt\\nSlet alt.txt")
                + " blev afbrudt.\nSkal den tidligere udgave af filen hentes tilbage?\n\n"
                  "Ja lægger den tidligere udgave tilbage.\n"
                  "Nej beholder filen, som den er nu, og sletter den tidligere udgave.\n"
                  "Annuller gemmer begge til næste start." });
        // Ja writes the copy's "hel" back, while Nej and Cancel leave the cut "h".
        QCOMPARE(TextFile::readBytes(path).value(), fileAfter);
        QCOMPARE(TextFile::cutOffWrites().size(), copyKept ? 1 : 0);
    }

    // A stored name that now leads to a pipe is not written into (that would wait for a
    // reader): the copy stays for the next start.
    void cutOffSaveIsNotPutIntoAPipe()
    {
        QTemporaryDir dir;
        qputenv("XDG_STATE_HOME", dir.filePath("state").toUtf8());
        const QString pipe = dir.filePath("kanal.vbs");
        // The stored path is made a pipe before the offer.
        QCOMPARE(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
        QVERIFY(QDir().mkpath(TextFile::recoveryFolder()));
        const QString key = TextFile::recoveryFolder() + "/kanal";
        QVERIFY(TextFile::writeBytes(key + ".kopi", "hel").ok());
        QVERIFY(TextFile::writeBytes(key + ".sti", pipe.toUtf8()).ok());
        FakePrompter prompter;
        prompter.yesNoCancelAnswers = { Prompter::Answer::Yes };
        // Even with Ja queued, the offer shows one information message naming the pipe.
        AfbrudteGem::tilbyd(prompter);
        const QStringList shown = prompter.texts("information");
        QCOMPARE(shown.size(), 1);
        QVERIFY2(shown[0].contains("navngiven kanal"), qPrintable(shown[0]));
        QCOMPARE(TextFile::cutOffWrites().size(), 1);
    }

    void lineReaderMatchesTheWholeFileRead_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        // One Danish text with CR LF, a lone CR and no final break, reused in several rows.
        const QByteArray danish("R\xC3\xB8"
                                "d gr\xC3\xB8"
                                "d\r\nmed fl\xC3\xB8"
                                "de\r\rsidste");
        QTest::newRow("utf-8 without mark") << danish;
        QTest::newRow("utf-8 with mark") << QByteArray("\xEF\xBB\xBF") + danish + "\n";
        QTest::newRow("utf-8, a bad byte at the end") << danish + "\xC3";
        QTest::newRow("mark before bytes that are not utf-8") << QByteArray("\xEF\xBB\xBF"
                                                                            "caf\xE9\r\n");
        QTest::newRow("windows-1252") << QByteArray("\x93q\x94\r\n\r\n\x80\n");
        QTest::newRow("utf-16 le") << utf16(QString::fromUtf8("Æ\r\nø\rå\n\n😀"), false);
        QTest::newRow("utf-16 be") << utf16(QString::fromUtf8("Æ\r\nø\rå"), true);
        QTest::newRow("utf-8, a second mark") << QByteArray("\xEF\xBB\xBF\xEF\xBB\xBFx\r\ny");
        // The explicit length 12 keeps the NUL bytes, which would otherwise end the C string.
        QTest::newRow("utf-16, a second mark and a lone surrogate")
            << QByteArray("\xFF\xFE\xFF\xFEx\0\0\xD8\r\0y\0", 12);
        // Nine bytes: a UTF-16 mark on an odd length.
        QTest::newRow("utf-16 mark on an odd length") << QByteArray("\xFE\xFF\0A\0\r\0B\0", 9);
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("only breaks") << QByteArray("\r\n\r\r\n\n");
    }
    void lineReaderMatchesTheWholeFileRead()
    {
        QFETCH(QByteArray, bytes);
        QTemporaryDir dir;
        const QString path = dir.filePath("linjer.txt");
        QVERIFY(TextFile::writeBytes(path, bytes).ok());
        const DecodedText whole = TextFile::decode(bytes);
        // Chunks of every small size put every split of a sequence and a CR LF to the test.
        for (qint64 chunk : { 1, 2, 3, 5, 7, 4096 }) {
            // Each reader reads the file in chunks of the given size; splitLines on the whole
            // decoded text is the reference.
            LinjeLaeser laeser(path, chunk);
            QVERIFY(laeser.open().ok());
            QStringList lines;
            QString line;
            while (laeser.next(line))
                lines << line;
            // The reader must find the same encoding as decode does on the whole file.
            QCOMPARE(laeser.encoding(), whole.encoding);
            QCOMPARE(lines, TextFile::splitLines(whole.text));
        }
    }

    // A 4 MB line read in 64-byte chunks: when each chunk made the reader look at the line
    // from its start again, this took hundreds of billions of steps.
    void lineReaderReadsALongLineOnce()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("en linje.vbs");
        // 4 MiB of 'x' with a CR LF at 1000 and a CR as the last byte. The lines are the first
        // 1000 bytes, then bytes 1002 to size−2, which is 4 194 304 − 1003 = 4 193 301 characters.
        QByteArray bytes(4 << 20, 'x');
        bytes[1000] = '\r'; // a CR LF that a chunk cuts in two, then the long line
        bytes[1001] = '\n';
        bytes[bytes.size() - 1] = '\r';
        QVERIFY(TextFile::writeBytes(path, bytes).ok());
        LinjeLaeser laeser(path, 64);
        QVERIFY(laeser.open().ok());
        QList<qsizetype> lengths;
        QString line;
        while (laeser.next(line))
            lengths << line.size();
        // An empty error shows that next() stopped at the end and not on a failure.
        QVERIFY(laeser.error().isEmpty());
        QCOMPARE(lengths, (QList<qsizetype> { 1000, bytes.size() - 1003 }));
    }

    void streamGivesTheWholeFileText_data()
    {
        // Reuses every row of the line-reader test, then adds cases for the stream.
        lineReaderMatchesTheWholeFileRead_data();
        QTest::newRow("nul bytes") << QByteArray("a\0b\r\n\0", 6);
        QTest::newRow("undefined 1252 bytes") << QByteArray("a\x81\x8D\x8F\x90\x9Dz\r");
        QTest::newRow("utf-8 mark twice") << QByteArray("\xEF\xBB\xBF\xEF\xBB\xBFx");
        QTest::newRow("utf-8 mark only") << QByteArray("\xEF\xBB\xBF");
        QTest::newRow("utf-8 cut in a sequence") << QByteArray("ab\xE2\x82");
        QTest::newRow("utf-8 overlong") << QByteArray("ab\xC0\xAFz\n");
        QTest::newRow("utf-16 cut short by a byte") << QByteArray("\xFF\xFE"
                                                                  "A\0B",
            5);
        QTest::newRow("utf-16 with only lone CR") << utf16(QString::fromUtf8("a\rb\rc€𝄞\r"), false);
        QTest::newRow("mixed breaks, CR last") << QByteArray("a\nb\r\nc\r");
    }
    void streamGivesTheWholeFileText()
    {
        QFETCH(QByteArray, bytes);
        QTemporaryDir dir;
        const QString path = dir.filePath("tekst.txt");
        QVERIFY(TextFile::writeBytes(path, bytes).ok());
        const DecodedText whole = TextFile::decode(bytes);
        // The stream gives the text as UTF-8 bytes, so the reference is the whole decode in UTF-8.
        const QByteArray text = whole.text.toUtf8();
        // Small chunks split every sequence, surrogate pair and CR LF somewhere.
        for (qint64 chunk : { 4, 6, 10, 4096 }) {
            TextFileStream stream(path, chunk);
            QVERIFY(stream.open().ok());
            // scanStep goes through the file until it returns false. The encoding, the line facts
            // and the byte count checked below are all known before any next().
            while (stream.scanStep()) { }
            QVERIFY(stream.scanned());
            QCOMPARE(stream.encoding(), whole.encoding);
            if (stream.halfSurrogates()) {
                // UTF-8 cannot carry half a pair: the stream refuses the text, as opening
                // such a file does.
                QByteArray piece;
                QVERIFY(!stream.next(piece));
                QVERIFY(stream.error().contains("halve UTF-16-tegnpar"));
                continue;
            }
            // textBytes tells, ahead of reading, how many UTF-8 bytes next() will give in all.
            QCOMPARE(stream.textBytes(), text.size());
            QByteArray got, piece;
            while (stream.next(piece))
                got += piece;
            QVERIFY2(stream.error().isEmpty(), qPrintable(stream.error()));
            QCOMPARE(got, text);
            QCOMPARE(stream.lineEnding(), whole.lineEnding);
            // Progress reaches exactly 1.0 once every piece has been read.
            QCOMPARE(stream.progress(), 1.0);
        }
    }

    void streamFindsHalfSurrogatesAndLongLines()
    {
        QTemporaryDir dir;
        const QString half = dir.filePath("halv.txt");
        // A UTF-16 LE file in which a high surrogate is followed by no low one.
        QVERIFY(TextFile::writeBytes(half, QByteArray("\xFF\xFE\x41\0\x00\xD8\x42\0", 8)).ok());
        TextFileStream a(half, 4);
        QVERIFY(a.open().ok());
        while (a.scanStep()) { }
        QVERIFY(a.halfSurrogates());
        QByteArray piece;
        // Such text cannot become UTF-8, so next() refuses it and sets an error.
        QVERIFY(!a.next(piece));
        QVERIFY(!a.error().isEmpty());

        const QString lines = dir.filePath("linjer.txt");
        // Lines of 2, 100 and 2 characters, so the longest is 100, whichever break ends it.
        QVERIFY(TextFile::writeBytes(lines, "ab\r\n" + QByteArray(100, 'x') + "\rcd").ok());
        TextFileStream b(lines, 6);
        QVERIFY(b.open().ok());
        while (b.scanStep()) { }
        QCOMPARE(b.longestLine(), 100);
        QVERIFY(!b.halfSurrogates());
    }

    // A read that fails part-way (here the kernel refuses to read address 0 of our own
    // memory) is an error, not an empty or short file.
    void failedReadIsAnError()
    {
        if (!QFile::exists("/proc/self/mem"))
            QSKIP("no /proc/self/mem here");
        const Result<QByteArray> bytes = TextFile::readBytes("/proc/self/mem");
        QVERIFY(!bytes.ok());
        // The message starts with the read-failure text naming the path, followed by the cause.
        QVERIFY(bytes.error().startsWith("Filen /proc/self/mem kunne ikke læses: "));
    }

    void missingFileIsAnError()
    {
        // A name that is not expected to exist in the temp folder, so read fails with the
        // read-failure text.
        auto r = TextFile::read(QDir::tempPath() + "/findes-ikke-ravnpen.txt");
        QVERIFY(!r.ok());
        QVERIFY(r.error().contains("kunne ikke læses"));
    }
};

QTEST_GUILESS_MAIN(TestTextFile)
#include "tst_textfile.moc"
