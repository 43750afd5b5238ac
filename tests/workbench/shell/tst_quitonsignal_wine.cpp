// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainformfixture.h"
#include "platform/launcher.h"
#include "platform/scripthost.h"
#include "platform/systemplatform.h"
#include "tests/support/xdotool.h"

#include <csignal>
#include <QElapsedTimer>
#include <QProcess>
#include <QStandardPaths>

// The real program told to end by the system (logout, `kill`) while a script runs under Wine
// and a typed text is unsaved: it ends by itself, with its settings written, the unsaved
// text kept for the next start and no Wine process of its prefix left.
class TstQuitOnSignalWine : public QObject {
    Q_OBJECT

    QTemporaryDir m_data; // XDG_DATA_HOME: the program's Wine prefix lives in it
    QString m_xvfb;
    QString m_xdotool;
    bool m_wine = false;

    QString prefix() const { return m_data.filePath("ravnpen/wine"); }

    // The command lines of the processes whose environment names the prefix.
    QStringList wineProcesses() const
    {
        QStringList found;
        const QByteArray mark = "WINEPREFIX=" + prefix().toLocal8Bit();
        for (const QString& entry : QDir("/proc").entryList(QDir::Dirs)) {
            QFile omgivelser("/proc/" + entry + "/environ");
            QFile cmdline("/proc/" + entry + "/cmdline");
            if (!omgivelser.open(QIODevice::ReadOnly)
                || !omgivelser.readAll().split('\0').contains(mark)
                || !cmdline.open(QIODevice::ReadOnly))
                continue;
            found << QString::fromLocal8Bit(cmdline.readAll().replace('\0', ' '));
        }
        return found;
    }
    bool scriptRuns() const
    {
        return !wineProcesses().filter("wscript", Qt::CaseInsensitive).isEmpty();
    }

private slots:
    void initTestCase()
    {
        m_xvfb = QStandardPaths::findExecutable("Xvfb");
        m_xdotool = QStandardPaths::findExecutable("xdotool");
        if (m_xvfb.isEmpty() || m_xdotool.isEmpty())
            QSKIP("Xvfb and xdotool are needed to work the real program");
        // Without Wine the rest still holds: settings and copies.
        ProcessLauncher launcher;
        ScriptHost host(launcher, prefix(), {});
        m_wine = host.available();
        if (m_wine)
            QCOMPARE(host.ensurePrefix(), QString());
    }

    void cleanupTestCase()
    {
        ProcessLauncher launcher;
        ScriptHost(launcher, prefix(), {}).stopServer();
    }

    void endsInOrder_data()
    {
        QTest::addColumn<int>("signalNumber");
        QTest::newRow("SIGTERM") << SIGTERM;
        QTest::newRow("SIGHUP") << SIGHUP;
    }

    void endsInOrder()
    {
        QFETCH(int, signalNumber);
        MainFormFixture f;
        f.makePersonalFolders(SystemPlatform().userName());
        const QString options = f.work("options/mainoptions.txt");
        QVERIFY(!QFile::exists(options));
        // Runs long enough to be there when the signal comes.
        const QString script = f.work("vent.vbs");
        MainFormFixture::write(script, "WScript.Sleep 300000\r\n");

        struct Stopped {
            QProcess server, ravnpen;
            ~Stopped()
            {
                for (QProcess* p : { &ravnpen, &server }) {
                    p->kill();
                    p->waitForFinished(5000);
                }
            }
        } procs;
        procs.server.start(
            m_xvfb, { "-displayfd", "1", "-screen", "0", "1280x900x24", "-nolisten", "tcp" });
        QVERIFY(procs.server.waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(procs.server.canReadLine(), 30000);
        const QString display = u':' + QString::fromLatin1(procs.server.readLine()).trimmed();

        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("DISPLAY", display);
        env.insert("QT_QPA_PLATFORM", "xcb");
        env.insert("RAVNPEN_HOME", f.platform.work);
        env.insert("XDG_STATE_HOME", f.dir.filePath("state"));
        env.insert("XDG_DATA_HOME", m_data.path());
        procs.ravnpen.setProcessEnvironment(env);
        procs.ravnpen.start(qEnvironmentVariable("RAVN_BIN_DIR") + "/ravnpen", { script });
        QVERIFY(procs.ravnpen.waitForStarted());
        const XdoTool tool(m_xdotool, env);
        const QString window = tool.waitForWindow("vent\\.vbs");
        QVERIFY2(!window.isEmpty(), "the main window did not appear within two minutes");
        QTest::qWait(1500);
        tool.clickInEditor(window);
        if (m_wine) {
            // F9 runs the script as a double click would.
            tool.run({ "key", "F9" });
            QTRY_VERIFY_WITH_TIMEOUT(scriptRuns(), 120000);
        }
        tool.run({ "type", "--delay", "20", "' ikke gemt" });
        const QString copies = f.dir.filePath("state/ravnpen/recovery");
        QTRY_COMPARE_WITH_TIMEOUT(
            QDir(copies).entryList({ "*.gendan" }, QDir::Files).size(), 1, 60000);

        ::kill(pid_t(procs.ravnpen.processId()), signalNumber);
        QVERIFY(procs.ravnpen.waitForFinished(60000));
        QCOMPARE(procs.ravnpen.exitStatus(), QProcess::NormalExit);
        QCOMPARE(procs.ravnpen.exitCode(), 0);
        QVERIFY(QFile::exists(options));
        const QStringList kept = QDir(copies).entryList({ "*.gendan" }, QDir::Files);
        QCOMPARE(kept.size(), 1);
        QVERIFY(MainFormFixture::read(copies + u'/' + kept[0]).contains("ikke gemt"));
        QCOMPARE(MainFormFixture::read(script), QByteArray("WScript.Sleep 300000\r\n"));
        if (m_wine)
            QTRY_COMPARE_WITH_TIMEOUT(wineProcesses(), QStringList(), 15000);
    }
};

QTEST_MAIN(TstQuitOnSignalWine)
#include "tst_quitonsignal_wine.moc"
