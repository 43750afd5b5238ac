// SPDX-License-Identifier: GPL-3.0-or-later
#include "fakefilemanagerui.h"
#include "faultyfilesystem.h"
#include "support/fakeplatform.h"
#include "support/fakeprompter.h"
#include "testfiles.h"
#include "workbench/filemanager/thandlinger.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <QTest>
#include <unistd.h>

using namespace TestFiles;

namespace {

// The first line of every failure text that the paste and delete tests expect.
const QString kFailure = QStringLiteral("Der er opstået en fejl.\n");

} // namespace

// Copy, move and delete through the file manager, on real files, with the trash in a data
// home of the test's own and faults put in through the file-system seam.
class TestTHandlingerKopi : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;
    // m_platform is shared by every slot and is not reset in init, so slots that stage trash
    // volumes must clear them again.
    FakePlatform m_platform;
    FakePrompter m_prompter;
    FakeFileManagerUi m_ui;
    std::unique_ptr<RealFileSystem> m_real;
    // The handler only sees m_fs. m_fs hands each call to m_real unless the test has set one of
    // its faults.
    std::unique_ptr<FaultyFileSystem> m_fs;
    std::unique_ptr<THandlinger> m_h;

    QString path(const QString& name) const { return m_dir.filePath(name); }
    int rowOf(const QString& text) const
    {
        for (int r = 0; r < m_h->model()->rowCount(); ++r) {
            if (m_h->model()->item(r).text == text)
                return r;
        }
        return -1;
    }
    // Replaces the selection with the named rows, then calls infoStruktur2 so the handler takes up
    // that selection.
    void select(const QStringList& names)
    {
        m_h->selection()->clear();
        for (const QString& n : names)
            m_h->selection()->select(m_h->model()->index(rowOf(n)), QItemSelectionModel::Select);
        m_h->infoStruktur2();
    }
    // Registers names of folder src and lists dst with nothing selected.
    void registerIn(const QString& src, const QStringList& names, const QString& dst)
    {
        m_h->makeStruktur2(path(src));
        select(names);
        // CopyElementer must register exactly one element per selected name.
        QCOMPARE(m_h->CopyElementer(), int(names.size()));
        m_h->makeStruktur2(path(dst));
        m_h->selection()->clear();
    }
    // Lists what lies in the trash under the data home set in initTestCase.
    QStringList trashed() const
    {
        return QDir(path("data/Trash/files")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    }

private slots:
    // The trash goes under the test's temporary "data" folder, so moves and deletes never reach
    // the user's real trash. This must be set before any handler is made.
    void initTestCase()
    {
        QLocale::setDefault(QLocale(QLocale::Danish, QLocale::Denmark));
        qputenv("XDG_DATA_HOME", m_dir.filePath("data").toUtf8());
    }

    // Removes every entry but keeps the temporary folder itself. This also empties the test trash
    // under "data". "dst" is then made again for each slot.
    void init()
    {
        for (const QString& e :
            QDir(m_dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot))
            QDir(path(e)).removeRecursively();
        m_prompter = FakePrompter();
        m_ui = FakeFileManagerUi();
        m_real = std::make_unique<RealFileSystem>(m_platform);
        m_fs = std::make_unique<FaultyFileSystem>(*m_real);
        m_h = std::make_unique<THandlinger>(m_platform, m_prompter, m_ui, *m_fs);
        QDir().mkpath(path("dst"));
    }

    void copiesThreeFilesAndCanPasteAgain()
    {
        write(path("src/a.txt"), "aaa");
        write(path("src/b.txt"));
        write(path("src/c.txt"));
        registerIn("src", { "a.txt", "b.txt", "c.txt" }, "dst");
        // The paste returns the number of elements it handled. It is confirmed once through the
        // UI, with the caption and destination.
        QCOMPARE(m_h->PasteElementer(false), 3);
        QCOMPARE(read(path("dst/a.txt")), QByteArray("aaa"));
        QCOMPARE(m_ui.confirmations.size(), 1);
        QCOMPARE(m_ui.confirmations[0].caption, QStringLiteral("Kopiering af elementer"));
        QCOMPARE(m_ui.confirmations[0].dest, path("dst"));
        QVERIFY(m_ui.infos().contains(QStringLiteral("Der kopieres 3 filer fra 1 mappe: 5 bytes")));
        // When the paste ends, the progress state is hidden and its overall percent is back at 0.
        QVERIFY(!m_ui.states.last().visible);
        QCOMPARE(m_ui.states.last().allPercent, 0);
        QCOMPARE(m_h->CopyListe2().size(), 3); // a copy keeps the registration
        QVERIFY(QFileInfo::exists(path("src/a.txt")));
    }

    // Both refusals use the same information text, return 0, copy nothing, and never reach the
    // confirmation.
    void pasteRefusals()
    {
        write(path("src/a.txt"));
        QDir().mkpath(path("src/Navn/under"));
        // Files back into their own folder.
        registerIn("src", { "a.txt" }, "src");
        QCOMPARE(m_h->PasteElementer(false), 0);
        // A folder into itself or into its own subfolder.
        m_h->makeStruktur2(path("src"));
        select({ "Navn" });
        m_h->CopyElementer();
        m_h->makeStruktur2(path("src/Navn/under"));
        m_h->selection()->clear();
        QCOMPARE(m_h->PasteElementer(false), 0);
        QCOMPARE(m_prompter.texts("information"),
            QStringList(2, "Kildemappe og destignationsmappe er samme mappe."));
        QVERIFY(!QFileInfo::exists(path("src/Navn/under/Navn")));
        QVERIFY(m_ui.confirmations.isEmpty());
    }

    // Pasting a folder into the folder it came from asks whether to make a copy. A yes makes "Navn
    // (1)" and keeps the source, even though a move was asked for, and the confirmation shows the
    // copy caption.
    void folderIntoItsOwnFolderMakesACopyEvenForAMove()
    {
        write(path("src/Navn/fil.txt"));
        m_h->makeStruktur2(path("src"));
        select({ "Navn" });
        m_h->CopyElementer();
        m_h->selection()->clear();
        m_prompter.yesNoAnswers = { true };
        QCOMPARE(m_h->PasteElementer(true), 1);
        QCOMPARE(m_prompter.texts("yesno"),
            QStringList {
                "Kildemappe er undermappe til destignationsmappen.\nSkal der oprettes en kopi?" });
        QVERIFY(QFileInfo::exists(path("src/Navn (1)/fil.txt")));
        QVERIFY(QFileInfo::exists(path("src/Navn/fil.txt")));
        QCOMPARE(m_ui.confirmations[0].caption, QStringLiteral("Kopiering af elementer"));
    }

    // With OverskrivIngen the UI is asked once, about the existing names only. Those names keep
    // their old content, and new names are still copied, so all five count.
    void existingNames()
    {
        for (const char* n : { "a.txt", "b.txt", "c.txt", "d.txt", "e.txt" })
            write(path("src/") + n, "ny");
        write(path("dst/a.txt"), "gammel");
        write(path("dst/b.txt"), "gammel");
        registerIn("src", { "a.txt", "b.txt", "c.txt", "d.txt", "e.txt" }, "dst");

        m_ui.existingAnswer = ExistingChoice::OverskrivIngen;
        QCOMPARE(m_h->PasteElementer(false), 5);
        QCOMPARE(m_ui.existingAsked.size(), 1);
        QStringList asked = m_ui.existingAsked[0];
        asked.sort();
        QCOMPARE(asked, QStringList({ "a.txt", "b.txt" }));
        QCOMPARE(read(path("dst/a.txt")), QByteArray("gammel"));
        QCOMPARE(read(path("dst/c.txt")), QByteArray("ny"));

        // OpretKopier writes clashing names under the " Kopi (n)" scheme and leaves the old file
        // alone.
        m_ui.existingAnswer = ExistingChoice::OpretKopier;
        m_h->PasteElementer(false);
        QCOMPARE(read(path("dst/a Kopi (1).txt")), QByteArray("ny"));
        QCOMPARE(read(path("dst/a.txt")), QByteArray("gammel"));

        for (const char* n : { "a.txt", "b.txt", "c.txt", "d.txt", "e.txt" })
            write(path("dst/") + n, "gammel");
        // SpoergHverGang asks one yes/no per clashing file and takes the answers in order. The
        // order of the files is not fixed, so the test reads each name back from the second line
        // of its question.
        m_ui.existingAnswer = ExistingChoice::SpoergHverGang;
        m_prompter.yesNoAnswers = { false, true }; // then "Nej" to the rest
        m_h->PasteElementer(false);
        const QStringList questions = m_prompter.texts("yesno");
        QCOMPARE(questions.size(), 5); // all five exist by now; the last three are declined
        QVERIFY(
            questions[0].startsWith("Skal filen\n") && questions[0].endsWith(".txt\noverskrives?"));
        // The second name asked about was overwritten, the first kept.
        const QString second = questions[1].section(u'\n', 1, 1);
        const QString first = questions[0].section(u'\n', 1, 1);
        QCOMPARE(read(path("dst/") + second), QByteArray("ny"));
        QCOMPARE(read(path("dst/") + first), QByteArray("gammel"));
    }

    // A single clashing file gets a plain yes/no question instead of the choice offered for
    // several names.
    void oneExistingFileIsAskedAbout()
    {
        write(path("src/brev.txt"), "ny");
        write(path("dst/brev.txt"), "gammel");
        registerIn("src", { "brev.txt" }, "dst");
        m_prompter.yesNoAnswers = { true };
        QCOMPARE(m_h->PasteElementer(false), 1);
        QVERIFY(m_ui.existingAsked.isEmpty());
        QCOMPARE(read(path("dst/brev.txt")), QByteArray("ny"));
    }

    // The move copies both elements, then sends the sources to the trash and clears both
    // registration lists.
    void moveRemovesSourcesOnlyAfterTheCopy()
    {
        write(path("src/Mappe/a.txt"), "a");
        write(path("src/b.txt"), "b");
        registerIn("src", { "Mappe", "b.txt" }, "dst");
        QCOMPARE(m_h->PasteElementer(true), 2);
        QCOMPARE(m_ui.confirmations[0].caption, QStringLiteral("Flytning af elementer"));
        QCOMPARE(read(path("dst/Mappe/a.txt")), QByteArray("a"));
        QCOMPARE(read(path("dst/b.txt")), QByteArray("b"));
        QVERIFY(!QFileInfo::exists(path("src/Mappe")));
        QVERIFY(!QFileInfo::exists(path("src/b.txt")));
        QCOMPARE(trashed().size(), 2); // the sources went to the recycle bin
        QVERIFY(m_h->CopyListe1().isEmpty() && m_h->CopyListe2().isEmpty());
    }

    // Only the folder question is asked. Declining it leaves "Findes" uncopied and still in the
    // source, while "Ny" is moved. The return value still counts both.
    void declinedFolderIsNeitherCopiedNorRemoved()
    {
        write(path("src/Findes/ny.txt"));
        write(path("src/Ny/a.txt"));
        QDir().mkpath(path("dst/Findes"));
        registerIn("src", { "Findes", "Ny" }, "dst");
        m_prompter.yesNoAnswers = { false };
        QCOMPARE(m_h->PasteElementer(true), 2);
        QCOMPARE(m_prompter.texts("yesno"),
            QStringList { "Mappen eksisterer.\nSkal alle elementer overskrives?" });
        QVERIFY(QFileInfo::exists(path("src/Findes/ny.txt")));
        QVERIFY(!QFileInfo::exists(path("dst/Findes/ny.txt")));
        QVERIFY(QFileInfo::exists(path("dst/Ny/a.txt")));
        QVERIFY(!QFileInfo::exists(path("src/Ny")));
    }

    // A declined file is also kept in the source by a move, and the target keeps its old content.
    void declinedFileIsNotRemovedByAMove()
    {
        write(path("src/brev.txt"), "ny");
        write(path("dst/brev.txt"), "gammel");
        registerIn("src", { "brev.txt" }, "dst");
        m_prompter.yesNoAnswers = { false };
        m_h->PasteElementer(true);
        QCOMPARE(read(path("src/brev.txt")), QByteArray("ny"));
        QCOMPARE(read(path("dst/brev.txt")), QByteArray("gammel"));
    }

    // Every failure part-way stops the move with a message naming the file, keeps every
    // source and leaves no half-written file.
    void failurePartWayKeepsEverySource_data()
    {
        // Each fault name picks one of the FaultyFileSystem settings applied in the test body, and
        // reason is the text the message must contain.
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("reason");
        QTest::newRow("disk full") << "full"
                                   << "der er ikke plads nok på drevet";
        QTest::newRow("vanished") << "vanish"
                                  << "findes ikke længere";
        QTest::newRow("read-only") << "readonly"
                                   << "adgang nægtet";
    }
    void failurePartWayKeepsEverySource()
    {
        QFETCH(QString, fault);
        QFETCH(QString, reason);
        write(path("src/Mappe/a.txt"), "a");
        write(path("src/Mappe/under/stor.bin"), QByteArray(50000, 's'));
        write(path("src/b.txt"), "b");
        registerIn("src", { "Mappe", "b.txt" }, "dst");
        if (fault == "full") {
            // The write of stor.bin fails after 20000 of its 50000 bytes. The partial copy must
            // not be left in dst.
            m_fs->failWriteOf = "stor.bin";
            m_fs->failAtByte = 20000;
        } else if (fault == "vanish") {
            m_fs->vanishName = "stor.bin";
        } else {
            // Writes into this destination folder are refused, so the copy stops inside the moved
            // folder.
            m_fs->readOnlyFolders.insert(path("dst/Mappe/under"));
        }
        // A failure returns -1 and shows one message that names the file and the reason. Nothing
        // goes to the trash, the progress is hidden, and the registration stays.
        QCOMPARE(m_h->PasteElementer(true), -1);
        const QStringList shown = m_prompter.texts("information");
        QCOMPARE(shown.size(), 1);
        QVERIFY2(shown[0].startsWith(kFailure) && shown[0].contains("stor.bin")
                && shown[0].contains(reason)
                && shown[0].endsWith("Ingen kildeelementer er slettet."),
            qPrintable(shown[0]));
        QVERIFY(QFileInfo::exists(path("src/Mappe/a.txt")));
        QVERIFY(QFileInfo::exists(path("src/b.txt")));
        QVERIFY(!QFileInfo::exists(path("dst/Mappe/under/stor.bin")));
        QVERIFY(trashed().isEmpty());
        QVERIFY(!m_ui.states.last().visible);
        QCOMPARE(m_h->CopyListe1().size(), 1); // still registered: the user can try again
    }

    void cancellingStopsBetweenFiles()
    {
        for (int i = 0; i < 6; ++i)
            write(path(QString("src/Mappe/f%1.txt").arg(i)), QByteArray(100, 'a'));
        registerIn("src", { "Mappe" }, "dst");
        // The fake UI reports a cancel after its twelfth progress state. The paste then returns 0
        // with no message.
        m_ui.cancelAfterStates = 12;
        QCOMPARE(m_h->PasteElementer(true), 0);
        QVERIFY(m_prompter.texts("information").isEmpty());
        const QStringList copied = QDir(path("dst/Mappe")).entryList(QDir::Files | QDir::Hidden);
        // Only whole files may be in the copy: each one has all 100 bytes. The six sources all
        // stay.
        QVERIFY(copied.size() < 6);
        for (const QString& n : copied)
            QCOMPARE(read(path("dst/Mappe/" + n)).size(), 100);
        QCOMPARE(QDir(path("src/Mappe")).entryList(QDir::Files).size(), 6);
    }

    void droppedFilesFromSeveralFolders()
    {
        write(path("et/a.txt"), "a");
        write(path("to/b.txt"), "b");
        write(path("to/Mappe/c.txt"), "c");
        m_h->makeStruktur2(path("dst"));
        // Starts an empty registration so that elements from different folders can be added one by
        // one.
        m_h->InitRegister();
        QVERIFY(m_h->RegisterElements(path("et/a.txt")));
        QVERIFY(m_h->RegisterElements(path("to/Mappe")));
        QVERIFY(m_h->RegisterElements(path("to/b.txt")));
        // A path that does not exist is refused and not counted, so the paste handles three
        // elements.
        QVERIFY(!m_h->RegisterElements(path("to/væk.txt")));
        QCOMPARE(m_h->PasteElementer(false), 3);
        QCOMPARE(read(path("dst/a.txt")), QByteArray("a"));
        QCOMPARE(read(path("dst/b.txt")), QByteArray("b"));
        QCOMPARE(read(path("dst/Mappe/c.txt")), QByteArray("c"));
    }

    // The destination shown in the confirmation depends on whether the elements go to the trash or
    // are deleted for good.
    void deletes_data()
    {
        QTest::addColumn<bool>("toTrash");
        QTest::addColumn<QString>("dest");
        QTest::newRow("recycle bin") << true << "Papirkurv";
        QTest::newRow("permanently") << false << "Ingen: Elementerne slettes permanent.";
    }
    void deletes()
    {
        QFETCH(bool, toTrash);
        QFETCH(QString, dest);
        write(path("s/M1/a.txt"), "aa");
        write(path("s/M2/b.txt"));
        write(path("s/c.txt"));
        write(path("s/d.txt"));
        write(path("s/e.txt"));
        write(path("s/bliver.txt"));
        m_h->makeStruktur2(path("s"));
        select({ "M1", "M2", "c.txt", "d.txt", "e.txt" });
        // Returns the number of deleted elements, with folders counted as one each, and then
        // relists the folder so only "bliver.txt" is left.
        QCOMPARE(m_h->DeleteElementer(toTrash), 5);
        QCOMPARE(m_ui.confirmations[0].question, QStringLiteral("Skal valgte elementer Slettes?"));
        QCOMPARE(m_ui.confirmations[0].dest, dest);
        QVERIFY(m_ui.infos().contains(QStringLiteral("Der slettes 5 elementer: 6 bytes")));
        QCOMPARE(QDir(path("s")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
            QStringList { "bliver.txt" });
        QCOMPARE(trashed().size(), toTrash ? 5 : 0);
        QCOMPARE(m_h->model()->rowCount(), 1);
    }

    void deleteFailureIsNamed()
    {
        write(path("s/a.txt"));
        write(path("s/b.txt"));
        m_h->makeStruktur2(path("s"));
        select({ "a.txt", "b.txt" });
        // The trash refuses b.txt. The delete returns -1, names b.txt in its message, and leaves
        // that file in place.
        m_fs->refuseTrash.insert(path("s/b.txt"));
        QCOMPARE(m_h->DeleteElementer(true), -1);
        QVERIFY(m_prompter.texts("information").first().contains("b.txt"));
        QVERIFY(QFileInfo::exists(path("s/b.txt")));
        m_h->selection()->clear();
        // An empty selection returns 0 with its own message.
        QCOMPARE(m_h->DeleteElementer(true), 0);
        QCOMPARE(m_prompter.texts("information").last(),
            QStringLiteral("Der er ikke valgt elementer til sletning."));
    }

    // A move stops when a source will not go to the trash; the copies are whole by then, so
    // the message says which sources are gone and which are still there.
    void aMoveStoppedInItsTrashStepSaysWhatMoved_data()
    {
        // refused is the source the trash will not take, split is the expected end of the message,
        // and stillRegistered holds the names CopyListe2 must still hold.
        QTest::addColumn<QString>("refused");
        QTest::addColumn<QString>("split");
        QTest::addColumn<QStringList>("stillRegistered");
        QTest::newRow("first") << "a.txt"
                               << "Intet er flyttet.\nKopieret, men ikke slettet i kildemappen: "
                                  "a.txt, b.txt, c.txt."
                               << QStringList { "a.txt", "b.txt", "c.txt" };
        QTest::newRow("second") << "b.txt"
                                << "Flyttet: a.txt.\nKopieret, men ikke slettet i kildemappen: "
                                   "b.txt, c.txt."
                                << QStringList { "b.txt", "c.txt" };
    }
    // The copies are made first, and the sources are then trashed in the order a, b, c. A refusal
    // at a leaves every source in place, while a refusal at b means a has already gone. Names
    // whose source is still there stay registered.
    void aMoveStoppedInItsTrashStepSaysWhatMoved()
    {
        QFETCH(QString, refused);
        QFETCH(QString, split);
        QFETCH(QStringList, stillRegistered);
        for (const char* n : { "a.txt", "b.txt", "c.txt" })
            write(path(QString("src/") + n));
        QDir().mkpath(path("dst"));
        registerIn("src", { "a.txt", "b.txt", "c.txt" }, "dst");
        m_fs->refuseTrash.insert(path("src/" + refused));
        QCOMPARE(m_h->PasteElementer(true), -1);
        const QStringList shown = m_prompter.texts("information");
        QCOMPARE(shown.size(), 1);
        QVERIFY2(shown[0].startsWith(kFailure) && shown[0].contains(refused)
                && shown[0].endsWith(split) && !shown[0].contains("Ingen kildeelementer"),
            qPrintable(shown[0]));
        for (const char* n : { "a.txt", "b.txt", "c.txt" })
            QVERIFY(QFileInfo::exists(path(QString("dst/") + n)));
        QCOMPARE(QFileInfo::exists(path("src/a.txt")), refused == "a.txt");
        QVERIFY(QFileInfo::exists(path("src/b.txt")));
        QCOMPARE(m_h->CopyListe2(), stillRegistered);
    }

    void emptiesTheRecycleBinAfterTheQuestion()
    {
        write(path("s/a.txt"));
        // sletFil with true sends the file to the trash under the test's data home.
        QVERIFY(m_h->sletFil(path("s/a.txt"), true));
        QCOMPARE(trashed().size(), 1);
        // What was deleted on another volume lies in that volume's own trash.
        const QString usbTrash = path("usb/.Trash-" + QString::number(getuid()));
        write(usbTrash + "/files/b.txt");
        m_platform.trashVolumes = { path("usb") };
        m_prompter.yesNoAnswers = { false, true }; // then "Nej" to the rest
        // The first answer declines, so nothing is removed and 1 is returned. The second call is
        // confirmed, returns 0, and empties both the home trash and the staged volume's trash.
        QCOMPARE(m_h->EmptyRecycleBin(true, "/"), 1);
        QCOMPARE(trashed().size(), 1);
        QVERIFY(QFile::exists(usbTrash + "/files/b.txt"));
        QCOMPARE(m_h->EmptyRecycleBin(true, "/"), 0);
        QVERIFY(trashed().isEmpty());
        QVERIFY(QDir(usbTrash + "/files").isEmpty());
        // m_platform outlives this slot, so the staged trash volume is removed for the slots after
        // it.
        m_platform.trashVolumes.clear();
    }

    void aTrashThatCannotBeEmptiedIsReported()
    {
        // Root ignores the permission bits this test depends on.
        if (geteuid() == 0)
            QSKIP("root may remove anything; run as an ordinary user");
        write(path("s/a.txt"));
        QVERIFY(m_h->sletFil(path("s/a.txt"), true));
        const QString files = path("data/Trash/files");
        // Without write permission on "files", its entries cannot be removed, so emptying the
        // trash returns -1.
        QVERIFY(QFile::setPermissions(files, QFile::ReadOwner | QFile::ExeOwner));
        m_prompter.yesNoAnswers = { true };
        QCOMPARE(m_h->EmptyRecycleBin(true, "/"), -1);
        // Write permission is restored before the comparison, so a failing check does not leave a
        // folder that init cannot remove.
        QFile::setPermissions(files, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QCOMPARE(m_prompter.texts("information"),
            QStringList { "Papirkurven kunne ikke tømmes helt.\nNogle elementer kunne ikke "
                          "slettes." });
    }
};

QTEST_GUILESS_MAIN(TestTHandlingerKopi)
#include "tst_thandlingerkopi.moc"
