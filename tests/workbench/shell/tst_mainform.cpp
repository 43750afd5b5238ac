// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainformfixture.h"
#include "shared/settingsfile.h"
#include "support/ordinaryuser.h"
#include "workbench/find/tbmform.h"
#include "workbench/find/tfindform.h"
#include "workbench/shell/filepanel.h"
#include "workbench/shell/filetypes.h"
#include "workbench/shell/tkommandoform.h"
#include "workbench/shell/tmappeform.h"
#include "workbench/shell/topenform.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFileSystemModel>
#include <QGuiApplication>
#include <QLineEdit>
#include <QListView>
#include <QScopeGuard>
#include <QScreen>
#include <QTabBar>

// Start, the personal folders, the command line and the end of the program.
class TestMainForm : public QObject {
    Q_OBJECT
private slots:
    void systemUserWinsOverLine26()
    {
        MainFormFixture fx("anna");
        // 26 lines of "0". Index 11 holds the font name and index 25 the stored user name.
        QStringList lines(26, "0");
        lines[0] = "900";
        lines[1] = "600";
        lines[11] = "Courier New";
        lines[25] = "bo";
        MainFormFixture::write(
            fx.work("options/mainoptions.txt"), lines.join("\r\n").toUtf8() + "\r\n");
        fx.makePersonalFolders("anna");
        TMainForm& w = fx.start();
        // The system's name is used over the stored one.
        QCOMPARE(w.brugernavn, QString("anna"));
        QCOMPARE(w.folders.scriptMappe, fx.work("anna/Scripts"));
        QCOMPARE(w.folders.wmiMappe, fx.work("anna/WMI"));
        QVERIFY(!w.mappeform()->isVisible());
        // Closing writes the settings file, and the test then reads it back.
        w.close();
        const QStringList written
            = QString::fromLatin1(MainFormFixture::read(fx.work("options/mainoptions.txt")))
                  .split("\r\n");
        QCOMPARE(written.size(), 27); // 26 lines, each ended
        // The stored name line now holds the system's name.
        QCOMPARE(written[25], QString("anna"));
    }

    // Line 8 is the file panel's filter; the type list fills the filter box at start, and the
    // stored choice must survive that and be written back.
    void filterChoiceSurvivesTheStart()
    {
        MainFormFixture fx;
        QStringList lines(26, "0");
        lines[0] = "900";
        lines[1] = "600";
        lines[7] = "2";
        lines[11] = "Courier New";
        MainFormFixture::write(
            fx.work("options/mainoptions.txt"), lines.join("\r\n").toUtf8() + "\r\n");
        MainFormFixture::write(fx.work("options/typeliste.txt"),
            "Tekst\r\n*.txt\r\n1\r\nScript\r\n*.vbs\r\n1\r\nSide\r\n*.html\r\n1\r\n");
        fx.makePersonalFolders();
        TMainForm& w = fx.start();
        QCOMPARE(w.filePanel()->filterIndex(), 2);
        w.close();
        const QStringList written
            = QString::fromLatin1(MainFormFixture::read(fx.work("options/mainoptions.txt")))
                  .split("\r\n");
        // value() gives an empty string if the file came back too short, so a short file fails the
        // comparison instead of crashing.
        QCOMPARE(written.value(7), QString("2"));
    }

    // A type whose name has parentheses of its own still filters by its mask.
    void typeNameWithParenthesesStillFilters()
    {
        MainFormFixture fx;
        MainFormFixture::write(fx.work("options/typeliste.txt"),
            "Alle filer\r\n*.*\r\n1\r\nTekst (ANSI)\r\n*.txt;*.log\r\n1\r\n");
        fx.makePersonalFolders();
        TMainForm& w = fx.start();
        FilePanel* panel = w.filePanel();
        // The filter text is the type's name followed by its mask in parentheses.
        QCOMPARE(panel->filters().value(1), QString("Tekst (ANSI) (*.txt;*.log)"));
        panel->setFilterIndex(1);
        auto* files = qobject_cast<QFileSystemModel*>(panel->findChild<QListView*>()->model());
        QVERIFY(files);
        // The model filters by the mask, split at ';', and not by the "(ANSI)" in the name.
        QCOMPARE(files->nameFilters(), QStringList({ "*.txt", "*.log" }));
    }

