// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/recordinglauncher.h"
#include "platform/scripthost.h"
#include "platform/shellstart.h"
#include "support/fakeprompter.h"
#include "workbench/runner/errorinfo.h"
#include "workbench/runner/runnertables.h"
#include "workbench/runner/scriptrunner.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

struct Document : RunnableDocument {
    QString name;
    bool modified = false;
    bool saveWorks = true;
    int saves = 0;
    QString fileName() const override { return name; }
    bool isModified() const override { return modified; }
    bool save() override
    {
        ++saves;
        if (saveWorks)
            modified = false;
        return saveWorks && !name.isEmpty();
    }
};

struct Selection : FileSelection {
    explicit Selection(QString f = {})
        : file(std::move(f))
    { }
    QString file;
    QString selectedFile() const override { return file; }
};

} // namespace

// The run actions, checked by the programs, arguments and folders they hand on.
class TestScriptRunner : public QObject {
    Q_OBJECT

    QTemporaryDir m_tmp;
    QString m_work;
    RecordingLauncher m_launcher;
    FakePrompter m_prompter;
    std::unique_ptr<ScriptHost> m_host;
    std::unique_ptr<ShellStart> m_shell;
    std::unique_ptr<ScriptRunner> m_runner;

    void touch(const QString& path, bool executable = false)
    {
        QDir().mkpath(QFileInfo(path).path());
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.close();
        if (executable)
            f.setPermissions(f.permissions() | QFile::ExeOwner);
    }
    const LaunchRequest& last() const { return m_launcher.started.last(); }
    QString hostZ() const { return ScriptHost::windowsPath(m_host->hostScript()); }

private slots:
    void initTestCase()
    {
        m_work = m_tmp.filePath("work");
        touch(m_tmp.filePath("prefix/drive_c/windows/system32/cscript.exe"));
        for (const char* name : { "test.vbs", "build.bat", "noter", "it's $x; y.vbs" })
            touch(m_work + "/" + name);
        touch(m_tmp.filePath("bin/tavlebygger"), true);
        m_host = std::make_unique<ScriptHost>(m_launcher, m_tmp.filePath("prefix"),
            m_tmp.filePath("bin/programfiler/scriptvaert.js"));
        m_shell = std::make_unique<ShellStart>(m_launcher, *m_host);
        m_runner
            = std::make_unique<ScriptRunner>(*m_shell, *m_host, m_prompter, m_tmp.filePath("bin"));
        QDir::setCurrent(m_work);
    }
    void init()
    {
        m_launcher.started.clear();
        m_prompter.asked.clear();
    }

    void runAsCscriptOnAScript()
    {
        QCOMPARE(m_runner->korSomCscript(Selection(m_work + "/test.vbs")), 42);
        QCOMPARE(last().program, QString("/usr/bin/x-terminal-emulator"));
        QCOMPARE(last().arguments,
            (QStringList { "-e", "/usr/bin/wine", "cmd.exe", "/K", "cscript", "//nologo", hostZ(),
                "test.vbs" }));
        QCOMPARE(last().workingFolder, m_work);
    }

    void runAsCscriptOnABatchDropsTheExtension()
    {
        QCOMPARE(m_runner->korSomCscript(Selection(m_work + "/build.bat")), 42);
        QCOMPARE(
            last().arguments, (QStringList { "-e", "/usr/bin/wine", "cmd.exe", "/K", "build" }));
    }

    void activateABatchKeepsTheExtension()
    {
        QCOMPARE(m_runner->aktiverScript(Selection(m_work + "/build.bat")), 42);
        QCOMPARE(last().arguments,
            (QStringList { "-e", "/usr/bin/wine", "cmd.exe", "/K", "build.bat" }));
        QCOMPARE(last().workingFolder, m_work);
    }

    void nothingSelectedStartsNothing()
    {
        QCOMPARE(m_runner->aktiverScript(Selection()), ScriptRunner::NotStarted);
        QCOMPARE(m_runner->korSomCscript(Selection()), ScriptRunner::NotStarted);
        QVERIFY(m_launcher.started.isEmpty());
    }

    void commandBoxWithAnEmptyCommand()
    {
        QCOMPARE(m_runner->runCommand("", "/c dir"), 42);
        QCOMPARE(last().arguments, (QStringList { "-e", "/usr/bin/wine", "cmd.exe", "/c", "dir" }));
        QCOMPARE(last().workingFolder, m_work);
    }

