// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainformfixture.h"
#include "platform/workfolder.h"
#include "workbench/editor/scriptassist.h"
#include "workbench/scripthelp/objektstruktur.h"
#include "workbench/scripthelp/strukturvisning.h"
#include "workbench/scripthelp/tpopupform.h"
#include "workbench/scripthelp/tstrukturpanel.h"
#include "workbench/shell/mainactions.h"
#include "workbench/shell/mainscripthelp.h"

#include <QAction>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProcess>
#include <QScreen>
#include <QSignalSpy>
#include <QTreeWidget>

// A script document in the main window with the object structure that ships: typing
// completes blocks, corrects words and opens the member pop-up; the object panel follows
// the script.
class TestScriptWindow : public QObject {
    Q_OBJECT

    struct Opsaetning {
        // Each test builds its own fixture and main window; doc is the script window opened from
        // the written file.
        MainFormFixture fx;
        TMDIChild* doc = nullptr;

        // Opens a script file holding `tekst`, with the caret at its end.
        explicit Opsaetning(const QByteArray& tekst, ScriptSwitches switches = {})
        {
            // The shipped work folder from the source tree is copied in first, so the object
            // structure the tests look up is present.
            const QString seed = qEnvironmentVariable("RAVN_SOURCE_DIR") + "/data/workfolder";
            WorkFolder::copyTree(seed, fx.platform.work);
            fx.makePersonalFolders();
            TMainForm& w = fx.start();
            // Switches are set before the file opens. The pop-up tests turn on the first flag, and
            // wordsTakeTheStructuresCase shows that the third controls case correction.
            w.setScriptSwitches(switches);
            const QString sti = fx.work("anna/Scripts/test.vbs");
            MainFormFixture::write(sti, tekst);
            w.openWin(sti);
            doc = fx.active();
            // The caret goes to the end, so the keys each test types follow the seeded text.
            doc->Edit()->setCaretPosition(int(doc->Edit()->text().size()));
            doc->XYinfo();
        }
        // Key events go to the editor's widget, which is also the widget that must hold focus
        // after the pop-up closes.
        QWidget* editor() const { return doc->Edit()->widget(); }
        QString tekst() const { return doc->Edit()->text(); }
        TStrukturpanel* panel() const { return fx.main->scriptHelp()->panel(); }
        Tpopupform* popup() const { return fx.main->scriptHelp()->popup(); }
        void skriv(const QString& s) const { QTest::keyClicks(editor(), s); }
        void enter() const { QTest::keyClick(editor(), Qt::Key_Return); }
    };

    // Each top-level row is read as "column 0/column 1", e.g. "fso/filesystemobject" for a
    // variable and its object.
    static QStringList raekker(const QTreeWidget* objdis)
    {
        QStringList r;
        for (int i = 0; i < objdis->topLevelItemCount(); ++i)
            r << objdis->topLevelItem(i)->text(0) + u'/' + objdis->topLevelItem(i)->text(1);
        return r;
    }
    static QStringList linjer(const QListWidget* box)
    {
        QStringList r;
        for (int i = 0; i < box->count(); ++i)
            r << box->item(i)->text();
        return r;
    }

private slots:
    void blockCompletesAtTheSecondEnter()
    {
        Opsaetning o("");
        o.skriv("If a Then");
        o.enter();
        QCOMPARE(o.tekst(), QString("If a Then\n"));
        o.skriv("x = 1");
        o.enter();
        QCOMPARE(o.tekst(), QString("If a Then\nx = 1\n\n\nEnd If"));
        // The caret is on the new line inside the block.
        QCOMPARE(o.doc->Edit()->caretLine(), 2);
        o.skriv("y = 2");
        QCOMPARE(o.tekst(), QString("If a Then\nx = 1\ny = 2\n\nEnd If"));
    }

    void dotOpensThePopupAndAKeyInsertsTheMember()
    {
        Opsaetning o(
            "Set fso = CreateObject(\"Scripting.FileSystemObject\")\r\n", { true, false, false });
        o.skriv("fso.");
        QVERIFY(o.popup()->isVisible());
        const ObjektStruktur& s = o.panel()->struktur();
        // The expected list comes from the structure itself, the members of the node looked up by
        // the lower-case object name, so the pop-up must match it item for item and in order.
        const int node = o.panel()->opslag().objektMedMedlemmer(u"filesystemobject");
        QVERIFY(node >= 0);
        QStringList forventet;
        for (int m : Struktur::medlemmer(s, node))
            forventet << s.tekst(m);
        QVERIFY(forventet.contains("GetFolder"));
        QCOMPARE(linjer(o.popup()->box()), forventet);

        const QString foerste = forventet.front();
        // '(' takes the current member, which is the first one, closes the pop-up and is typed
        // after the member.
        QTest::keyClick(o.popup()->box(), '(');
        QVERIFY(!o.popup()->isVisible());
        QVERIFY2(o.tekst().endsWith("fso." + foerste + "("), qPrintable(o.tekst()));
        o.skriv("1");
        QVERIFY(o.tekst().endsWith("fso." + foerste + "(1"));
    }

