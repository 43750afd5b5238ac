// SPDX-License-Identifier: GPL-3.0-or-later
#include "shared/textfile.h"
#include "shared/widgets/vinduespladsfil.h"
#include "support/fakeprompter.h"
#include "support/ordinaryuser.h"
#include "workbench/find/teksform.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>

class TestTeksForm : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;

    QString fil(const QString& navn) const { return m_dir.filePath(navn); }
    QByteArray laes(const QString& sti)
    {
        QFile f(sti);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }
    static void skriv(QPlainTextEdit* memo, const QString& tekst)
    {
        // As the user types: the modified mark is set.
        memo->selectAll();
        memo->insertPlainText(tekst);
    }

private slots:
    // Reads an element whose two files both exist, edits and saves one memo, then moves on to an
    // element that has no files yet.
    void roundTripOfAnElement()
    {
        FakePrompter p;
        QDir().mkpath(fil("eks"));
        QDir().mkpath(fil("uds"));
        // The description file starts with a UTF-8 byte order mark and ends in CR LF, and the memo
        // must show neither; the printout file has no mark.
        QVERIFY(TextFile::writeBytes(fil("eks/Folder.txt"), "\xEF\xBB\xBFMappen \xC3\xA6\r\n"));
        QVERIFY(TextFile::writeBytes(fil("uds/Folder.txt"), "Set f = x\r\n"));
        TeksForm t(p, fil("beskriv_eks.txt"));
        QVERIFY(!t.isVisible());
        t.visElement("Folder", fil("eks/Folder.txt"), fil("uds/Folder.txt"), true);
        QCOMPARE(t.windowTitle(), QStringLiteral("Aktuelle element: Folder"));
        QCOMPARE(t.eksMemo()->toPlainText(), QStringLiteral("Mappen æ"));
        QCOMPARE(t.udsMemo()->toPlainText(), QStringLiteral("Set f = x"));
        // Nothing has been edited yet, so saving the description is disabled.
        QVERIFY(!t.action("AgemEks")->isEnabled());

        skriv(t.eksMemo(), "Mappen æ\nmed eksempel");
        QVERIFY(t.action("AgemEks")->isEnabled());
        QVERIFY(!t.action("Agem")->isEnabled()); // only one memo changed
        // Only the description memo changed, so only its save action is enabled, and saving it
        // clears that action again.
        QVERIFY(t.gemBeskrivelse());
        // Written back in the encoding it was read in, mark and CR LF included.
        QCOMPARE(laes(fil("eks/Folder.txt")),
            QByteArray("\xEF\xBB\xBFMappen \xC3\xA6\r\nmed eksempel\r\n"));
        QVERIFY(!t.action("AgemEks")->isEnabled());

        // An element without files: both memos empty, the names point at new files.
        skriv(t.udsMemo(), "ændret, ikke gemt");
        // Switching element drops the unsaved printout edit made just before, so the new element's
        // printout memo starts empty.
        t.visElement("File", fil("eks/File.txt"), fil("uds/File.txt"), false);
        QVERIFY(t.udsMemo()->toPlainText().isEmpty());
        skriv(t.eksMemo(), "Ny beskrivelse");
        skriv(t.udsMemo(), "Ny udskrift");
        QVERIFY(t.action("Agem")->isEnabled());
        // Both files are written although neither existed; the names came from visElement.
        QVERIFY(t.gemBegge());
        // Each memo keeps the encoding it last read: UTF-8 with a mark for the description.
        QCOMPARE(laes(fil("eks/File.txt")), QByteArray("\xEF\xBB\xBFNy beskrivelse\r\n"));
        QCOMPARE(laes(fil("uds/File.txt")), QByteArray("Ny udskrift\r\n"));

        // The memo is cleared and disabled, but the form keeps the last description file name.
        t.rydOgDeaktiver();
        QVERIFY(!t.eksMemo()->isEnabled());
        QCOMPARE(t.eksName(), fil("eks/File.txt"));
    }

    void failedSaveKeepsTheEdit()
    {
        FakePrompter p;
        // blokeret is a plain file, so a path that treats it as a folder cannot be written.
        QVERIFY(TextFile::writeBytes(fil("blokeret"), "x"));
        TeksForm t(p, fil("beskriv_eks.txt"));
        t.visElement("X", fil("blokeret/X.txt"), fil("blokeret/Y.txt"), true);
        skriv(t.eksMemo(), "vigtig tekst");
        // The failed save reports once through the prompter and leaves both the text and the
        // modified state, so the user can save again.
        QVERIFY(!t.gemBeskrivelse());
        QCOMPARE(p.texts("information").size(), 1);
        QVERIFY(t.eksMemo()->document()->isModified());
        QCOMPARE(t.eksMemo()->toPlainText(), QStringLiteral("vigtig tekst"));
        QVERIFY(t.action("AgemEks")->isEnabled());
    }

    // The element before is not carried into one whose file cannot be read: that memo is
    // emptied and disabled and names no file, so "Gem" cannot write over it.
    void unreadableFileIsNeverWrittenOver()
    {
        FakePrompter p;
        QTemporaryDir dir;
        QVERIFY(OrdinaryUser::openFolder(dir.path()));
        const QString a = dir.filePath("A.txt");
        const QString b = dir.filePath("B.txt");
        QVERIFY(TextFile::writeBytes(a, "A's tekst\r\n"));
        QVERIFY(TextFile::writeBytes(b, "B's egen tekst\r\n"));
        // B is made unreadable, and its permissions are restored after the block so its bytes can
        // be checked.
        QVERIFY(OrdinaryUser::makeUnreadable(b));
        TeksForm t(p, dir.filePath("beskriv_eks.txt"));
        {
            // The read happens as an ordinary user, to whom the permissions apply; without such a
            // user the test is skipped.
            OrdinaryUser as;
            if (!as.ready())
                QSKIP("no ordinary user to read the file as");
            t.visElement("A", a, dir.filePath("uA.txt"), true);
            // This unsaved edit of A must not follow into B's memo.
            skriv(t.eksMemo(), "A ændret");
            t.visElement("B", b, dir.filePath("uB.txt"), false);
            QVERIFY(t.eksMemo()->toPlainText().isEmpty());
            QVERIFY(!t.eksMemo()->isEnabled());
            QVERIFY(t.eksName().isEmpty());
            QVERIFY(!t.action("AgemEks")->isEnabled());
            QVERIFY(!t.gemBeskrivelse());
            QVERIFY(!t.gemBegge());
            QCOMPARE(p.texts("information"),
                QStringList { QStringLiteral("Filen %1 kunne ikke læses: Adgang nægtet.\nTeksten "
                                             "vises ikke og kan ikke gemmes, før filen kan læses.")
                                  .arg(QDir::toNativeSeparators(b)) });
            // The printout, which could be read, is there to edit as before.
            QVERIFY(t.udsMemo()->isEnabled());
            QCOMPARE(t.udsName(), dir.filePath("uB.txt"));
        }
        // Owner read and write are given back only to confirm that B's content is unchanged.
        QVERIFY(QFile::setPermissions(b, QFile::ReadOwner | QFile::WriteOwner));
        QCOMPARE(laes(b), QByteArray("B's egen tekst\r\n"));
    }

    void settingsFile()
    {
        FakePrompter p;
        const QString opt = fil("beskriv2.txt");
        {
            TeksForm t(p, opt);
            // A form built on a missing settings file still saves one, whose last line is 2.
            QVERIFY(t.plads().save());
        }
        QVERIFY(laes(opt).endsWith("\r\n2\r\n"));
        // The stored width is the third line, 640; with a last line of 1 the form is shown as soon
        // as it is built.
        QVERIFY(TextFile::writeLines(opt, { "10", "20", "640", "480", "1" }));
        TeksForm t(p, opt);
        QVERIFY(t.isVisible());
        QCOMPARE(t.width(), 640);
    }
};

QTEST_MAIN(TestTeksForm)
#include "tst_teksform.moc"