    void oddFileNameIsOneArgument()
    {
        const QString odd = m_work + "/it's $x; y.vbs";
        QCOMPARE(m_runner->AktiverFil(odd), 42);
        QCOMPARE(last().arguments.last(), ScriptHost::windowsPath(odd));
        QCOMPARE(m_runner->korSomCscript(Selection(odd)), 42);
        QCOMPARE(last().arguments.last(), QString("it's $x; y.vbs"));
    }

    void runDocumentSavesFirst()
    {
        Document doc;
        doc.name = m_work + "/test.vbs";
        doc.modified = true;
        QCOMPARE(m_runner->Ago(doc), 42);
        QCOMPARE(doc.saves, 1);
        QCOMPARE(last().arguments.mid(0, 1), QStringList { "wscript.exe" });

        // An unnamed document only gets the save dialog.
        Document unnamed;
        m_launcher.started.clear();
        QCOMPARE(m_runner->Ago(unnamed), ScriptRunner::NotStarted);
        QCOMPARE(unnamed.saves, 1);
        // A failed save never runs the old file.
        doc.modified = true;
        doc.saveWorks = false;
        QCOMPARE(m_runner->Ago(doc), ScriptRunner::NotStarted);
        // No extension: nothing to start.
        Document plain;
        plain.name = m_work + "/noter";
        QCOMPARE(m_runner->Ago(plain), ScriptRunner::NotStarted);
        QVERIFY(m_launcher.started.isEmpty());
    }

    void outputRunKeepsTheSaveRule()
    {
        Document doc;
        doc.name = m_work + "/test.vbs";
        doc.modified = true;
        const auto request = m_runner->captureRequest(doc);
        QVERIFY(request);
        QCOMPARE(doc.saves, 1);
        QCOMPARE(request->arguments,
            (QStringList {
                "cscript.exe", "//nologo", hostZ(), ScriptHost::windowsPath(doc.name) }));
        QCOMPARE(request->workingFolder, m_work);
        QVERIFY(m_launcher.started.isEmpty()); // the output panel starts it

        Document unnamed;
        QVERIFY(!m_runner->captureRequest(unnamed));
        QCOMPARE(unnamed.saves, 1);
        doc.modified = true;
        doc.saveWorks = false;
        QVERIFY(!m_runner->captureRequest(doc));
        Document batch;
        batch.name = m_work + "/build.bat";
        QVERIFY(!m_runner->captureRequest(batch));
        QCOMPARE(m_prompter.texts("information"),
            QStringList { "Kun scripts (.vbs, .js og .wsf) kan køres i outputvinduet." });

        // Without Wine: the message for a file with no program.
        m_launcher.programs.remove("wine");
        Document ok;
        ok.name = m_work + "/test.vbs";
        QVERIFY(!m_runner->captureRequest(ok));
        m_launcher.programs.insert("wine", "/usr/bin/wine");
        QCOMPARE(m_prompter.asked.last().text, ErrorInfo::text(31));
        QCOMPARE(m_prompter.asked.last().caption, QString("Fejlinformation"));
    }

    // Runs that name no folder go to the file panel's folder; those that need the file's own
    // folder keep it; a panel folder that is gone leaves Ravnpen's own.
    void runsHappenInTheCurrentFolder_data()
    {
        QTest::addColumn<int>("hvad");
        QTest::addColumn<bool>("panelFindes");
        QTest::addColumn<QString>("mappe"); // relative to the temporary folder
        enum { Ago, Rediger, Aktiver, AktiverBat, Kommando, Konsol, Program };
        QTest::newRow("Kør scriptet") << int(Ago) << true << "panel";
        QTest::newRow("Rediger i andet program") << int(Rediger) << true << "panel";
        QTest::newRow("Aktiver script") << int(Aktiver) << true << "panel";
        QTest::newRow("Aktiver script on a .bat") << int(AktiverBat) << true << "work";
        QTest::newRow("Kør in the command box") << int(Kommando) << true << "panel";
        QTest::newRow("Konsol...") << int(Konsol) << true << "panel";
        QTest::newRow("sibling program") << int(Program) << true << "panel";
        QTest::newRow("panel folder gone") << int(Ago) << false << "work";
    }
    void runsHappenInTheCurrentFolder()
    {
        QFETCH(int, hvad);
        QFETCH(bool, panelFindes);
        QFETCH(QString, mappe);
        const QString panel = m_tmp.filePath(panelFindes ? "panel" : "væk");
        QDir().mkpath(m_tmp.filePath("panel"));
        m_runner->setCurrentFolder([panel] { return panel; });
        Document doc;
        doc.name = m_work + "/test.vbs";
        int kode = 0;
        switch (hvad) {
        case 0:
            kode = m_runner->Ago(doc);
            break;
        case 1:
            kode = m_runner->Ago(doc, "edit");
            break;
        case 2:
            kode = m_runner->aktiverScript(Selection(m_work + "/test.vbs"));
            break;
        case 3:
            kode = m_runner->aktiverScript(Selection(m_work + "/build.bat"));
            break;
        case 4:
            kode = m_runner->runCommand("cmd", "/c dir");
            break;
        case 5:
            kode = m_runner->runCommand("", "");
            break;
        case 6:
            kode = m_runner->openProgram("tavlebygger.exe");
            break;
        }
        m_runner->setCurrentFolder({});
        QCOMPARE(kode, 42);
        QCOMPARE(last().workingFolder, m_tmp.filePath(mappe));
        QCOMPARE(QDir::currentPath(), m_work);
    }

