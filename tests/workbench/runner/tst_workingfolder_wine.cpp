// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/shellstart.h"
#include "platform/winetestsupport.h"
#include "support/fakeprompter.h"
#include "workbench/runner/scriptrunner.h"

#include <QDir>
#include <QFile>
#include <QTest>

// "Kør scriptet" for real under Wine: a script that writes a file by a relative name writes
// it into the file panel's folder, not where Ravnpen was started.
class TestWorkingFolderWine : public QObject {
    Q_OBJECT

    std::unique_ptr<WineFixture> m_wine;

private slots:
    // Turns off Wine's debug output in this process's environment, skips every test when Wine is
    // missing, and requires prepare() to report no error, which it does as an empty string.
    void initTestCase()
    {
        qputenv("WINEDEBUG", "-all");
        m_wine = std::make_unique<WineFixture>();
        if (!m_wine->available())
            QSKIP("Wine is not installed");
        QCOMPARE(m_wine->prepare(), QString());
    }
    void cleanupTestCase() { m_wine.reset(); }

    void aRelativeFileLandsInThePanelFolder()
    {
        // Three separate folders, so the place where relativ.txt appears shows which working
        // folder the script ran in; the panel folder's name has a space in it.
        const QString start = m_wine->folder() + "/startmappe";
        const QString panel = m_wine->folder() + "/panel mappe";
        const QString scripts = m_wine->folder() + "/scripts";
        for (const QString& d : { start, panel, scripts })
            QVERIFY(QDir().mkpath(d));
        QFile f(scripts + "/skriv.vbs");
        QVERIFY(f.open(QIODevice::WriteOnly));
        // The script names relativ.txt only by a relative path, so the file lands in whatever
        // folder Windows Script Host was started in.
        f.write("Set fso = CreateObject(\"Scripting.FileSystemObject\")\r\n"
                "Set t = fso.CreateTextFile(\"relativ.txt\", True)\r\n"
                "t.WriteLine \"her\"\r\n"
                "t.Close\r\n");
        f.close();
        // The test process stands in start, the folder the script must not inherit.
        QDir::setCurrent(start);

        ProcessLauncher launcher;
        ShellStart shell(launcher, m_wine->host());
        FakePrompter prompter;
        ScriptRunner runner(shell, m_wine->host(), prompter, m_wine->folder());
        // The runner takes the panel folder from this callback.
        runner.setCurrentFolder([panel] { return panel; });
        // The document reports that it is unmodified and that saving succeeds.
        struct Doc : RunnableDocument {
            QString name;
            QString fileName() const override { return name; }
            bool isModified() const override { return false; }
            bool save() override { return true; }
        } doc;
        doc.name = scripts + "/skriv.vbs";
        // Success only means the script was started; the file appears later, so the next line
        // polls for it for up to two minutes.
        QVERIFY(ShellStart::succeeded(runner.Ago(doc)));
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(panel + "/relativ.txt"), 120000);
        QVERIFY(!QFile::exists(start + "/relativ.txt"));
        QVERIFY(!QFile::exists(scripts + "/relativ.txt"));
        // Running the script must leave the test process's own current folder unchanged.
        QCOMPARE(QDir::currentPath(), start);
        // The runner must not have asked the prompter anything.
        QVERIFY(prompter.asked.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestWorkingFolderWine)
#include "tst_workingfolder_wine.moc"
