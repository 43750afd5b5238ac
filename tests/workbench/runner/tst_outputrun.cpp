// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/winetestsupport.h"
#include "workbench/runner/consoleoutput.h"
#include "workbench/runner/outputrun.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTest>

// A script's output read back line by line, its error line found, and a run stopped.
class TestOutputRun : public QObject {
    Q_OBJECT

    std::unique_ptr<WineFixture> m_wine;

    QString write(const QString& name, const QByteArray& text)
    {
        const QString path = m_wine->folder() + "/" + name;
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly))
            return {};
        f.write(text);
        return path;
    }

private slots:
    void initTestCase()
    {
        m_wine = std::make_unique<WineFixture>();
        if (!m_wine->available())
            QSKIP("Wine is not installed");
        QCOMPARE(m_wine->prepare(), QString());
    }
    void cleanupTestCase() { m_wine.reset(); }

    void linesAndTheErrorLine()
    {
        // Windows-1252 source: "Blåbær" in the ANSI code page.
        const QString path = write("ud.vbs",
            "WScript.Echo \"Bl\xe5"
            "b\xe6"
            "r\"\r\nWScript.Echo 1 + 1\r\nx = 1 / 0\r\n");
        OutputRun run;
        QStringList lines;
        connect(&run, &OutputRun::lineReady, this, [&](const QString& l) { lines << l; });
        QSignalSpy finished(&run, &OutputRun::finished);
        QVERIFY(run.start(m_wine->host().captured(path, {}, m_wine->folder())));
        QVERIFY(finished.wait(120000));
        QCOMPARE(finished.first().first().toInt(), 1);
        QCOMPARE(lines.size(), 3);
        QCOMPARE(lines.at(0), QString("Blåbær"));
        QCOMPARE(lines.at(1), QString("2"));
        const auto where = ConsoleOutput::parseErrorLine(lines.at(2));
        QCOMPARE(where.file, path);
        QCOMPARE(where.line, 3);
    }

    void stopEndsARun()
    {
        const QString path = write("evig.vbs", "WScript.Echo \"start\"\r\nDo\r\nLoop\r\n");
        OutputRun run;
        QSignalSpy lines(&run, &OutputRun::lineReady);
        QSignalSpy finished(&run, &OutputRun::finished);
        QVERIFY(run.start(m_wine->host().captured(path, {}, m_wine->folder())));
        QVERIFY(!run.start(m_wine->host().captured(path, {}, m_wine->folder())));
        QVERIFY(lines.wait(120000));
        run.stop();
        QVERIFY(finished.wait(60000));
        QCOMPARE(finished.first().first().toInt(), -1);
        QVERIFY(!run.isRunning());
    }
};

QTEST_GUILESS_MAIN(TestOutputRun)
#include "tst_outputrun.moc"
