// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainformfixture.h"
#include "platform/launcher.h"
#include "platform/scripthost.h"
#include "shared/widgets/appicons.h"
#include "shared/widgets/appstyle.h"
#include "workbench/editor/documenteditor.h"
#include "workbench/shell/filepanel.h"
#include "workbench/shell/mainactions.h"
#include "workbench/shell/outputpanel.h"
#include "workbench/shell/outputpart.h"
#include "workbench/shell/runactions.h"

#include <QAction>
#include <QLabel>
#include <QListWidget>
#include <QSignalSpy>
#include <QToolButton>

// "Kør i outputvindue" for real: Wine's console script host in a private prefix, its output
// in the panel, the error line leading back into the document, and a run stopped.
class TestOutputPanelWine : public QObject {
    Q_OBJECT

    QTemporaryDir m_tmp;
    ProcessLauncher m_launcher;
    std::unique_ptr<MainFormFixture> m_fx;

    OutputPanel* panel() const { return m_fx->main->part<OutputPart>()->panel(); }
    void run()
    {
        m_fx->main->updateActions();
        m_fx->main->actions().get("AKorOutput")->trigger();
    }

private slots:
    void initTestCase()
    {
        if (m_launcher.findProgram("wine").isEmpty())
            QSKIP("Wine is not installed");
        if (qEnvironmentVariableIsSet("RAVN_SCREENSHOT")) {
            applyIcebergClassico(*qApp);
            chooseIconTheme();
        }
        m_fx = std::make_unique<MainFormFixture>();
        const QString host = m_fx->platform.program + "/programfiler/scriptvaert.js";
        QDir().mkpath(m_fx->platform.program + "/programfiler");
        QVERIFY(QFile::copy(
            qEnvironmentVariable("RAVN_SOURCE_DIR") + "/data/programfiler/scriptvaert.js", host));
        m_fx->start();
        m_fx->main->resize(1100, 720);
        m_fx->main->runActions().useLauncher(m_launcher, m_tmp.filePath("prefix"));
        QCOMPARE(m_fx->main->runActions().host().ensurePrefix(), QString());
    }
    // The window's end stops the prefix's Wine server.
    void cleanupTestCase() { m_fx.reset(); }

    void outputAndTheErrorLine()
    {
        const QString path = m_fx->dir.filePath("scripts/fejl.vbs");
        MainFormFixture::write(path,
            "' Tre linier ud, s\xe5 en fejl\r\n"
            "WScript.Echo \"Bl\xe5"
            "b\xe6"
            "rgr\xf8"
            "d\"\r\n"
            "For i = 1 To 3 : WScript.Echo \"Linie \" & i : Next\r\n"
            "Dim d : Set d = CreateObject(\"Scripting.Dictionary\")\r\n"
            "x = 7 / d.Count\r\n");
        m_fx->main->openWin(path);
        // Unsaved text is saved before the run.
        DocumentEditor* edit = m_fx->active()->Edit();
        edit->setPlainText(edit->text() + "' slut\n");
        QVERIFY(edit->isModified());
        QSignalSpy finished(panel(), &OutputPanel::runFinished);
        run();
        QVERIFY(panel()->isVisible());
        QVERIFY(finished.wait(180000));
        QVERIFY(!m_fx->active()->Edit()->isModified());
        QCOMPARE(finished.first().first().toInt(), 1);

        QStringList lines;
        for (int i = 0; i < panel()->lines()->count(); ++i)
            lines << panel()->lines()->item(i)->text();
        QCOMPARE(lines.size(), 5);
        QVERIFY(lines.at(0).startsWith("Blåbærgr")); // code page 437 has no "ø"
        QCOMPARE(lines.at(3), QString("Linie 3"));
        QVERIFY2(lines.at(4).startsWith(ScriptHost::windowsPath(path) + "(5, "),
            qPrintable(lines.at(4)));
        QVERIFY(panel()->state().contains("kode 1"));

        // Clicking the error line puts the caret on line 5 of the document.
        m_fx->active()->Edit()->setCaretPosition(0);
        QVERIFY(panel()->activateFirstError());
        QCOMPARE(m_fx->active()->filnavn(), path);
        QCOMPARE(m_fx->active()->Edit()->caretLine(), 4);

        // A picture of the window for the documentation, when asked for.
        if (const QString shot = qEnvironmentVariable("RAVN_SCREENSHOT"); !shot.isEmpty()) {
            m_fx->main->filePanel()->setFolder(QFileInfo(path).path());
            m_fx->main->filePanel()->selectFile(path);
            QTest::qWait(500);
            m_fx->main->grab().save(shot);
        }
    }

    void stopEndsARun()
    {
        const QString path = m_fx->dir.filePath("scripts/evig.vbs");
        MainFormFixture::write(path, "WScript.Echo \"start\"\r\nDo\r\nLoop\r\n");
        m_fx->main->openWin(path);
        QSignalSpy finished(panel(), &OutputPanel::runFinished);
        run();
        QVERIFY(panel()->isRunning());
        m_fx->main->updateActions();
        QVERIFY(!m_fx->main->actions().get("AKorOutput")->isEnabled());
        QTRY_COMPARE_WITH_TIMEOUT(panel()->lines()->count(), 1, 120000);
        auto* stop = panel()->findChild<QToolButton*>("stopKnap");
        QVERIFY(stop->isEnabled());
        stop->click();
        QVERIFY(finished.wait(60000));
        QCOMPARE(finished.first().first().toInt(), -1);
        QVERIFY(panel()->state().contains("stoppet"));
        QVERIFY(!stop->isEnabled());

        // Closing the panel stops a run as well.
        QSignalSpy again(panel(), &OutputPanel::runFinished);
        run();
        QVERIFY(panel()->isRunning());
        panel()->close();
        QVERIFY(again.wait(60000));
        QCOMPARE(again.first().first().toInt(), -1);
    }

    void onlyScriptsRunInThePanel()
    {
        const QString path = m_fx->dir.filePath("scripts/noter.txt");
        MainFormFixture::write(path, "tekst\r\n");
        m_fx->main->openWin(path);
        run();
        QCOMPARE(m_fx->prompter.texts("information").last(),
            QString("Kun scripts (.vbs, .js og .wsf) kan køres i outputvinduet."));
    }
};

QTEST_MAIN(TestOutputPanelWine)
#include "tst_outputpanel_wine.moc"
