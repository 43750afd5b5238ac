// SPDX-License-Identifier: GPL-3.0-or-later
#include "fakefilemanagerui.h"
#include "support/fakeplatform.h"
#include "support/fakeprompter.h"
#include "testfiles.h"
#include "workbench/filemanager/fileinfo.h"
#include "workbench/filemanager/thandlinger.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLocale>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace TestFiles;

namespace {

// A platform whose volumes and special folders the test stages.
class StagedPlatform : public FakePlatform {
public:
    // The volumes() override returns these volumes in the order the test stages them.
    QList<Volume> staged;
    QHash<int, QString> folders;
    QList<Volume> volumes() const override { return staged; }
    // Returns the first staged volume whose root is a plain string prefix of the path, so staging
    // order decides the match. A default Volume is returned when no root matches.
    Volume volumeOf(const QString& path) const override
    {
        for (const Volume& v : staged) {
            if (path.startsWith(v.root))
                return v;
        }
        return {};
    }
    // Folders are keyed by the enum's integer value. A folder the test has not staged comes back
    // as an empty string.
    QString specialFolder(SpecialFolder which) const override { return folders.value(int(which)); }
};

} // namespace

// Listing, opening, renaming, selection, drives and properties of the file manager.
class TestTHandlinger : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;
    // m_platform is not reset in init, so whatever one slot stages stays for the slots after it.
    StagedPlatform m_platform;
    FakePrompter m_prompter;
    FakeFileManagerUi m_ui;
    std::unique_ptr<RealFileSystem> m_fs;
    // The handler is built on references to the platform, prompter, UI and file system, so m_fs
    // must exist before m_h is made.
    std::unique_ptr<THandlinger> m_h;

    QString path(const QString& name) const { return m_dir.filePath(name); }
    // Collects the shown text of every model row, in display order.
    QStringList texts() const
    {
        QStringList out;
        for (int r = 0; r < m_h->model()->rowCount(); ++r)
            out.append(m_h->model()->item(r).text);
        return out;
    }
    // Returns -1 when no row shows the text, which gives an invalid model index in select.
    int rowOf(const QString& text) const { return int(texts().indexOf(text)); }
    // ClearAndSelect leaves exactly one row selected and current. The handler does not act on it
    // until infoStruktur2 or another call reads the selection.
    void select(const QString& text)
    {
        m_h->selection()->setCurrentIndex(
            m_h->model()->index(rowOf(text)), QItemSelectionModel::ClearAndSelect);
    }