    void errorCodesShowTheirMessageOnlyBelow33()
    {
        QCOMPARE(m_runner->AktiverFil(m_work + "/mangler.vbs"), 2);
        QCOMPARE(m_prompter.texts("information"),
            QStringList { "Den specificerede fil blev ikke fundet." });
        m_prompter.asked.clear();
        m_runner->ErrorInfo(33);
        m_runner->ErrorInfo(42);
        QVERIFY(m_prompter.asked.isEmpty());
    }

    void goScriptChecks_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("message");
        QTest::newRow("empty") << ""
                               << "Der mangler et filnavn!";
        QTest::newRow("no extension") << "noter"
                                      << "Der mangler et filefternavn!";
        QTest::newRow("missing") << "mangler.vbs"
                                 << "Filen blev ikke fundet!";
    }
    void goScriptChecks()
    {
        QFETCH(QString, name);
        QFETCH(QString, message);
        QCOMPARE(m_runner->goScript(name.isEmpty() ? name : m_work + "/" + name),
            ScriptRunner::NotStarted);
        QCOMPARE(m_prompter.texts("information"), QStringList { message });
        QVERIFY(m_launcher.started.isEmpty());
    }

    void siblingProgramFallsBackToTheLinuxName()
    {
        QCOMPARE(m_runner->openProgram("tavlebygger.exe"), 42);
        QCOMPARE(last().program, m_tmp.filePath("bin/tavlebygger"));
        QVERIFY(last().arguments.isEmpty());
        QCOMPARE(m_runner->openProgram("Dagsliste.exe"), ScriptRunner::NotStarted);
        QCOMPARE(m_prompter.texts("information"), QStringList { "Filen blev ikke fundet!" });
    }

    void internalBrowserMissingIsFileNotFound()
    {
        QCOMPARE(m_runner->openAddress(RunnerTables::homePage(), true), 2);
        QCOMPARE(m_prompter.texts("information"),
            QStringList { "Den specificerede fil blev ikke fundet." });
        m_prompter.asked.clear();
        QCOMPARE(m_runner->openAddress(RunnerTables::defaultAddress(), false), 42);
        QCOMPARE(last().program, QString("/usr/bin/xdg-open"));
        QVERIFY(RunnerTables::feedbackPage().endsWith("/sendmail.asp?strEmne=Ravnpen"));
    }

    void tables()
    {
        const auto folders = RunnerTables::exampleFolders("/w");
        QCOMPARE(folders.size(), 10);
        QCOMPARE(folders.last().path, QString("/w/Eksempler/WindowsScriptFiles"));
        QCOMPARE(RunnerTables::opgaverScript(true, m_work, "/cur"), m_work + "/opgaver.vbs");
        QCOMPARE(RunnerTables::opgaverScript(true, m_work + "/nej", "/cur"),
            QString("/cur/opgaver.vbs"));
        QCOMPARE(RunnerTables::opgaverScript(false, m_work, "/cur"), QString("/cur/opgaver.vbs"));
        QCOMPARE(RunnerTables::balloon(RunnerTables::RunButton::KorSomCscript, false).text,
            QString("Vælg script i fillisten,\nder skal køres som cscript.\n\n"));
    }
};

QTEST_GUILESS_MAIN(TestScriptRunner)
#include "tst_scriptrunner.moc"
