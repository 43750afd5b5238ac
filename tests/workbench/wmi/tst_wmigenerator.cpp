// SPDX-License-Identifier: GPL-3.0-or-later
#include "fakewmihost.h"
#include "support/fakeprompter.h"
#include "workbench/wmi/wmigenerator.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Returns true only when the file opens for writing and every byte lands, so a short write fails
// the QVERIFY that wraps each call.
bool skriv(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

} // namespace

// Drives WmiGenerator against a FakeHost and FakePrompter inside one temporary folder; init
// rebuilds the folder, the host and the generator before each test, so no test sees another's
// files, log or prompts.
class TestWmiGenerator : public QObject {
    Q_OBJECT

    QTemporaryDir m_tmp;
    // The program folder holding the three generator scripts.
    QString m_prog;
    // The user's WMI folder, which the host reports and where written scripts land.
    QString m_wmi;
    QString m_liste; // the class list's folder, not made yet
    // Its log is what the tests compare; kode is what openFile returns, and a value of 32 or below
    // also logs an error line.
    FakeHost m_host;
    FakePrompter m_prompter;
    std::unique_ptr<WmiGenerator> m_gen;

    // The list's path lies under m_liste, while every script lies under m_prog.
    WmiStier stier() const
    {
        return { m_prog, m_prog + "/_wmiClasses.wsf", m_liste + "/classes.txt",
            m_prog + "/_udskrivKode.wsf", m_prog + "/_udskrivKodeHTML.wsf" };
    }
    // Makes the list folder first, because init leaves it absent, then writes the list and has the
    // generator load it.
    void indlaes(const QByteArray& classes)
    {
        QVERIFY(QDir().mkpath(m_liste));
        QVERIFY(skriv(m_liste + "/classes.txt", classes));
        m_gen->indlaesClasses();
    }

private slots:
    // Runs before each test and is also called by hand in the first test to start over. Removing
    // the folder first drops the files an earlier test left.
    void init()
    {
        QDir(m_tmp.path()).removeRecursively();
        m_prog = m_tmp.filePath("programfiler");
        m_wmi = m_tmp.filePath("bruger/WMI");
        // A tree apart from both the program and the WMI folders, and not created here.
        m_liste = m_tmp.filePath("state/ravnpen/wmi");
        QVERIFY(QDir().mkpath(m_prog) && QDir().mkpath(m_wmi));
        // The scripts only need to exist; FakeHost logs a start and never runs them.
        for (const char* g : { "_wmiClasses.wsf", "_udskrivKode.wsf", "_udskrivKodeHTML.wsf" })
            QVERIFY(skriv(m_prog + "/" + g, "<job/>"));
        // A fresh host clears the log and vedStart and sets kode back to 42, which counts as a
        // successful start.
        m_host = FakeHost();
        m_host.mappe = m_wmi;
        // The prompter is kept and only its record of questions is emptied.
        m_prompter.asked.clear();
        // Built last, so the generator takes the paths and host just set up.
        m_gen = std::make_unique<WmiGenerator>(stier(), m_host, m_prompter);
    }

    // The list goes to a folder of the user's own, made when missing, and the lister runs
    // there: an installed program's folder is read-only.
    void fetchingDeletesTheOldListAndStartsTheListerInTheListsFolder()
    {
        // Leaves m_prog readable but not writable, so the lister must still be started in m_liste,
        // which is made here.
        QVERIFY(QFile::setPermissions(m_prog, QFile::ReadOwner | QFile::ExeOwner));
        m_gen->hentClasses();
        // The empty brackets mean the lister gets no arguments.
        QCOMPARE(m_host.log, QStringList { "open _wmiClasses.wsf [] in " + m_liste });
        QVERIFY(QFileInfo(m_liste).isDir());

        // Starts over with a list already loaded, to show that a fetch throws it away.
        init();
        indlaes("Win32_BIOS\r\n");
        QVERIFY(!m_gen->klasser().isEmpty());
        QVERIFY(m_gen->kanHente());
        // The fetch clears the loaded classes and deletes the list file before the lister writes a
        // new one.
        m_gen->hentClasses();
        QVERIFY(m_gen->klasser().isEmpty());
        QVERIFY(!QFile::exists(m_liste + "/classes.txt"));
        QCOMPARE(m_host.log, QStringList { "open _wmiClasses.wsf [] in " + m_liste });
        // A second fetch is refused while the first one's list is still to be loaded.
        QVERIFY(!m_gen->kanHente());
        // Loadable once the lister has written its list, and then not again until a fetch.
        QVERIFY(!m_gen->kanIndlaese());
        QVERIFY(skriv(m_liste + "/classes.txt", "Win32_Process\r\n"));
        // Follows the file appearing on disk, with no generator call in between.
        QVERIFY(m_gen->kanIndlaese());
        m_gen->indlaesClasses();
        QVERIFY(!m_gen->kanIndlaese());
    }

