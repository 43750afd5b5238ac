// SPDX-License-Identifier: GPL-3.0-or-later
// Hostile files opened as documents: each opens and, saved unchanged, comes back byte for
// byte (line breaks aside where the file mixes them), or is refused at once (or only shown,
// read-only) with a message naming it, and then nothing can be saved over it by mistake.

#include "mainformfixture.h"
#include "workbench/editor/documentfile.h"

#include <QElapsedTimer>
#include <sys/stat.h>
#include <sys/sysmacros.h>

namespace {

enum class Outcome { Identical, BreaksAsCrLf, Refused, ShownReadOnly };

// Builds 1032 bytes: the 8-byte PNG file signature, then every byte value from 0 to 255 four
// times. The result mixes three kinds of line break: the CR LF inside the signature, a lone LF at
// each value 10, and a lone CR at each value 13 (it is followed by 14, not by LF). It also holds
// NULs and every high byte.
QByteArray everyByte()
{
    QByteArray out("\x89PNG\r\n\x1A\n", 8);
    for (int round = 0; round < 4; ++round) {
        for (int b = 0; b < 256; ++b)
            out.append(char(b));
    }
    return out;
}

// Turns every line break into CR LF. A lone CR, a lone LF and a CR LF pair each give one CR LF, so
// "a\rb\nc\r\nd" becomes "a\r\nb\r\nc\r\nd". Other bytes, NUL included, are copied unchanged.
QByteArray crlfOnly(QByteArray bytes)
{
    QByteArray out;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const char c = bytes[i];
        if (c == '\r' || c == '\n') {
            out.append("\r\n");
            // A CR directly followed by LF is one break, so the LF is skipped rather than giving a
            // second CR LF. The bound check keeps a CR at the very end from reading past the
            // array.
            if (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n')
                ++i;
        } else {
            out.append(c);
        }
    }
    return out;
}

} // namespace

// Registers Outcome with Qt's meta-type system, which it needs before it can be a QTest data
// column and be read back with QFETCH.
Q_DECLARE_METATYPE(Outcome)