    // Closed by a key or by a chosen member, the pop-up gives the keyboard back to the
    // editor in an active main window: its shortcuts (F3, Ctrl+S) work at once.
    void popupGivesTheKeyboardBack_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("escape") << int(Qt::Key_Escape);
        QTest::newRow("member chosen") << int(Qt::Key_ParenLeft);
    }
    void popupGivesTheKeyboardBack()
    {
        QFETCH(int, key);
        Opsaetning o(
            "Set fso = CreateObject(\"Scripting.FileSystemObject\")\r\n", { true, false, false });
        // The main window must be active before typing, or the later checks on which window is
        // active would say nothing.
        QVERIFY(QTest::qWaitForWindowActive(o.fx.main.get()));
        o.skriv("fso.");
        QVERIFY(o.popup()->isVisible());
        QTRY_COMPARE(QApplication::activeWindow(), o.popup());
        QTest::keyClick(o.popup()->box(), Qt::Key(key));
        QVERIFY(!o.popup()->isVisible());
        QTRY_COMPARE(QApplication::activeWindow(), o.fx.main.get());
        QCOMPARE(QApplication::focusWidget(), o.editor());
        // updateActions runs so that "AFindNaeste" is enabled and F3 reaches it exactly once.
        o.fx.main->updateActions();
        QSignalSpy findNext(o.fx.main->findChild<QAction*>("AFindNaeste"), &QAction::triggered);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F3);
        QCOMPARE(findNext.size(), 1);
    }

    void popupClosesOnDanishLettersAndAfterUnknownNames()
    {
        Opsaetning o(
            "Set fso = CreateObject(\"Scripting.FileSystemObject\")\r\n", { true, false, false });
        o.skriv("fso.");
        QVERIFY(o.popup()->isVisible());
        // The capital Æ keeps the pop-up open; the lower-case ø closes it, and neither letter
        // reaches the text.
        QTest::keyClicks(o.popup()->box(), QString::fromUtf8("Æ"));
        QVERIFY(o.popup()->isVisible()); // capitals do not close it
        QTest::keyClicks(o.popup()->box(), QString::fromUtf8("ø"));
        QVERIFY(!o.popup()->isVisible());
        QVERIFY(o.tekst().endsWith("fso."));

        o.enter();
        o.skriv("ukendt.");
        QVERIFY(!o.popup()->isVisible());
        QVERIFY(
            linjer(o.doc->findChild<QListWidget*>("infoBox")).contains("3. Ukendt objekt: ukendt"));
    }

    void wordsTakeTheStructuresCase_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("autoWord");
        QTest::addColumn<QString>("expected");
        // A word is corrected only once a space or dot ends it, only when the third switch is on,
        // and only if the structure knows it.
        QTest::newRow("space") << "wscript echo " << true << "WScript Echo ";
        QTest::newRow("word still being typed") << "wscript echo" << true << "WScript echo";
        QTest::newRow("dot") << "wscript.echo " << true << "WScript.Echo ";
        QTest::newRow("switched off") << "wscript " << false << "wscript ";
        QTest::newRow("unknown word") << "foobarbaz " << true << "foobarbaz ";
    }
    void wordsTakeTheStructuresCase()
    {
        QFETCH(QString, typed);
        QFETCH(bool, autoWord);
        QFETCH(QString, expected);
        Opsaetning o("", { false, false, autoWord });
        o.skriv(typed);
        QCOMPARE(o.tekst(), expected);
    }

    void objectPanelFollowsTheScript()
    {
        Opsaetning o("Set fso = CreateObject(\"Scripting.FileSystemObject\")\r\n"
                     "Set f = fso.GetFolder(\".\")\r\n"
                     "Set x = GetObject(\"C:\\\\Data\\\\bog.xls\")\r\n"
                     "Set z = fso.Zap\r\n");
        auto* objdis = o.doc->findChild<QTreeWidget*>("Objdis");
        auto* info = o.doc->findChild<QListWidget*>("infoBox");
        QCOMPARE(raekker(objdis),
            QStringList({ "WScript/wscript", "Err/err", "fso/filesystemobject", "f/folder" }));
        QCOMPARE(linjer(info), QStringList({ "3. Set...", "4. FileSystemObject..." }));

        // Enter analyses the line above the caret line of the last caret update, so a
        // typed line is analysed at the Enter after the one that ends it.
        o.skriv("For Each d In fso.Drives");
        o.enter();
        // The first Enter analyses nothing new; the second adds d as a drive, and the block
        // completion adds the empty lines and "Next".
        QCOMPARE(raekker(objdis).size(), 4);
        o.enter();
        QCOMPARE(raekker(objdis).last(), QString("d/drive"));
        QVERIFY2(o.tekst().endsWith("Drives\n\n\n\nNext"), qPrintable(o.tekst()));
        // readScript(false) reads the whole script again and keeps the five rows; the reports stay
        // at two.
        o.doc->readScript(false);
        QCOMPARE(raekker(objdis).size(), 5);
        QCOMPARE(linjer(info).size(), 2);

        // A click on a report explains it with the line's text.
        o.doc->scriptAssist().infoBoxClick(info->item(0));
        QVERIFY(o.fx.prompter.texts("information").last().contains("Linie 3:\nSet x = GetObject"));
    }

    void ctrlBFindsTheWordInThePanel()
    {
        Opsaetning o("Set f = fso.GetFolder(\".\")\r\n");
        // Position 15 falls between "Get" and "Folder", within the word Ctrl+B takes.
        o.doc->Edit()->setCaretPosition(15); // inside GetFolder
        QTest::keyClick(o.editor(), Qt::Key_B, Qt::ControlModifier);
        const int valgt = o.panel()->trae()->valgt();
        QVERIFY(valgt >= 0);
        QCOMPARE(o.panel()->struktur().tekst(valgt), QString("GetFolder"));
        QCOMPARE(o.panel()->findEdit()->text(), QString("GetFolder"));
        QVERIFY(!o.panel()->defMemo()->toPlainText().isEmpty());
        // The bold key of the main window did not act on the script.
        QCOMPARE(o.tekst(), QString("Set f = fso.GetFolder(\".\")\n"));
    }

    void checkFromTheCommandLine()
    {
        QTemporaryDir dir;
        const QString god = dir.filePath("god.vbs");
        const QString daarlig = dir.filePath("daarlig.vbs");
        MainFormFixture::write(god, "Set fso = CreateObject(\"Scripting.FileSystemObject\")\r\n");
        MainFormFixture::write(daarlig, "Set x = GetObject(\"C:\\\\Data\\\\bog.xls\")\r\n");
        // Runs the program in check mode on the given files, returning its exit code with its
        // output in ud, or -1 if it does not finish within a minute.
        auto koer = [&](const QStringList& filer, QString& ud) {
            QProcess p;
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.insert("RAVNPEN_HOME", dir.filePath("ingen")); // no work folder: the seed serves
            p.setProcessEnvironment(env);
            p.start(qEnvironmentVariable("RAVN_BIN_DIR") + "/ravnpen",
                QStringList { "--check" } + filer);
            if (!p.waitForFinished(60000))
                return -1;
            ud = QString::fromUtf8(p.readAllStandardOutput());
            return p.exitCode();
        };
        QString ud;
        // A file without reports gives 0, any file with reports gives 1, and a missing file gives
        // 2.
        QCOMPARE(koer({ god }, ud), 0);
        QVERIFY2(ud.contains("fso\tfilesystemobject\n"), qPrintable(ud));
        QCOMPARE(koer({ god, daarlig }, ud), 1);
        QVERIFY2(ud.contains("Eventuelt: Information\n1. Set...\n"), qPrintable(ud));
        QCOMPARE(koer({ dir.filePath("mangler.vbs") }, ud), 2);
        QVERIFY(!QFileInfo::exists(dir.filePath("ingen"))); // a check creates no work folder
    }

    // Not a check: with RAVN_SCREENSHOT=file.png, under a real display (xvfb-run and
    // QT_QPA_PLATFORM=xcb), a picture of the script help at work.
    void screenshot()
    {
        const QString fil = qEnvironmentVariable("RAVN_SCREENSHOT");
        // Skips unless a target file is named, so ordinary runs take no picture.
        if (fil.isEmpty())
            QSKIP("RAVN_SCREENSHOT not set");
        Opsaetning o("' Lister mapperne i scriptets mappe med deres st\xf8rrelse\r\n"
                     "Option Explicit\r\n\r\n"
                     "Dim fso, mappe, undermappe, fil, ts\r\n"
                     "Set fso = CreateObject(\"Scripting.FileSystemObject\")\r\n"
                     "Set mappe = fso.GetFolder(\".\")\r\n"
                     "Set ts = fso.CreateTextFile(\"mapper.txt\", True)\r\n"
                     "For Each undermappe In mappe.SubFolders\r\n"
                     "    ts.WriteLine undermappe.Name & vbTab & undermappe.Size\r\n"
                     "Next\r\n"
                     "Set d = CreateObject(\"Scripting.Dictionar\")\r\n"
                     "ts.Close\r\n",
            { true, true, true });
        TMainForm& w = *o.fx.main;
        // A fixed size, the file list and the object panel make the picture the same from run to
        // run.
        w.setGeometry(40, 40, 1180, 720);
        w.actions().get("Afilelist")->trigger();
        o.doc->ownAction("objpanel")->trigger();
        o.doc->readScript(false);
        o.skriv("WScript.Echo mappe.Name");
        o.enter();
        o.panel()->FindBeskrivelse("FileSystemObject");
        o.skriv("fso.");
        QVERIFY(o.popup()->isVisible());
        // Selects row 5 in the pop-up, then waits for painting before the whole screen is grabbed.
        o.popup()->box()->setCurrentRow(5);
        QTest::qWait(800);
        QVERIFY(w.screen()->grabWindow(0).save(fil));
    }
};

QTEST_MAIN(TestScriptWindow)
#include "tst_scriptwindow.moc"