    // A list folder that cannot be made is reported, and the lister is not started.
    void aListFolderThatCannotBeMadeIsReported()
    {
        // A plain file stands where a parent of m_liste must be a folder, so that folder cannot be
        // made.
        QVERIFY(skriv(m_tmp.filePath("state"), "en fil, ikke en mappe"));
        m_gen->hentClasses();
        QVERIFY(m_host.log.isEmpty());
        QCOMPARE(m_prompter.asked.size(), 1);
        QCOMPARE(m_prompter.asked[0].text,
            "Listen over WMI classes kan ikke hentes: der kan ikke skrives i mappen " + m_liste
                + ".");
        // The failed attempt leaves fetching possible.
        QVERIFY(m_gen->kanHente());
    }

    void aListerThatCannotStartMayBeTriedAgain()
    {
        // 31 is at or below 32, so FakeHost logs "error 31" and the generator treats the start as
        // failed.
        m_host.kode = 31;
        m_gen->hentClasses();
        QCOMPARE(m_host.log.last(), QStringLiteral("error 31"));
        QVERIFY(m_gen->kanHente());
    }

    void missingListerDoesNothing()
    {
        // Without the lister script nothing reaches the host, and fetching stays enabled.
        QFile::remove(m_prog + "/_wmiClasses.wsf");
        m_gen->hentClasses();
        QVERIFY(m_host.log.isEmpty());
        QVERIFY(m_gen->kanHente());
    }

    void loadingTheList_data()
    {
        QTest::addColumn<QByteArray>("fil");
        QTest::addColumn<QStringList>("klasser");
        // The placeholder is always entry 0, so the class on line n of the file sits at index n.
        const QString v = WmiGenerator::vaelgTekst();
        QTest::newRow("final empty line") << QByteArray("Win32_BIOS\r\nWin32_Process\r\n\r\n")
                                          << QStringList { v, "Win32_BIOS", "Win32_Process" };
        QTest::newRow("no final break") << QByteArray("Win32_BIOS\nWin32_Process")
                                        << QStringList { v, "Win32_BIOS", "Win32_Process" };
        QTest::newRow("empty file") << QByteArray() << QStringList { v };
        // The explicit length of 22 is needed because the data holds zero bytes, where a
        // QByteArray built from a plain char pointer would stop.
        QTest::newRow("utf-16 with mark")
            << QByteArray("\xff\xfeW\0i\0n\0\x33\0\x32\0_\0O\0S\0\r\0\n\0", 22)
            << QStringList { v, "Win32_OS" };
    }
    void loadingTheList()
    {
        QFETCH(QByteArray, fil);
        QFETCH(QStringList, klasser);
        indlaes(fil);
        QCOMPARE(m_gen->klasser(), klasser);
    }

    // A list that cannot be used says so and leaves the box as it was.
    void aListThatCannotBeReadIsReported()
    {
        indlaes("Win32_BIOS\r\n");
        const QStringList foer = m_gen->klasser();
        QFile fil(m_liste + "/classes.txt");
        // Growing the file to 17 MiB makes the generator refuse it as too large.
        QVERIFY(fil.resize(17 * 1024 * 1024)); // sparse: takes no room on the disk
        m_gen->indlaesClasses();
        QCOMPARE(m_gen->klasser(), foer);
        QCOMPARE(m_prompter.asked.size(), 1);
        QVERIFY(m_prompter.asked[0].text.startsWith("Listen over WMI classes "));
        QVERIFY(m_prompter.asked[0].text.contains("er for stor"));
    }

    void writingNeedsAChosenClassAndItsGenerator()
    {
        indlaes("Win32_BIOS\r\n");
        // Index 0 is the placeholder and index 2 lies past the only class, so neither can be
        // written.
        QVERIFY(!m_gen->kanSkrive(0, WmiGenerator::Slags::Script));
        QVERIFY(!m_gen->kanSkrive(0, WmiGenerator::Slags::Html));
        QVERIFY(m_gen->kanSkrive(1, WmiGenerator::Slags::Script));
        QVERIFY(!m_gen->kanSkrive(2, WmiGenerator::Slags::Script));
        // Each kind depends only on its own generator script.
        QFile::remove(m_prog + "/_udskrivKodeHTML.wsf");
        QVERIFY(m_gen->kanSkrive(1, WmiGenerator::Slags::Script));
        QVERIFY(!m_gen->kanSkrive(1, WmiGenerator::Slags::Html));
    }

