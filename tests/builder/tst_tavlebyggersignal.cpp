// SPDX-License-Identifier: GPL-3.0-or-later
#include <csignal>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

// The real Tavlebygger told to end by the system (logout, `kill`): it ends by itself with
// exit code 0 and its settings written, where the signal used to kill it on the spot.
class TstTavlebyggerSignal : public QObject {
    Q_OBJECT

    // Whether the process has its own handler for the signal yet (SigCgt in /proc).
    static bool fanger(qint64 pid, int signal)
    {
        QFile status(QStringLiteral("/proc/%1/status").arg(pid));
        if (!status.open(QIODevice::ReadOnly))
            return false;
        for (const QByteArray& linje : status.readAll().split('\n')) {
            if (linje.startsWith("SigCgt:"))
                return (linje.mid(7).trimmed().toULongLong(nullptr, 16) >> (signal - 1)) & 1;
        }
        return false;
    }

private slots:
    void endsInOrder_data()
    {
        QTest::addColumn<int>("signalNumber");
        QTest::newRow("SIGTERM") << SIGTERM;
        QTest::newRow("SIGHUP") << SIGHUP;
    }

    void endsInOrder()
    {
        QFETCH(int, signalNumber);
        QTemporaryDir dir;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert("RAVNPEN_HOME", dir.filePath("work"));
        env.insert("XDG_STATE_HOME", dir.filePath("state"));
        env.insert("XDG_CONFIG_HOME", dir.filePath("config"));
        env.insert("XDG_DATA_HOME", dir.filePath("data"));
        QProcess p;
        p.setProcessEnvironment(env);
        p.start(qEnvironmentVariable("RAVN_BIN_DIR") + "/tavlebygger");
        QVERIFY(p.waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(fanger(p.processId(), signalNumber), 60000);
        ::kill(pid_t(p.processId()), signalNumber);
        QVERIFY(p.waitForFinished(60000));
        QCOMPARE(p.exitStatus(), QProcess::NormalExit);
        QCOMPARE(p.exitCode(), 0);
        QVERIFY(QFile::exists(dir.filePath("work/Opgavestruktur/options/mainopt.txt")));
    }
};

QTEST_GUILESS_MAIN(TstTavlebyggerSignal)
#include "tst_tavlebyggersignal.moc"
