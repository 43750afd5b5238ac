// SPDX-License-Identifier: GPL-3.0-or-later
#include "runfixture.h"
#include "workbench/editor/documenteditor.h"
#include "workbench/editor/tmdichild.h"
#include "workbench/runner/errorinfo.h"
#include "workbench/runner/runnertables.h"
#include "workbench/shell/documentarea.h"
#include "workbench/shell/filepanel.h"
#include "workbench/shell/outputpart.h"
#include "workbench/shell/tkommandoform.h"
#include "workbench/shell/urlpanel.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QMenu>
#include <QToolBar>
#include <QToolButton>

// The run actions of the main window, checked by the requests they hand on.
class TestRunActions : public QObject {
    Q_OBJECT
private slots:
    // The folder menu's special and workbench folders, and "Åben programmappe..." through
    // the run service: the program's folder in the desktop's file manager.
    void folderMenuOfTheFilePanel()
    {
        RunFixture fx;
        TMainForm& w = fx.startRun();
        QMenu* menu = nullptr;
        // The loop keeps the last tool button that has a menu, so the folder menu must be the last
        // such button on the file panel's tool bar.
        for (QToolButton* b : w.filePanel()->toolBar()->findChildren<QToolButton*>()) {
            if (b->menu())
                menu = b->menu();
        }
        QVERIFY(menu);
        QStringList tekster;
        QAction* stifinder = nullptr;
        for (QAction* a : menu->actions()) {
            tekster << a->text();
            // The action is found by its object name rather than its text, so a change to the menu
            // label does not affect this lookup.
            if (a->objectName() == "Astifinder")
                stifinder = a;
        }
        for (const char* t : { "Dokumentmappe", "Skrivebordsmappe", "Klichemappe", "Objekt mappe",
                 "Andre mapper", "Åben programmappe..." })
            QVERIFY2(tekster.contains(t), t);
        // Creates the script that the program folder holds; even with it present, the action must
        // end in one launch of xdg-open with only the program folder as its argument.
        RunFixture::touch(fx.platform.program + "/programfiler/openProgrammappe.vbs");
        stifinder->trigger();
        // Each request the launcher receives is recorded in started, and fx.last() reads the most
        // recent one.
        QCOMPARE(fx.launcher.started.size(), 1);
        QCOMPARE(fx.last().program, QString("/usr/bin/xdg-open"));
        QCOMPARE(fx.last().arguments, QStringList { fx.platform.program });
    }

    void runDocumentSavesFirst()
    {
        RunFixture fx;
        TMainForm& w = fx.startRun();
        // With no document open, updateActions leaves "Ago" disabled, which the next check depends
        // on.
        w.updateActions();
        QVERIFY(!fx.action("Ago")->isEnabled());
        const QString path = fx.dir.filePath("work/test.vbs");
        MainFormFixture::write(path, "x = 1\r\n");
        w.openWin(path);
        fx.active()->Edit()->setPlainText("WScript.Echo 2");
        // Triggering "Ago" on an edited document first writes the editor text to the file; the
        // read shows it byte for byte, with no CRLF added.
        fx.trigger("Ago");
        QCOMPARE(MainFormFixture::read(path), QByteArray("WScript.Echo 2"));
        QCOMPARE(fx.launcher.started.size(), 1);
        QCOMPARE(fx.last().program, QString("/usr/bin/wine"));
        // The run goes through wine: wscript.exe, //nologo, the fixture's host script, then the
        // document's path converted by ScriptHost::windowsPath.
        QCOMPARE(fx.last().arguments,
            (QStringList { "wscript.exe", "//nologo", fx.hostZ(), ScriptHost::windowsPath(path) }));

        // "Rediger i andet program": the same file to the user's editor.
        qputenv("VISUAL", "gedit");
        // The launcher resolves "gedit", taken from VISUAL, through this table; "AgoEdit" passes
        // the Unix path unchanged, not the Windows form.
        fx.launcher.programs.insert("gedit", "/usr/bin/gedit");
        fx.trigger("AgoEdit");
        QCOMPARE(fx.last().program, QString("/usr/bin/gedit"));
        QCOMPARE(fx.last().arguments, QStringList { path });

        // An unnamed document only gets the browser in save mode; closing it starts nothing.
        w.openWin(QString());
        fx.trigger("Ago");
        QCOMPARE(fx.browserProposals.size(), 1);
        // Two launches are still the earlier "Ago" and "AgoEdit"; the unnamed document started
        // nothing.
        QCOMPARE(fx.launcher.started.size(), 2);
    }