private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::Danish, QLocale::Denmark)); }

    // Each slot starts from an empty temporary folder, fresh fakes, and a new file system and
    // handler, so no listing or registration carries over.
    void init()
    {
        QDir(m_dir.path()).removeRecursively();
        QDir().mkpath(m_dir.path());
        m_prompter = FakePrompter();
        m_ui = FakeFileManagerUi();
        m_fs = std::make_unique<RealFileSystem>(m_platform);
        m_h = std::make_unique<THandlinger>(m_platform, m_prompter, m_ui, *m_fs);
    }

    void listsFoldersFirstAndHidesDotNames()
    {
        write(path("l/b.txt"));
        write(path("l/.skjult.txt"));
        write(path("l/under/x.txt"));
        QDir().mkpath(path("l/.skjultmappe"));
        QDir().mkpath(path("l/Andet"));
        write(path("l/BILLEDE.JPG"));
        write(path("l/a10.txt"));
        write(path("l/A2.txt"));
        // The spy counts how many times the handler emits onDirectoryChange. The third argument
        // carries the folder that was listed.
        QSignalSpy changed(m_h.get(), &THandlinger::onDirectoryChange);
        // Names starting with a dot are left out, both files and folders.
        m_h->makeStruktur2(path("l"));
        // Folders, then files, each by name as Windows lists them: case does not count,
        // numbers go by value.
        QCOMPARE(texts(),
            QStringList({ "Andet", "under", "A2.txt", "a10.txt", "b.txt", "BILLEDE.JPG" }));
        // The picture index matches billedIndeks for the same name.
        QCOMPARE(m_h->model()->item(rowOf("BILLEDE.JPG")).picture, 3);
        QCOMPARE(m_h->model()->item(rowOf("b.txt")).rec.filnavn, path("l/b.txt"));
        QCOMPARE(m_h->model()->item(rowOf("b.txt")).rec.mappe, path("l"));
        // A first subfolder is selected, and no file name is taken.
        QCOMPARE(m_h->selectedRow(), 0);
        QCOMPARE(m_h->Filnavn(), QString());
        QCOMPARE(changed.size(), 1);
        QCOMPARE(changed.first().at(2).toString(), path("l"));
    }

    // With no subfolders, listing takes the first file as Filnavn straight away.
    void firstFileIsTakenWhenThereAreNoSubfolders()
    {
        write(path("f/eneste.vbs"));
        m_h->makeStruktur2(path("f"));
        QCOMPARE(m_h->Filnavn(), path("f/eneste.vbs"));
        QDir().mkpath(path("tom/under"));
        m_h->makeStruktur2(path("tom"));
        // Subfolders only: nothing is selected.
        QCOMPARE(m_h->selectedRow(), -1); // subfolders only: nothing selected
        // Listing a folder that does not exist leaves the previous base folder as it was.
        m_h->makeStruktur2(path("findes-ikke"));
        QCOMPARE(m_h->Grundmappe(), path("tom"));
    }

    // infoStruktur2 acts on the current row. A file only sets Filnavn and Bibmappe to its folder,
    // while a folder is entered and listed in place.
    void opensEntriesAndTakesTheSelection()
    {
        write(path("o/under/a.txt"));
        write(path("o/b.txt"));
        m_h->makeStruktur2(path("o"));
        select("b.txt");
        m_h->infoStruktur2();
        QCOMPARE(m_h->Filnavn(), path("o/b.txt"));
        QCOMPARE(m_h->Bibmappe(), path("o"));
        QCOMPARE(m_h->udfoldFilDirectory(), path("o")); // a file is not opened, only named
        select("under");
        m_h->infoStruktur2();
        QCOMPARE(m_h->Bibmappe(), path("o/under"));
        QCOMPARE(m_h->udfoldFilDirectory(), path("o/under"));
        QCOMPARE(texts(), QStringList { "a.txt" });
    }

    // The folder is removed after listing, so the row is stale. Opening it returns an empty
    // string, shows the information text and relists the parent, which now shows only the file.
    void vanishedFolderIsReportedAndTheNearestFolderListed()
    {
        QDir().mkpath(path("v/væk"));
        write(path("v/a.txt"));
        m_h->makeStruktur2(path("v"));
        QDir(path("v/væk")).removeRecursively();
        select("væk");
        QCOMPARE(m_h->udfoldFilDirectory(), QString());
        QCOMPARE(m_prompter.texts("information"),
            QStringList {
                "Mappen eller drevet eksisterer ikke.\nStrukturene vil blive genindlæst." });
        QCOMPARE(texts(), QStringList { "a.txt" });
    }

    // The lambda makes volumes that are all marked ready. Only the fixed root, the removable stick
    // and the CD make it into the menu. The RAM disk, the network volume and the fixed volume
    // whose folder was never created are left out.
    void driveMenuAndChoosingADrive()
    {
        QDir().mkpath(path("usb"));
        QDir().mkpath(path("cd"));
        auto vol = [](QString root, QString label, DriveKind kind) {
            Volume v;
            v.root = root;
            v.label = label;
            v.kind = kind;
            v.ready = true;
            return v;
        };
        m_platform.staged = { vol("/", "", DriveKind::Fixed),
            vol(path("usb"), "Pind", DriveKind::Removable), vol(path("cd"), "", DriveKind::CdRom),
            vol("/dev/shm", "shm", DriveKind::RamDisk), vol("/mnt/net", "net", DriveKind::Network),
            vol(path("væk"), "Væk", DriveKind::Fixed) };
        const QList<DriveMenuEntry> menu = m_h->makeDrevTekstMenu();
        QCOMPARE(menu.size(), 3);
        // An empty label leaves just the space and the root in parentheses. A CD without a label
        // gets "Diskdrev" with no space before the parenthesis.
        QCOMPARE(menu[0].caption, QStringLiteral(" (/)"));
        QCOMPARE(menu[0].picture, 1);
        QCOMPARE(menu[1].caption, "Pind (" + path("usb") + ")");
        QCOMPARE(menu[1].picture, 2);
        QCOMPARE(menu[2].caption, "Diskdrev(" + path("cd") + ")");
        QCOMPARE(menu[2].picture, 12);
        // The caption may carry an '&' accelerator and still selects the stick's folder.
        m_h->drevTekstKlik("&Pind (" + path("usb") + ")");
        QCOMPARE(m_h->Grundmappe(), path("usb"));
        // A caption that does not resolve to an existing folder leaves Grundmappe unchanged.
        m_h->drevTekstKlik("Data (gammel) (" + path("cd") + ")"); // "gammel" + path: no such folder
        QCOMPARE(m_h->Grundmappe(), path("usb"));
    }

    // Each row gives the entry to rename, the name typed and the name expected afterwards. A typed
    // name without an extension keeps the old one, a change of case only is carried out, and a
    // taken name gets the next free counter. A name that would leave the folder is refused, and
    // the old name stays.
    void renames_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QString>("shown");
        QTest::newRow("extension kept") << "brev.txt"
                                        << "notat"
                                        << "notat.txt";
        QTest::newRow("extension given") << "brev.txt"
                                         << "notat.md"
                                         << "notat.md";
        QTest::newRow("letter case") << "brev.txt"
                                     << "Brev.txt"
                                     << "Brev.txt";
        QTest::newRow("taken") << "brev.txt"
                               << "regnskab.txt"
                               << "regnskab (1).txt";
        QTest::newRow("folder taken") << "Gammel"
                                      << "Arkiv"
                                      << "Arkiv (1)";
        QTest::newRow("unchanged") << "brev.txt"
                                   << "brev.txt"
                                   << "brev.txt";
        QTest::newRow("escape refused") << "brev.txt"
                                        << "../ude.txt"
                                        << "brev.txt";
        QTest::newRow("separator refused") << "Gammel"
                                           << "a/b"
                                           << "Gammel";
    }
    // init clears the folder before each row, so every row renames in the same fresh set of files
    // and folders.
    void renames()
    {
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(QString, shown);
        write(path("r/brev.txt"), "brev");
        write(path("r/regnskab.txt"));
        QDir().mkpath(path("r/Gammel"));
        QDir().mkpath(path("r/Arkiv"));
        m_h->makeStruktur2(path("r"));
        select(from);
        // RenameNode returns the name that ends up on disk.
        QCOMPARE(m_h->RenameNode(rowOf(from), from, to, false), shown);
        QVERIFY(QFileInfo::exists(path("r/" + shown)));
        // Makes sure the "../" row wrote nothing into the parent folder.
        QVERIFY(!QFileInfo::exists(m_dir.filePath("ude.txt")));
        if (shown != from)
            QVERIFY(!QFileInfo::exists(path("r/" + from)));
    }

    // NyMappe uses the same first-free counter as unikMappenavn. It asks the UI to edit the new
    // row and selects that row. In a missing parent folder it returns false and shows the
    // information text.
    void newFolderTakesTheFirstFreeNameAndIsEdited()
    {
        QDir().mkpath(path("n/Ny mappe"));
        QDir().mkpath(path("n/Ny mappe (1)"));
        QVERIFY(m_h->NyMappe(path("n")));
        QVERIFY(QFileInfo(path("n/Ny mappe (2)")).isDir());
        QCOMPARE(m_ui.edited, QList<int> { rowOf("Ny mappe (2)") });
        QCOMPARE(m_h->selectedRow(), rowOf("Ny mappe (2)"));
        QVERIFY(!m_h->NyMappe(path("findes-ikke")));
        QCOMPARE(m_prompter.texts("information"),
            QStringList { "Der kunne ikke oprettes en ny mappe.\nDer opstod en fejl." });
    }

    // Listing selects the first file. Mode 3 inverts the selection, so one of three becomes two.
    // Mode 1 selects every row, so inverting again clears them all. With nothing selected, Filnavn
    // is empty, canDoIt is false and editSelected only shows the message.
    void selectAllNoneInvert()
    {
        write(path("s/a.txt"));
        write(path("s/b.txt"));
        write(path("s/c.txt"));
        m_h->makeStruktur2(path("s"));
        QCOMPARE(m_h->selection()->selectedRows().size(), 1);
        m_h->SelectMapperFiler(3);
        QCOMPARE(m_h->selection()->selectedRows().size(), 2);
        m_h->SelectMapperFiler(1);
        QVERIFY(m_h->canCopy());
        m_h->SelectMapperFiler(3); // all selected: inverting clears
        QCOMPARE(m_h->selection()->selectedRows().size(), 0);
        QCOMPARE(m_h->Filnavn(), QString());
        QVERIFY(!m_h->canDoIt());
        m_h->editSelected();
        QCOMPARE(m_prompter.texts("information"),
            QStringList { "Der er ikke valgt element,\nder skal omdøbes." });
    }

    // A file row or row -1 both give the listed folder, while a folder row gives that folder
    // itself.
    void dropTargets()
    {
        write(path("d/under/a.txt"));
        write(path("d/b.txt"));
        m_h->makeStruktur2(path("d"));
        QCOMPARE(m_h->getFocusFilDirectory(rowOf("b.txt")), path("d"));
        QCOMPARE(m_h->getFocusFilDirectory(rowOf("under")), path("d/under"));
        QCOMPARE(m_h->getFocusFilDirectory(-1), path("d"));
    }

    // The folder is looked up through the platform, and a found folder becomes the new base. A
    // folder the platform returns as empty makes the call return false and show the message for
    // that folder kind.
    void specialFolders()
    {
        QDir().mkpath(path("Billeder"));
        m_platform.folders.insert(int(SpecialFolder::Pictures), path("Billeder"));
        QVERIFY(m_h->listSpecialFolder(SpecialFolder::Pictures));
        QCOMPARE(m_h->Grundmappe(), path("Billeder"));
        QVERIFY(!m_h->listSpecialFolder(SpecialFolder::CommonMusic));
        QCOMPARE(m_prompter.texts("information"),
            QStringList { "Kunne ikke finde musikmappen for alle brugere." });
    }

    // Each existing file adds one page to the UI, and the missing file adds none. The size text is
    // the same as sizeTekst, so 1536 bytes gives 1,50 KB. A file with no extension gets the type
    // text "-fil (.)". The location ends with a separator.
    void fileProperties()
    {
        write(path("p/film.MP4"), QByteArray(1536, 'f'));
        write(path("p/tom"), QByteArray());
        m_h->showFileInfo(path("p/film.MP4"));
        m_h->showFileInfo(path("p/tom"));
        m_h->showFileInfo(path("p/væk.txt"));
        QCOMPARE(m_ui.filePages.size(), 2);
        QCOMPARE(m_ui.filePages[0].filtype, QStringLiteral("Videofil: MP4-fil (.mp4)"));
        QCOMPARE(m_ui.filePages[0].stoerrelse, QStringLiteral("1,50 KB (1.536 bytes)"));
        QCOMPARE(m_ui.filePages[0].placering, path("p") + "/");
        QCOMPARE(m_ui.filePages[1].filtype, QStringLiteral("-fil (.)"));
        QCOMPARE(m_ui.filePages[1].stoerrelse, QStringLiteral("0 bytes (0 bytes)"));
        QCOMPARE(m_prompter.texts("information"),
            QStringList { "Der opstod en fejl.\nFilen er muligvist i brug." });
        // An error, and the window no longer shows the file before as this one.
        QCOMPARE(m_prompter.asked.last().caption, QStringLiteral("Fejlinformation"));
        QCOMPARE(m_ui.infoClosed, 1);
        // "Oprettet" is the birth time, or unknown: never the status-change time.
        const QFileInfo info(path("p/film.MP4"));
        // The expected value is worked out at run time, because a file system may not record a
        // birth time.
        QCOMPARE(m_ui.filePages[0].oprettet,
            info.birthTime().isValid()
                ? QLocale().toString(info.birthTime().toLocalTime(), QLocale::ShortFormat)
                : QStringLiteral("Ukendt"));
    }

    // The icons shipped beside the program: one for each common kind and one for programs.
    void shippedIconsCoverTheCommonKinds_data()
    {
        // Extensions are matched regardless of case, as "EXE" shows, and an unknown extension
        // falls back to the unknown icon.
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("icon");
        QTest::newRow("script") << "a.vbs"
                                << "vbs_ikon.ico";
        QTest::newRow("program") << "setup.EXE"
                                 << "exe_ikon.ico";
        QTest::newRow("film") << "a.mp4"
                              << "film_ikon.ico";
        QTest::newRow("music") << "a.mp3"
                               << "musik_ikon.ico";
        QTest::newRow("picture") << "a.png"
                                 << "billeder_ikon.ico";
        QTest::newRow("other") << "a.xyz"
                               << "ukendt_ikon.ico";
    }
    void shippedIconsCoverTheCommonKinds()
    {
        QFETCH(QString, file);
        QFETCH(QString, icon);
        // The icon folder is found through RAVN_SOURCE_DIR, so this test needs that variable set
        // to the source tree.
        const QString ikoner = qEnvironmentVariable("RAVN_SOURCE_DIR") + "/data/ikoner";
        const QString chosen = FileInfo::iconFile(ikoner, "/x/" + file);
        QCOMPARE(QFileInfo(chosen).fileName(), icon);
        QImage image(chosen);
        // Each chosen file must load as an image 32 pixels wide.
        QVERIFY2(!image.isNull() && image.width() == 32, qPrintable(chosen));
    }

    void attributesAreApplied()
    {
        write(path("a/brev.txt"), "x");
        m_h->makeStruktur2(path("a"));
        // The third argument controls hiding, which renames the file with a leading dot. The
        // second controls write permission. Both true gives ".brev.txt" without owner write.
        QVERIFY(m_h->anvendAttributter(path("a/brev.txt"), true, true));
        QVERIFY(QFileInfo::exists(path("a/.brev.txt")));
        QVERIFY(!(QFile::permissions(path("a/.brev.txt")) & QFile::WriteOwner));
        QVERIFY(texts().isEmpty()); // listed again: a hidden file is not shown
        // Both false turns both back: the dot is removed and owner write is restored.
        QVERIFY(m_h->anvendAttributter(path("a/.brev.txt"), false, false));
        QVERIFY(QFile::permissions(path("a/brev.txt")) & QFile::WriteOwner);
        write(path("a/.brev.txt"));
        // Unhidden "brev.txt" cannot be hidden while ".brev.txt" already exists, so the call fails
        // and the error text is shown.
        QVERIFY(!m_h->anvendAttributter(path("a/brev.txt"), false, true)); // name taken
        QCOMPARE(m_prompter.texts("information"), QStringList { "Der opstod en fejl." });
    }

    // The folder pages come in steps. The first page has zero counts, and the last holds the
    // totals: one file, one subfolder, and 1000 bytes shown as 0,98 KB. The location is the parent
    // folder.
    void folderPropertiesCount()
    {
        write(path("m/mappe/fil.txt"), QByteArray(1000, 'a'));
        QDir().mkpath(path("m/mappe/under"));
        m_h->makeStruktur2(path("m"));
        select("mappe");
        m_h->showMappeInfo();
        QVERIFY(m_ui.folderPages.size() >= 2);
        QCOMPARE(m_ui.folderPages.first().indhold, QStringLiteral("0 filer, 0 mapper"));
        QCOMPARE(m_ui.folderPages.last().indhold, QStringLiteral("1 filer, 1 mapper"));
        QCOMPARE(m_ui.folderPages.last().stoerrelse, QStringLiteral("0,98 KB (1.000 bytes)"));
        QCOMPARE(m_ui.folderPages.last().placering, path("m"));
        // With no selection, showMappeInfo only reports that no folder is chosen.
        m_h->selection()->clear();
        m_h->showMappeInfo();
        QCOMPARE(m_prompter.texts("information"), QStringList { "Der er ikke valgt en mappe." });
    }

    // Used space is capacity minus free: 4000 − 1000 = 3000 bytes, which is 3000 / 1024 ≈ 2,93 KB
    // and 3000 / 4000 = 75 %.
    void driveProperties()
    {
        Volume v;
        v.root = m_dir.path();
        v.label = "Data";
        v.kind = DriveKind::Fixed;
        v.fileSystem = "ext4";
        v.capacity = 4000;
        v.free = 1000;
        v.ready = true;
        m_platform.staged = { v };
        m_h->showDriveInfo(m_dir.path());
        // No staged root prefixes this path, so volumeOf returns a default Volume. Its page shows
        // zero capacity, 100 % used and "Ukendt" as the file system.
        m_h->showDriveInfo("/findes/ikke");
        QCOMPARE(m_ui.drivePages.size(), 2);
        const DrivePage& d = m_ui.drivePages[0];
        QCOMPARE(d.disknavn, "Data (" + m_dir.path() + ")");
        QCOMPARE(d.type, QStringLiteral("Lokal disk"));
        QCOMPARE(d.anvendt, QStringLiteral("2,93 KB (3.000 bytes)"));
        QCOMPARE(d.brugtProcent, 75);
        const DrivePage& none = m_ui.drivePages[1];
        QCOMPARE(none.kapacitet, QStringLiteral("0 bytes (0 bytes)"));
        QCOMPARE(none.brugtProcent, 100);
        QCOMPARE(none.filsystem, QStringLiteral("Ukendt"));
    }
};

QTEST_GUILESS_MAIN(TestTHandlinger)
#include "tst_thandlinger.moc"