    void windowPlacesFromFilesFitTheScreen()
    {
        MainFormFixture fx;
        QStringList lines(26, "0");
        // The first four lines all hold the largest 32-bit int.
        for (int i = 0; i < 4; ++i)
            lines[i] = "2147483647";
        MainFormFixture::write(
            fx.work("options/mainoptions.txt"), lines.join("\r\n").toUtf8() + "\r\n");
        // The choose-type form's stored values sit at both ends of the 32-bit range.
        MainFormFixture::write(
            fx.work("options/filtyper.txt"), "-2147483647\r\n2147483647\r\n1\r\n");
        fx.makePersonalFolders();
        TMainForm& w = fx.start();
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        // On the screen, and no larger than it unless the window cannot be made smaller.
        QVERIFY(screen.contains(w.pos()));
        QVERIFY(w.width() <= std::max(screen.width(), w.minimumSizeHint().width()));
        QVERIFY(w.height() <= std::max(screen.height(), w.minimumSizeHint().height()));
        Topenform* form = w.fileTypes().openform();
        form->show();
        // The whole form, not only its corner, must lie on the screen.
        QVERIFY(screen.contains(QRect(form->pos(), form->size())));
        form->hide();
    }

    // The recent lists are written at the end; one that cannot be written says so.
    void recentListsThatCannotBeSavedAreReported_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("recent files") << "reopen.txt";
        QTest::newRow("recent folders") << "reopendir.txt";
        QTest::newRow("last opened") << "fitem.txt";
        QTest::newRow("last opened captions") << "fitemcap.txt";
    }
    void recentListsThatCannotBeSavedAreReported()
    {
        QFETCH(QString, name);
        MainFormFixture fx;
        fx.makePersonalFolders();
        TMainForm& w = fx.start();
        const QString path = fx.work("options/" + name);
        QVERIFY(QDir().mkpath(path)); // a folder where the list should go
        w.close();
        const QStringList said = fx.prompter.texts("information");
        // Exactly one message, naming the file that could not be saved.
        QCOMPARE(said.size(), 1);
        QVERIFY2(
            said[0].contains("kunne ikke gemmes") && said[0].contains(path), qPrintable(said[0]));
    }

    void aBrokenObjectStructureIsReportedAtStart()
    {
        MainFormFixture fx;
        fx.makePersonalFolders();
        // A line indented three tabs under a top-level line, which must be reported with its text.
        MainFormFixture::write(
            fx.work("strukturobjekter/allestrukturer.txt"), "Objekt\r\n\t\t\tFor dyb\r\n");
        MainFormFixture::write(fx.work("strukturobjekter/alledata.txt"), "0a\r\n0b\r\n");
        fx.start();
        const QStringList said = fx.prompter.texts("information");
        // The messages are joined, so the text may appear in any one of them.
        QVERIFY2(said.join('|').contains("For dyb"), qPrintable(said.join('|')));
    }

    void storedNameServesWhenTheSystemGivesNone()
    {
        // The system gives an empty user name. The file below has no final CR LF.
        MainFormFixture fx("");
        QStringList lines(26, "");
        lines[25] = "bo";
        MainFormFixture::write(fx.work("options/mainoptions.txt"), lines.join("\r\n").toUtf8());
        TMainForm& w = fx.start();
        QCOMPARE(w.brugernavn, QString("bo"));
    }

    void missingPersonalFolderShowsBestemMapper()
    {
        MainFormFixture fx("anna");
        fx.makePersonalFolders("anna");
        // Removing one of the three personal folders leaves all three unset and shows the folder
        // window.
        QDir(fx.work("anna/Opgaver")).removeRecursively();
        TMainForm& w = fx.start();
        QVERIFY(w.folders.scriptMappe.isEmpty() && w.folders.opgaveMappe.isEmpty()
            && w.folders.wmiMappe.isEmpty());
        QVERIFY(w.mappeform()->isVisible());
    }

    void bestemMapperCreatesTheFolders()
    {
        MainFormFixture fx("anna");
        // No personal folders are made, so the folder window is shown at start.
        TMainForm& w = fx.start();
        Tmappeform* m = w.mappeform();
        QVERIFY(m->isVisible());
        m->brugerEdit()->setText("");
        m->opretKnapClick();
        QCOMPARE(fx.prompter.texts("information"), QStringList { "Der mangler et brugernavn!" });
        // An empty name gives a message and fills no folder field.
        QVERIFY(m->edit(0)->text().isEmpty());

        m->brugerEdit()->setText("karen");
        m->opretKnapClick();
        // The folder fields are filled by the previous click. OK accepts them and hides the
        // window.
        m->okButtonClick();
        QVERIFY(!m->isVisible());
        QCOMPARE(w.folders.opgaveMappe, fx.work("karen/Opgaver"));
        QVERIFY(QDir(fx.work("karen/WMI")).exists());
    }

    void commandLineOpensKnownTypesAndAsksForOthers()
    {
        MainFormFixture fx;
        fx.makePersonalFolders();
        const QString a = fx.dir.filePath("a.VBS"), b = fx.dir.filePath("b.log");
        MainFormFixture::write(a, "WScript.Echo 1\r\n");
        MainFormFixture::write(b, "log\r\n");
        fx.prompter.yesNoAnswers = { false };
        // The .VBS file matches despite its upper-case extension. The .log file asks whether to
        // open it, and "no" leaves it closed.
        TMainForm& w = fx.start({ a, b });
        QCOMPARE(w.documents()->count(), 1);
        QCOMPARE(w.activeDocument()->filnavn(), a);
        QCOMPARE(fx.prompter.texts("yesno"),
            QStringList { QString::fromUtf8(
                "Filtypen er ukendt.\nEr det en tekstfil, der kan åbnes til redigering?") });

        MainFormFixture fx2;
        fx2.makePersonalFolders();
        fx2.prompter.yesNoAnswers = { true };
        // With "yes", the unknown file opens, and its CR LF reads as LF.
        TMainForm& w2 = fx2.start({ b });
        QCOMPARE(w2.documents()->count(), 1);
        QCOMPARE(w2.activeDocument()->Edit()->text(), QString("log\n"));
    }

    void cancelAtTheSecondOfThreeKeepsTheProgram()
    {
        MainFormFixture fx;
        fx.makePersonalFolders();
        TMainForm& w = fx.start();
        for (int i = 0; i < 3; ++i) {
            w.openWin(QString());
            w.activeDocument()->Edit()->setPlainText(QString("tekst %1").arg(i));
        }
        // The first document is discarded without saving. At the second, Cancel stops the close.
        fx.prompter.yesNoCancelAnswers = { Prompter::Answer::No, Prompter::Answer::Cancel };
        QCloseEvent close;
        QApplication::sendEvent(&w, &close);
        QVERIFY(!close.isAccepted());
        // The discarded document is gone and the other two stay open.
        QCOMPARE(w.documents()->count(), 2);
        QCOMPARE(fx.prompter.texts("yesnocancel").size(), 2);
        QVERIFY(fx.prompter.texts("yesnocancel")[0].startsWith("Skal documentet "));
        // The settings are not written, because the close was cancelled.
        QVERIFY(!QFile::exists(fx.work("options/mainoptions.txt")));
    }

    // A settings or list file that is there but cannot be read is told about once, and
    // program end leaves it as it is instead of writing the defaults that stood in for it.
    void unreadableSettingsAreKept_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("window"); // shown during the run, so its file is written
        QTest::newRow("main window") << "mainoptions.txt"
                                     << "";
        QTest::newRow("find window") << "findoptions.txt"
                                     << "find";
        QTest::newRow("bookmarks") << "bm.txt"
                                   << "bm";
        QTest::newRow("command box") << "kommandoptions.txt"
                                     << "kommando";
        QTest::newRow("document browser") << "opentekstfil.txt"
                                          << "";
        QTest::newRow("descriptions") << "beskriv_eks.txt"
                                      << "";
        QTest::newRow("last opened") << "fitem.txt"
                                     << "";
        QTest::newRow("recent files") << "reopen.txt"
                                      << "";
        QTest::newRow("file types") << "typeliste.txt"
                                    << "";
        QTest::newRow("choose a file type") << "filtyper.txt"
                                            << "filtyper";
    }
    void unreadableSettingsAreKept()
    {
        QFETCH(QString, name);
        QFETCH(QString, window);
        MainFormFixture fx;
        fx.makePersonalFolders();
        const QString path = fx.work("options/" + name);
        fx.write(path, "12\r\n34\r\n");
        // The program runs as an ordinary user so the permission is really enforced. The folder
        // and the work tree are made reachable for that user first.
        QVERIFY(OrdinaryUser::openFolder(fx.dir.path()));
        QVERIFY(OrdinaryUser::handOver(fx.platform.work));
        QVERIFY(OrdinaryUser::makeUnreadable(path));
        // Sends settings-file messages to the prompter. The guard below clears the reporter again
        // even if the test skips or fails.
        SettingsFile::setReporter([&fx](const QString& m) { fx.prompter.information(m); });
        const auto stop = qScopeGuard([] { SettingsFile::setReporter({}); });
        {
            OrdinaryUser as;
            if (!as.ready())
                QSKIP("no ordinary user to run the program as");
            TMainForm& w = fx.start();
            // A window that was shown has its file written at the end, so this checks that an
            // unreadable file is not overwritten.
            if (window == "find")
                w.findChild<Tfindform*>()->show();
            else if (window == "bm")
                w.findChild<TBmForm*>()->show();
            else if (window == "kommando")
                w.findChild<Tkommandoform*>()->show();
            else if (window == "filtyper")
                w.fileTypes().openform()->show();
            w.close();
            // The main window is destroyed while still running as the ordinary user, so any
            // writing done on teardown happens under that user.
            fx.main.reset();
        }
        QStringList said;
        for (const QString& t : fx.prompter.texts("information")) {
            // Only messages naming this file, with native separators, count.
            if (t.contains(QDir::toNativeSeparators(path)))
                said << t;
        }
        QCOMPARE(said.size(), 1);
        QVERIFY2(said[0].contains("kunne ikke læses: Adgang nægtet"), qPrintable(said[0]));
        // Permissions are restored so the test can read the file back.
        QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner));
        QCOMPARE(fx.read(path), QByteArray("12\r\n34\r\n"));
    }

    void settingsWindowsAreWrittenOnlyWhenShown()
    {
        MainFormFixture fx;
        fx.makePersonalFolders();
        TMainForm& w = fx.start();
        QStringList written;
        bool shown = false;
        // The "IfShown" window is written only while its predicate is true. Its writer fails every
        // time.
        w.settingsWindows().add(
            "find", SettingsWindows::When::IfShown, [&] { return shown; },
            [&] {
                written << "find";
                return Status::failure("Filen find kunne ikke gemmes: Disken er fuld");
            });
        // An "Always" window needs no predicate and is written on every GemOpt.
        w.settingsWindows().add("beskriv", SettingsWindows::When::Always, nullptr, [&] {
            written << "beskriv";
            return Status();
        });
        const qsizetype before = fx.prompter.texts("information").size();
        w.GemOpt();
        QCOMPARE(written, QStringList { "beskriv" });
        // The failing writer was not called, so no message appeared.
        QCOMPARE(fx.prompter.texts("information").size(), before);
        shown = true;
        written.clear();
        w.GemOpt();
        // Writers run in the order they were added.
        QCOMPARE(written, QStringList({ "find", "beskriv" }));
        // A settings file that could not be written is said, not passed over.
        QCOMPARE(fx.prompter.texts("information").mid(before),
            QStringList { "Filen find kunne ikke gemmes: Disken er fuld" });
    }

    void newDocumentsTakeTheChosenType()
    {
        MainFormFixture fx;
        fx.makePersonalFolders();
        MainFormFixture::write(fx.work("options/typeliste.txt"),
            "Vbscript\r\n*.vbs\r\n1\r\nAlle filer\r\n*.*\r\n1\r\n");
        TMainForm& w = fx.start();
        w.filtypeBox()->setCurrentText("Alle filer (*.*)");
        w.openWin(QString());
        // With "Alle filer", a new document has no type in its caption and starts in the script
        // folder.
        QCOMPARE(w.activeDocument()->capNavn(), QString("Dokument: 1"));
        QCOMPARE(w.activeDocument()->dirnavn(), fx.work("anna/Scripts"));
        w.filtypeBox()->setCurrentText("Vbscript (*.vbs)");
        w.openWin(QString());
        w.openWin(QString());
        w.openWin(QString());
        // New documents are numbered across all types. The fourth new document is "4", even though
        // it is only the third vbs document.
        QCOMPARE(w.activeDocument()->capNavn(), QString("Vbs dokument: 4"));
        QCOMPARE(w.documentArea()->tabRow()->count(), 4);
    }

    void fileTypeBoxFollowsTheActiveDocument()
    {
        MainFormFixture fx;
        fx.makePersonalFolders();
        MainFormFixture::write(fx.work("options/typeliste.txt"),
            "Vbscript\r\n*.vbs\r\n1\r\nTekst\r\n*.txt\r\n1\r\nAlle filer\r\n*.*\r\n1\r\n");
        MainFormFixture::write(fx.dir.filePath("a.txt"), "a");
        MainFormFixture::write(fx.dir.filePath("b.VBS"), "b");
        MainFormFixture::write(fx.dir.filePath("c.xyz"), "c");
        TMainForm& w = fx.start();
        w.openWin(fx.dir.filePath("a.txt"));
        QCOMPARE(w.filtypeBox()->currentText(), QString("Tekst (*.txt)"));
        w.openWin(fx.dir.filePath("b.VBS"));
        QCOMPARE(w.filtypeBox()->currentText(), QString("Vbscript (*.vbs)"));
        // Making a document active again sets the box to its type.
        w.documents()->activate(
            w.documents()->findByFilnavn(fx.dir.filePath("a.txt"), Qt::CaseSensitive));
        QCOMPARE(w.filtypeBox()->currentText(), QString("Tekst (*.txt)"));
        // A kind the list does not have leaves the box as it is.
        w.openWin(fx.dir.filePath("c.xyz"));
        // .xyz matches no listed type except "*.*", and the box stays on "Tekst".
        QCOMPARE(w.filtypeBox()->currentText(), QString("Tekst (*.txt)"));
    }
};

QTEST_MAIN(TestMainForm)
#include "tst_mainform.moc"