    void runButtonsTakeTheSelectedFile()
    {
        RunFixture fx;
        TMainForm& w = fx.startRun();
        const QString work = fx.dir.filePath("work");
        RunFixture::touch(work + "/test.vbs");
        RunFixture::touch(work + "/build.bat");
        w.filePanel()->setFolder(work);
        // With no file selected, both buttons stay disabled, the tool tip says why, and triggering
        // starts nothing.
        fx.trigger("Adosmode");
        QVERIFY(!fx.action("Adosmode")->isEnabled());
        QVERIFY(!fx.action("Amusikvideo")->isEnabled());
        QVERIFY(fx.action("Adosmode")->toolTip().contains("Ikke aktiveret."));
        QVERIFY(fx.launcher.started.isEmpty());

        // One run: the action, the file selected in the panel, and the arguments expected after
        // "-e wine cmd.exe".
        struct Case {
            const char* action;
            const char* file;
            QStringList tail;
        };
        // A .vbs goes through cscript with the host script; under "Adosmode" a .bat is passed
        // without its extension, under "Amusikvideo" with it.
        const Case cases[] = {
            { "Adosmode", "test.vbs", { "/K", "cscript", "//nologo", fx.hostZ(), "test.vbs" } },
            { "Adosmode", "build.bat", { "/K", "build" } },
            { "Amusikvideo", "build.bat", { "/K", "build.bat" } },
        };
        for (const Case& c : cases) {
            w.filePanel()->selectFile(work + "/" + c.file);
            // Retries until the panel reports the selection, since the action reads the selected
            // file when triggered.
            QTRY_COMPARE(w.filePanel()->selectedFile(), work + "/" + c.file);
            fx.trigger(c.action);
            QVERIFY(fx.action(c.action)->toolTip().contains("Opdater eventuelt fillisten"));
            QCOMPARE(fx.last().program, QString("/usr/bin/x-terminal-emulator"));
            QCOMPARE(
                fx.last().arguments, QStringList({ "-e", "/usr/bin/wine", "cmd.exe" }) + c.tail);
            // Each run starts in the folder of the selected file.
            QCOMPARE(fx.last().workingFolder, work);
        }
    }