    void writeDeletesTheOldScriptStartsTheGeneratorAndOpensTheNewOne_data()
    {
        QTest::addColumn<int>("slags");
        QTest::addColumn<QString>("generator");
        // The kind travels as an int column and is cast back to Slags in the test.
        QTest::newRow("plain") << int(WmiGenerator::Slags::Script) << "_udskrivKode.wsf";
        QTest::newRow("html") << int(WmiGenerator::Slags::Html) << "_udskrivKodeHTML.wsf";
    }
    void writeDeletesTheOldScriptStartsTheGeneratorAndOpensTheNewOne()
    {
        QFETCH(int, slags);
        QFETCH(QString, generator);
        indlaes("Win32_BIOS\r\nWin32_Process\r\n");
        // An old script named after the class is already there, to show that it gets deleted.
        const QString vbs = m_wmi + "/Win32_Process.vbs";
        QVERIFY(skriv(vbs, "' gammel"));
        // Runs inside openFile at the moment of the start, so it checks that the deletion came
        // first.
        m_host.vedStart = [&](const QStringList&, const QString&) {
            QVERIFY(!QFile::exists(vbs)); // deleted before the generator ran
        };
        // Short polling keeps the wait well inside QTRY_VERIFY's default limit of five seconds.
        m_gen->setPoll(10, 5000);
        // Index 2 is Win32_Process, one past the placeholder and Win32_BIOS.
        m_gen->skrivScript(2, WmiGenerator::Slags(slags));
        // The folder is shown and the file list refreshed before the start, and the class name is
        // the generator's only argument.
        QCOMPARE(m_host.log,
            QStringList({ "show " + m_wmi, "refresh",
                "open " + generator + " [Win32_Process] in " + m_wmi }));
        QVERIFY(m_gen->venter());
        QCOMPARE(m_gen->vbsFile(), vbs);

        // A tick by hand before the file exists leaves the generator waiting.
        m_gen->wmiTimerTimer();
        QVERIFY(m_gen->venter());
        QVERIFY(skriv(vbs, "' ny"));
        // QTRY_VERIFY processes events while it waits, so the generator's own polling notices the
        // new file.
        QTRY_VERIFY(!m_gen->venter());
        // After the three start entries come the opened document and one more refresh.
        QCOMPARE(m_host.log.mid(3), QStringList({ "document " + vbs, "refresh" }));
        QVERIFY(m_prompter.asked.isEmpty());
    }

    void aGeneratorThatNeverWritesIsGivenUpWithAMessage()
    {
        indlaes("Win32_BIOS\r\n");
        // A smaller second value, so giving up happens within QTRY_VERIFY's wait.
        m_gen->setPoll(10, 50);
        m_gen->skrivScript(1, WmiGenerator::Slags::Script);
        QVERIFY(m_gen->venter());
        QTRY_VERIFY(!m_gen->venter());
        QCOMPARE(m_prompter.asked.size(), 1);
        QVERIFY(m_prompter.asked[0].text.startsWith("Scriptet "
            + QDir::toNativeSeparators(m_wmi + "/Win32_BIOS.vbs")
            + " er ikke blevet skrevet efter 1 sekunder"));
        // A script that never appeared is never opened.
        QVERIFY(!m_host.log.join(u'\n').contains("document"));
    }

    void aFailedStartIsReportedAndNotAwaited()
    {
        indlaes("Win32_BIOS\r\n");
        // 2 counts as a failed start, so the error is logged and nothing is awaited.
        m_host.kode = 2;
        m_gen->skrivScript(1, WmiGenerator::Slags::Html);
        QCOMPARE(m_host.log.last(), QStringLiteral("error 2"));
        QVERIFY(!m_gen->venter());
    }

    void aMissingWmiFolderRunsTheFolderCommand_data()
    {
        QTest::addColumn<QString>("mappe");
        // An empty folder and one that does not exist are both handled by running the folder
        // command and nothing else.
        QTest::newRow("not set") << QString();
        QTest::newRow("gone") << "/findes/ikke/WMI";
    }
    void aMissingWmiFolderRunsTheFolderCommand()
    {
        QFETCH(QString, mappe);
        indlaes("Win32_BIOS\r\n");
        m_host.mappe = mappe;
        m_gen->skrivScript(1, WmiGenerator::Slags::Script);
        QCOMPARE(m_host.log, QStringList { "wmi folder command" });
        QVERIFY(!m_gen->venter());
    }

    void classNamesThatCouldLeaveTheFolderAreRefused()
    {
        indlaes("../../etc/x\r\nWin32_BIOS\r\nC:\\\\x\r\n");
        for (int i : { 1, 3 }) {
            m_gen->skrivScript(i, WmiGenerator::Slags::Script);
            QVERIFY(!m_gen->venter());
        }
        // Neither bad name reaches the host, and each one brings its own prompt.
        QVERIFY(m_host.log.isEmpty());
        QCOMPARE(m_prompter.asked.size(), 2);
        QCOMPARE(m_prompter.asked[0].text,
            QStringLiteral(
                "\"../../etc/x\" er ikke et gyldigt navn på en WMI class. Et navn består "
                "kun af bogstaver, tal og _."));
    }
};

QTEST_GUILESS_MAIN(TestWmiGenerator)
#include "tst_wmigenerator.moc"
