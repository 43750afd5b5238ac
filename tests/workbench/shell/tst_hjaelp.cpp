// SPDX-License-Identifier: GPL-3.0-or-later
// The help as the main window wires it: the menu and F1, Ctrl+I in a script, the object
// panel's Ctrl+G, the windows' and panels' help buttons and the about window, over the structures
// that ship.
#include "mainformfixture.h"
#include "platform/workfolder.h"
#include "shared/struktur/strukturmodel.h"
#include "workbench/browser/topenfilform.h"
#include "workbench/info/infodel.h"
#include "workbench/info/tinfoform.h"
#include "workbench/info/webvisning.h"
#include "workbench/scripthelp/strukturvisning.h"
#include "workbench/scripthelp/tstrukturpanel.h"
#include "workbench/shell/filepanel.h"
#include "workbench/shell/filetypes.h"
#include "workbench/shell/mainactions.h"
#include "workbench/shell/mainscripthelp.h"
#include "workbench/shell/runactions.h"
#include "workbench/shell/tkommandoform.h"
#include "workbench/shell/ttypeform.h"
#include "workbench/wmi/wmipanel.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QPushButton>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

// Each test builds its own Opsaetning, so the shipped work folder is copied afresh and a new main
// window is started.
class TestHjaelp : public QObject {
    Q_OBJECT

    struct Opsaetning {
        MainFormFixture fx;
        Opsaetning()
        {
            // RAVN_SOURCE_DIR must name the source tree; its shipped work folder is copied in
            // before start so that the help structures and pages exist.
            WorkFolder::copyTree(
                qEnvironmentVariable("RAVN_SOURCE_DIR") + "/data/workfolder", fx.platform.work);
            fx.makePersonalFolders();
            fx.start();
        }
        // Null until help is first asked for: the information opener must be an InfoDel that has
        // already made its viewer.
        Tinfoform* viser() const
        {
            auto* del = dynamic_cast<InfoDel*>(fx.main->informationsAabner());
            return del ? del->infoform() : nullptr;
        }
        QString valgt() const
        {
            const StrukturNode* n = viser() ? viser()->model()->selected() : nullptr;
            if (!n)
                return {};
            // Nodes directly under the root give only their text, while deeper ones are prefixed
            // with their parent's: Echo under WScript under the root gives "WScript.Echo".
            return (n->parent && n->parent->parent ? n->parent->text + u'.' : QString()) + n->text;
        }
        QAction* action(const char* navn) const
        {
            return fx.main->actions().get(QString::fromLatin1(navn));
        }
    };

private slots:
    void informationMenu()
    {
        Opsaetning o;
        QVERIFY(o.fx.main->informationsAabner());
        QVERIFY(!o.viser()); // nothing of the viewer before help is asked for
        QVERIFY(o.action("AInformation")->isEnabled());
        QCOMPARE(o.action("AInformation")->shortcut(), QKeySequence(Qt::Key_F1));
        // The first trigger creates the viewer and shows it.
        o.action("AInformation")->trigger();
        QVERIFY(o.viser() && o.viser()->isVisible());
        // The page loads later, and its title joins the structure's then.
        QVERIFY(o.viser()->windowTitle().startsWith(QStringLiteral("Program information")));
        QCOMPARE(o.valgt(), QStringLiteral("Information"));
        QVERIFY(o.viser()->hjemmeside().endsWith("/Ravnpen/tekstfiler/information.html"));

        o.action("AGenveje")->trigger();
        QCOMPARE(o.valgt(), QStringLiteral("Information.Genvejstaster"));
        o.action("AScriptInfo")->trigger();
        QVERIFY(o.viser()->windowTitle().startsWith(QStringLiteral("Script information")));
        QCOMPARE(o.valgt(), QStringLiteral("Information"));
        o.action("AProgInfo")->trigger();
        QCOMPARE(o.valgt(), QStringLiteral("Programmer"));
        o.viser()->close();
    }

    void ctrlIOnAWordOfAScript()
    {
        Opsaetning o;
        const QString sti = o.fx.work("anna/Scripts/hej.vbs");
        MainFormFixture::write(sti, "WScript.Echo \"Hej\"\r\n");
        o.fx.main->openWin(sti);
        TMDIChild* doc = o.fx.active();
        doc->Edit()->setCaretPosition(10); // inside Echo
        QTest::keyClick(doc->Edit()->widget(), Qt::Key_I, Qt::ControlModifier);
        QCOMPARE(o.valgt(), QStringLiteral("WScript.Echo"));
        QVERIFY(o.viser()->hjemmeside().endsWith("/VBS/tekstfiler/WScript_Echo.html"));
        // The document's own help button.
        auto* knap = doc->findChild<QAbstractButton*>("infoKnap");
        QVERIFY(knap->isEnabled());
        knap->click();
        // The document's button selects the help for script documents, not the word under the
        // caret.
        QCOMPARE(o.valgt(), QStringLiteral("Script dokumenter"));
        o.viser()->close();
    }