    void commandBoxAndConsole()
    {
        RunFixture fx;
        TMainForm& w = fx.startRun();
        // Commands run in the file panel's folder, wherever Ravnpen was started.
        w.filePanel()->setFolder(fx.dir.path());
        // The box is fetched before the action is triggered, so the checks below act on the
        // instance the action shows.
        Tkommandoform* box = w.runActions().kommandoform();
        fx.trigger("AKommandoboks");
        QVERIFY(box->isVisible());
        w.updateActions();
        QVERIFY(fx.action("AKommandoboks")->isChecked());
        // After updateActions the action's checked state follows the box's visibility, and the
        // command field starts as "cmd".
        QCOMPARE(box->kommandoEdit()->text(), QString("cmd"));

        // An empty command field still runs cmd.exe, here with "/c dir" as its parameters.
        box->kommandoEdit()->clear();
        box->parameterEdit()->setText("/c dir");
        QTest::keyClick(box->parameterEdit(), Qt::Key_Return);
        QCOMPARE(fx.launcher.started.size(), 1);
        QCOMPARE(
            fx.last().arguments, (QStringList { "-e", "/usr/bin/wine", "cmd.exe", "/c", "dir" }));
        QCOMPARE(fx.last().workingFolder, fx.dir.path());
        QVERIFY(box->isVisible()); // the box stays for the next command

        QTest::keyClick(box->parameterEdit(), Qt::Key_Escape);
        QVERIFY(!box->isVisible());
        fx.trigger("AKonsol"); // the same, without the box
        QCOMPARE(fx.launcher.started.size(), 2);
        // "AKonsol" takes the command and parameters from the box, so its arguments equal those of
        // the first run.
        QCOMPARE(fx.last().arguments, fx.launcher.started.first().arguments);
        QVERIFY(!box->isVisible());

        // A command that is neither a program nor a Windows command.
        box->kommandoEdit()->setText("findesikke");
        box->parameterEdit()->clear();
        fx.trigger("AKonsol");
        // The unknown command is reported with the ErrorInfo caption and the text for code 2.
        QCOMPARE(fx.prompter.asked.last().caption, ErrorInfo::caption());
        QCOMPARE(fx.prompter.asked.last().text, ErrorInfo::text(2));

        box->move(140, 90);
        w.GemOpt();
        const QList<QByteArray> lines
            = MainFormFixture::read(fx.work("options/kommandoptions.txt")).split('\n');
        QCOMPARE(lines.size(), 3);
        QCOMPARE(lines.at(1).trimmed().toInt(), box->x());
    }

    void siblingProgramsAndTasks()
    {
        RunFixture fx;
        TMainForm& w = fx.startRun();
        // With tavlebygger in the program folder, "AKonstruktor" starts it with no arguments.
        RunFixture::touch(fx.platform.program + "/tavlebygger", true);
        fx.trigger("AKonstruktor");
        QCOMPARE(fx.launcher.started.size(), 1);
        QCOMPARE(fx.last().program, fx.platform.program + "/tavlebygger");
        QVERIFY(fx.last().arguments.isEmpty());

        // The structure program was never created, so the action reports the missing file, and
        // started stays at 1.
        fx.trigger("AStrukturprogram");
        QCOMPARE(fx.prompter.asked.last().text, QString("Filen blev ikke fundet!"));
        QCOMPARE(fx.prompter.asked.last().caption, QString("Fejlinformation"));
        QCOMPARE(fx.launcher.started.size(), 1);

        // "Opgaver..." opens the task script of the folder list even without its program.
        const QString folder = fx.dir.filePath("opg");
        QDir().mkpath(folder);
        w.filePanel()->setFolder(folder);
        fx.trigger("AOpgaver");
        QVERIFY(fx.active());
        // The folder is new and empty, so the task document opens under this name with no file
        // behind it.
        QCOMPARE(fx.active()->filnavn(), folder + "/opgaver.vbs");
    }

    void errorLineLeadsIntoTheDocument()
    {
        RunFixture fx;
        TMainForm& w = fx.startRun();
        const QString path = fx.dir.filePath("fejl.vbs");
        MainFormFixture::write(path, "a = 1\r\nb = 2\r\nWScript.Echo a / 0\r\n");
        w.part<OutputPart>()->goToLine(path, 3, 14);
        QVERIFY(fx.active());
        QCOMPARE(fx.active()->filnavn(), path);
        QCOMPARE(fx.active()->Edit()->caretLine(), 2);
        QCOMPARE(fx.active()->Edit()->caretColumn(), 13);
        // A column past the line's end stays on the line.
        w.part<OutputPart>()->goToLine(path, 1, 99);
        QCOMPARE(fx.active()->Edit()->caretLine(), 0);
        // The file was already open, so going to it again opens no second window.
        QCOMPARE(w.documents()->count(), 1);
        // A name that is not there never becomes a new, empty document.
        w.part<OutputPart>()->goToLine(fx.dir.filePath("f?jl.vbs"), 2, 1);
        QCOMPARE(w.documents()->count(), 1);
    }