class TestHostileDocuments : public QObject {
    Q_OBJECT
private slots:
    void open_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<qint64>("sparseSize"); // > 0: a file of this size without data
        QTest::addColumn<Outcome>("outcome");
        // Adds one data row. sparse keeps its default of 0 for rows whose bytes are written as
        // they stand.
        const auto row = [](const char* tag, const char* name, const QByteArray& bytes,
                             Outcome outcome, qint64 sparse = 0) {
            QTest::newRow(tag) << QString::fromLatin1(name) << bytes << sparse << outcome;
        };
        // The length 10 is given explicitly because the literal holds NULs. Without it, the
        // QByteArray would stop at the first NUL and hold only "a".
        row("NUL bytes", "nul.txt", QByteArray("a\0b\r\nc\0\0\r\n", 10), Outcome::Identical);
        row("lone CR line breaks", "mac.vbs", "en\rto\rtre\r", Outcome::Identical);
        row("undefined Windows-1252 bytes", "cp.txt", "a\x81\x8D\x8F\x90\x9Dz\r\n",
            Outcome::Identical);
        // The first two bytes are the UTF-16 little-endian byte order mark. The explicit length 5
        // keeps the NUL after "A" and leaves one stray byte after the single full unit.
        row("UTF-16 of an odd length", "kort.txt",
            QByteArray("\xFF\xFE"
                       "A\0B",
                5),
            Outcome::Identical);
        // The middle unit is 0xD800 stored little-endian. It is a high surrogate followed by "B"
        // instead of a low surrogate, which this row expects to be refused.
        row("UTF-16 with a lone surrogate", "surrogat.txt",
            QByteArray("\xFF\xFE"
                       "A\0\x00\xD8"
                       "B\0",
                8),
            Outcome::Refused);
        // EF BB BF is the UTF-8 byte order mark, and the bytes after it are not valid UTF-8. The
        // file must still come back unchanged.
        row("UTF-8 mark before Windows-1252", "mark.txt", "\xEF\xBB\xBF\xE6\xF8\xE5\r\n",
            Outcome::Identical);
        // Because everyByte mixes CR LF, lone CR and lone LF, the saved file is expected to equal
        // crlfOnly of the input rather than the input itself.
        row("binary file", "billede.png.txt", everyByte(), Outcome::BreaksAsCrLf);
        // Kept as plain text when the save's question is answered "Nej".
        row("plain text named .rtf", "noter.rtf",
            "bl\xe5\xa0"
            "b\xe6r\n\tx\n",
            Outcome::Identical);
        // The bytes are empty and the file is only resized, so it is one byte over
        // kMaxDocumentBytes without that much data ever being written.
        row("file over the size limit", "stor.log", {}, Outcome::Refused, kMaxDocumentBytes + 1);
        // The resized file holds only zero bytes and no line break. It is therefore a single line,
        // 4096 bytes over kMaxLineLength.
        row("a line over the line limit", "linje.txt", {}, Outcome::ShownReadOnly,
            kMaxLineLength + 4096);
    }
    void open()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(qint64, sparseSize);
        QFETCH(Outcome, outcome);
        MainFormFixture fx;
        fx.makePersonalFolders();
        TMainForm& w = fx.start();
        const QString path = fx.dir.filePath(name);
        MainFormFixture::write(path, bytes);
        // QFile::resize extends the file. The extra length reads as zero bytes.
        if (sparseSize > 0)
            QVERIFY(QFile(path).resize(sparseSize));

        QElapsedTimer clock;
        clock.start();
        w.openWin(path);
        // Any blocking or slow path while reading a hostile file fails here rather than hanging
        // the run.
        QVERIFY2(clock.elapsed() < 10000, "opening took more than ten seconds");
        // A document window is expected in every case, including refused and read-only ones.
        TMDIChild* doc = w.activeDocument();
        QVERIFY(doc);
        const QStringList shown = fx.prompter.texts(QStringLiteral("information"));
        if (outcome == Outcome::Refused || outcome == Outcome::ShownReadOnly) {
            QCOMPARE(shown.size(), 1);
            // A refused file leaves the editor empty, while a read-only one shows its text. So the
            // editor is empty exactly when the outcome is Refused.
            QCOMPARE(doc->Edit()->text().isEmpty(), outcome == Outcome::Refused);
            QVERIFY2(shown[0].contains(path), qPrintable(shown[0]));
            // The window does not hold the file, so it must never save over it.
            QVERIFY(!w.Gem(doc));
            // The file must be unchanged. Sparse rows are compared by size only, so a file over
            // the size limit is never read into memory.
            if (sparseSize > 0)
                QCOMPARE(QFileInfo(path).size(), sparseSize);
            else
                QCOMPARE(MainFormFixture::read(path), bytes);
            return;
        }
        // Opening an accepted file must give no message. On failure, the messages are joined and
        // printed.
        QVERIFY2(shown.isEmpty(), qPrintable(shown.join(u'\n')));
        QCOMPARE(doc->filnavn(), path);
        QVERIFY(!doc->Edit()->isModified());
        // Queues "No" for a yes/no/cancel question the save may ask. For the .rtf row this keeps
        // the file as plain text.
        fx.prompter.yesNoCancelAnswers = { Prompter::Answer::No };
        QVERIFY(w.Gem(doc));
        QCOMPARE(
            MainFormFixture::read(path), outcome == Outcome::Identical ? bytes : crlfOnly(bytes));
    }

    // A name that is no regular file opens at once (a pipe is not waited on), is refused with
    // a message naming it, and is never replaced by a regular file on saving.
    void notAFile_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("named pipe") << "fifo";
        QTest::newRow("device node") << "device";
        QTest::newRow("rich document that is a pipe") << "rtf-fifo";
    }
    void notAFile()
    {
        QFETCH(QString, kind);
        MainFormFixture fx;
        fx.makePersonalFolders();
        TMainForm& w = fx.start();
        // The "rtf-fifo" row gives the pipe an .rtf name, so it goes through the rich-document
        // route instead of the plain one.
        const QString path = fx.dir.filePath(kind == "rtf-fifo" ? "x.rtf" : "x.vbs");
        const QByteArray name = QFile::encodeName(path);
        if (kind == "device") {
            // Creating a character device node needs privilege, so without it this row is skipped
            // instead of failing.
            if (::mknod(name.constData(), S_IFCHR | 0666, makedev(1, 3)) != 0)
                QSKIP("making a device node needs root");
        } else {
            QCOMPARE(::mkfifo(name.constData(), 0600), 0);
        }
        // Returns only the file-type bits of the path. st starts zeroed, so a failed stat yields
        // 0.
        const auto type = [&] {
            struct stat st { };
            ::stat(name.constData(), &st);
            return st.st_mode & S_IFMT;
        };
        // The type recorded before opening. The final check proves the pipe or device was not
        // replaced by a regular file.
        const mode_t before = type();

        QElapsedTimer clock;
        clock.start();
        w.openWin(path);
        // Opening a FIFO for reading blocks until a writer appears, so this time limit catches an
        // open path that waits on the pipe.
        QVERIFY(clock.elapsed() < 10000);
        TMDIChild* doc = w.activeDocument();
        QVERIFY(doc);
        const QStringList shown = fx.prompter.texts(QStringLiteral("information"));
        QCOMPARE(shown.size(), 1);
        QVERIFY2(shown[0].contains(path) && shown[0].contains("ikke en almindelig fil"),
            qPrintable(shown[0]));
        QVERIFY(doc->Edit()->text().isEmpty());
        // Gives the document text so a save has something to write. Gem must still refuse.
        doc->Edit()->setPlainText(QStringLiteral("tekst"));
        QVERIFY(!w.Gem(doc));
        QCOMPARE(type(), before);
    }
};

QTEST_MAIN(TestHostileDocuments)
#include "tst_hostiledocuments.moc"
