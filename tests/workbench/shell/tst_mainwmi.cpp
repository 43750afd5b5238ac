// SPDX-License-Identifier: GPL-3.0-or-later
#include "runfixture.h"
#include "workbench/shell/filepanel.h"
#include "workbench/wmi/wmipanel.h"

#include <QComboBox>
#include <QToolBar>

// The WMI panel in the main window: the generators go through the run service into the
// WMI folder, the file panel follows, and the written script opens as a document.
class TestMainWmi : public QObject {
    Q_OBJECT

    static void generatorer(RunFixture& fx)
    {
        const QString prog = fx.platform.program + "/programfiler";
        for (const char* g : { "_wmiClasses.wsf", "_udskrivKode.wsf", "_udskrivKodeHTML.wsf" })
            RunFixture::touch(prog + "/" + g);
        // The class list lives in the user's state folder, kept inside the test's folder.
        qputenv("XDG_STATE_HOME", fx.dir.filePath("state").toUtf8());
        QDir().mkpath(fx.dir.filePath("state/ravnpen/wmi"));
        RunFixture::write(
            fx.dir.filePath("state/ravnpen/wmi/classes.txt"), "Win32_BIOS\r\nWin32_Process\r\n");
    }
    static QToolBar* bar(RunFixture& fx) { return fx.main->findChild<QToolBar*>("wmiBar"); }
    // The panel shown and its class list loaded.
    static WmiPanel* vist(RunFixture& fx)
    {
        fx.trigger("AWmiBar");
        auto* panel = fx.main->findChild<WmiPanel*>();
        fx.main->updateActions();
        if (panel && panel->Awmi()->isEnabled())
            panel->Awmi()->trigger();
        return panel;
    }

private slots:
    void theToggleShowsAndHidesThePanel()
    {
        RunFixture fx;
        fx.startRun();
        QVERIFY(bar(fx) && bar(fx)->isHidden());
        fx.trigger("AWmiBar");
        QVERIFY(!bar(fx)->isHidden());
        QVERIFY(fx.action("AWmiBar")->isChecked());
        fx.trigger("AWmiBar");
        QVERIFY(bar(fx)->isHidden());
        QVERIFY(!fx.action("AWmiBar")->isChecked());
    }

    void aScriptIsWrittenInTheWmiFolderAndOpened()
    {
        RunFixture fx;
        fx.makePersonalFolders();
        generatorer(fx);
        fx.startRun();
        const QString start = QDir::currentPath();
        WmiPanel* panel = vist(fx);
        QVERIFY(panel);
        QCOMPARE(panel->wmiBox()->count(), 3);
        panel->wmiBox()->setCurrentIndex(2);
        panel->generator().setPoll(20, 10000);
        fx.main->updateActions();
        panel->AmakeFile()->trigger();

        const QString mappe = fx.work("anna/WMI");
        QCOMPARE(fx.launcher.started.size(), 1);
        QCOMPARE(fx.last().workingFolder, mappe);
        QCOMPARE(fx.last().arguments.mid(fx.last().arguments.size() - 2),
            QStringList(
                { ScriptHost::windowsPath(fx.platform.program + "/programfiler/_udskrivKode.wsf"),
                    "Win32_Process" }));
        QCOMPARE(fx.main->filePanel()->folder(), mappe);

        RunFixture::write(mappe + "/Win32_Process.vbs", "WScript.Echo 1\r\n");
        QTRY_VERIFY(fx.active() && fx.active()->filnavn() == mappe + "/Win32_Process.vbs");
        QVERIFY(!panel->generator().venter());
        QCOMPARE(fx.main->filePanel()->folder(), mappe);
        // Only the generator ran in the WMI folder; Ravnpen's own folder did not move.
        QCOMPARE(QDir::currentPath(), start);
    }

    void aMissingWmiFolderOpensTheFolderSettings()
    {
        RunFixture fx;
        generatorer(fx);
        fx.startRun();
        fx.main->mappeform()->hide();
        WmiPanel* panel = vist(fx);
        panel->wmiBox()->setCurrentIndex(1);
        fx.main->updateActions();
        panel->AmakeFileHTML()->trigger();
        QVERIFY(fx.launcher.started.isEmpty());
        QVERIFY(fx.main->mappeform()->isVisible());
    }
};

QTEST_MAIN(TestMainWmi)
#include "tst_mainwmi.moc"