    void addressesAndTheUrlBar()
    {
        RunFixture fx;
        TMainForm& w = fx.startRun();
        UrlPanel* url = w.runActions().urlPanel();
        // The address panel is hidden at start and "AUrlBar" shows it.
        QVERIFY(url->isHidden());
        fx.trigger("AUrlBar");
        QVERIFY(url->isVisible());

        // "Intern browser..." goes to Netrude whatever the box says; it is not there.
        fx.trigger("AInternBrowser");
        QCOMPARE(fx.prompter.asked.last().text, QString("Den specificerede fil blev ikke fundet."));
        QCOMPARE(fx.prompter.asked.last().caption, QString("Fejlinformation"));
        QVERIFY(fx.launcher.started.isEmpty());

        // Enter in an empty address field opens the default address in the system browser.
        QTest::keyClick(url->addressEdit(), Qt::Key_Return);
        QCOMPARE(fx.launcher.started.size(), 1);
        QCOMPARE(fx.last().program, QString("/usr/bin/xdg-open"));
        QCOMPARE(fx.last().arguments, QStringList { "https://" + RunnerTables::defaultAddress() });

        RunFixture::touch(fx.platform.program + "/Netrude", true);
        url->internalBox()->setChecked(true);
        fx.trigger("AHjemmeside");
        // With the internal box checked and the program present, "AHjemmeside" starts it with the
        // home page as its only argument.
        QCOMPARE(fx.last().program, fx.platform.program + "/Netrude");
        QCOMPARE(fx.last().arguments, QStringList { RunnerTables::homePage() });
        fx.trigger("ASendKritik");
        QVERIFY(fx.last().arguments.first().endsWith("/sendmail.asp?strEmne=Ravnpen"));

        // An address holding a space is handed on unencoded, as one argument.
        url->addressEdit()->setText("https://example.org/a b");
        fx.trigger("AWebbrowser");
        QCOMPARE(fx.last().arguments, QStringList { "https://example.org/a b" });
        w.GemOpt();
        const QList<QByteArray> lines
            = MainFormFixture::read(fx.work("options/mainoptions.txt")).split('\n');
        // GemOpt stores the address in part 5 of mainoptions.txt and the internal box's checked
        // state as "1" in part 6.
        QCOMPARE(lines.at(5).trimmed(), QByteArray("https://example.org/a b"));
        QCOMPARE(lines.at(6).trimmed(), QByteArray("1"));
    }

    // The system browser that cannot be started is reported, not passed over in silence:
    // xdg-open that finds no browser or mail program, and no xdg-open at all.
    void addressesThatCannotOpenAreReported()
    {
        RunFixture fx;
        fx.startRun();
        const qsizetype before = fx.prompter.asked.size();
        // A watched launch that ends with exit code 3 is reported as finding no browser or mail
        // program; QTRY waits because the report comes only once the exit is seen.
        fx.launcher.watchedExitCode = 3;
        fx.trigger("AHjemmeside");
        QTRY_COMPARE(fx.prompter.asked.size(), before + 1);
        QCOMPARE(fx.prompter.asked.last().caption, QString("Fejlinformation"));
        QCOMPARE(fx.prompter.asked.last().text,
            RunnerTables::homePage()
                + " kunne ikke åbnes: der blev ikke fundet nogen webbrowser eller noget "
                  "mailprogram, der kunne åbne adressen.");
        fx.trigger("ASendKritik");
        QTRY_COMPARE(fx.prompter.asked.size(), before + 2);
        QVERIFY(fx.prompter.asked.last().text.startsWith(RunnerTables::feedbackPage()));

        // With xdg-open missing, the failure is known before any launch, so the report arrives at
        // once and needs no retry.
        fx.launcher.programs.remove("xdg-open");
        fx.trigger("AHjemmeside");
        QCOMPARE(fx.prompter.asked.size(), before + 3);
        QCOMPARE(fx.prompter.asked.last().text,
            QString("Der er ikke associeret noget program med givne filefternavn."));
    }
};

QTEST_MAIN(TestRunActions)
#include "tst_runactions.moc"