    void objectPanelAndHelpButtons()
    {
        Opsaetning o;
        TStrukturpanel* panel = o.fx.main->scriptHelp()->panel();
        // Ctrl+G below searches for the element found here.
        panel->FindBeskrivelse("GetFolder");
        QAction* ctrlG = panel->findChild<QAction*>("aSearchVbStruktur");
        QVERIFY(ctrlG->isEnabled());
        ctrlG->trigger();
        QCOMPARE(o.valgt(), QStringLiteral("FileSystemObject.GetFolder"));
        panel->findChild<QAction*>("MstrukturInformation")->trigger();
        QCOMPARE(o.valgt(), QStringLiteral("Objektstrukturen"));
        // "Udskriv" needs a document, and follows them opening and closing at once.
        QAction* udskriv = panel->findChild<QAction*>("Audskriv");
        QVERIFY(!udskriv->isEnabled());
        o.fx.main->openWin(QString());
        QVERIFY(udskriv->isEnabled());
        QVERIFY(o.fx.main->Luk(o.fx.active()));
        QVERIFY(!udskriv->isEnabled());
        // Ctrl+G works from anywhere in the main window, the editor of a document included.
        o.fx.main->openWin(QString());
        o.viser()->close();
        // The viewer just closed, so the main window is made active again for the key to reach the
        // editor.
        QApplication::setActiveWindow(o.fx.main.get());
        QWidget* editor = o.fx.active()->Edit()->widget();
        editor->setFocus();
        QTest::keyClick(editor, Qt::Key_G, Qt::ControlModifier);
        QCOMPARE(o.valgt(), QStringLiteral("FileSystemObject.GetFolder"));
        // No object-structure program is installed: nothing is shown.
        panel->findChild<QAction*>("MstrukturObjekter")->trigger();
        // The prompter recorded no question or message.
        QVERIFY(o.fx.prompter.asked.isEmpty());

        auto* spm = o.fx.main->runActions().kommandoform()->findChild<QPushButton*>("spmKnap");
        QVERIFY(spm->isEnabled());
        spm->click();
        QCOMPARE(o.valgt(), QString::fromUtf8("Kørboks"));
        auto* typer = o.fx.main->fileTypes().typeform()->findChild<QPushButton*>("Button1");
        QVERIFY(typer->isEnabled());
        typer->click();
        QCOMPARE(o.valgt(), QStringLiteral("Filtyper"));

        // The information buttons of the file panel, the WMI panel and the browser.
        QAction* filpanel = nullptr;
        // The file panel's help action is picked by object name; if several matched, the last one
        // wins.
        for (QAction* a : o.fx.main->filePanel()->toolBar()->actions())
            filpanel = a->objectName() == "ToolButton5" ? a : filpanel;
        QVERIFY(filpanel);
        filpanel->trigger();
        QCOMPARE(o.valgt(), QStringLiteral("Filpanelet"));
        QAction* wmi = nullptr;
        for (QAction* a : o.fx.main->findChild<WmiPanel*>()->findChildren<QAction*>())
            wmi = a->text() == "?" ? a : wmi;
        QVERIFY(wmi);
        o.action("AWmiBar")->trigger();
        o.fx.main->updateActions();
        QVERIFY(wmi->isEnabled());
        wmi->trigger();
        QCOMPARE(o.valgt(), QStringLiteral("WMI"));
        // The browser's single info button follows its mode: opened by FileOpen1 it leads to the
        // open help, and after FileSaveAs1 to the save-as help.
        o.action("FileOpen1")->trigger();
        auto* browser = o.fx.main->findChild<Topenfilform*>();
        auto* info = browser->findChild<QToolButton*>("infoKnap");
        info->click();
        QCOMPARE(o.valgt(), QStringLiteral("Hent dokument"));
        o.fx.main->openWin(QString());
        o.fx.main->updateActions();
        o.action("FileSaveAs1")->trigger();
        info->click();
        QCOMPARE(o.valgt(), QStringLiteral("Gem dokument som"));
        o.viser()->close();
    }

    void aboutWindowFromBothEntries()
    {
        Opsaetning o;
        for (const char* navn : { "AVersion", "AOm" }) {
            QString titel;
            // The zero-delay timer runs inside the modal dialog's own event loop, where trigger()
            // blocks. It reads the title and accepts, so trigger() returns; with no modal dialog
            // active, titel stays empty and the comparison fails.
            QTimer::singleShot(0, this, [&titel] {
                if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                    titel = d->windowTitle();
                    d->accept();
                }
            });
            o.action(navn)->trigger();
            QCOMPARE(titel, QStringLiteral("Information"));
        }
    }

    void viewerSettingsAreWrittenAtTheEnd()
    {
        Opsaetning o;
        const QString opt = o.fx.work("options/information.txt");
        o.action("AInformation")->trigger();
        // Showing the viewer writes no settings; only closing the main window creates the file.
        QVERIFY(!QFile::exists(opt));
        o.fx.main->close();
        QVERIFY(QFile::exists(opt));
    }
};

int main(int argc, char* argv[])
{
    // As the program starts: the OpenGL context the browser engine shares is made only when
    // the first page is shown.
    forberedWebvisning();
    // forberedWebvisning is called above, before QApplication is built.
    QApplication app(argc, argv);
    TestHjaelp t;
    return QTest::qExec(&t, argc, argv);
}
#include "tst_hjaelp.moc"
