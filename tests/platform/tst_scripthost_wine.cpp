// SPDX-License-Identifier: GPL-3.0-or-later
#include "winetestsupport.h"

#include <QDir>
#include <QFile>
#include <QTest>

// The host script under Wine's real script host: output, .wsf jobs, errors with their line,
// and file names that a shell would mangle.
class TestScriptHostWine : public QObject {
    Q_OBJECT

    std::unique_ptr<WineFixture> m_wine;

    // Creates any missing folders first. Returns an empty path when the file cannot be opened,
    // which callers can test with isEmpty.
    QString write(const QString& relative, const QByteArray& text)
    {
        const QString path = m_wine->folder() + "/" + relative;
        QDir().mkpath(QFileInfo(path).path());
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly))
            return {};
        f.write(text);
        return path;
    }

private slots:
    void initTestCase()
    {
        // Turns off Wine's debug channels, so their messages stay out of the captured output.
        qputenv("WINEDEBUG", "-all");
        m_wine = std::make_unique<WineFixture>();
        // Without Wine every test in the class is skipped.
        if (!m_wine->available())
            QSKIP("Wine is not installed");
        // prepare returns an empty string on success; on failure the comparison prints its
        // message.
        QCOMPARE(m_wine->prepare(), QString());
        QVERIFY(m_wine->host().prefixReady());
    }
    void cleanupTestCase() { m_wine.reset(); }

    void oddFileNameAndArgumentsArriveUnchanged()
    {
        // The folder has spaces in it, and the file name holds an apostrophe, $ and ;. The script
        // echoes its own name, the argument count, and each argument in brackets, so any change
        // shows.
        const QString path = write("mappe med mellemrum/it's $HOME;ls.vbs",
            "WScript.Echo \"navn=\" & WScript.ScriptName\r\n"
            "WScript.Echo \"antal=\" & WScript.Arguments.Count\r\n"
            "For i = 0 To WScript.Arguments.Count - 1\r\n"
            "  WScript.Echo \"[\" & WScript.Arguments(i) & \"]\"\r\n"
            "Next\r\n");
        const auto o = WineFixture::run(
            m_wine->host().captured(path, { "a b", "c\"d", "$x;y", "'q'" }, m_wine->folder()));
        QCOMPARE(o.exitCode, 0);
        QCOMPARE(
            o.output, QString("navn=it's $HOME;ls.vbs\nantal=4\n[a b]\n[c\"d]\n[$x;y]\n['q']\n"));
    }

    void wsfJobsMixVbscriptAndJscript()
    {
        // The library is pulled into the first job by a src attribute, which names it relative to
        // the .wsf file's folder.
        const QString lib
            = write("wsf/lib.vbs", "Function Dobbelt(n)\r\n  Dobbelt = n * 2\r\nEnd Function\r\n");
        QVERIFY(!lib.isEmpty());
        // The first job mixes languages: VBScript calls Tre from the JScript block, and JScript
        // sees the one argument "x". That gives "js true 1", then Dobbelt(21) = 42 and Tre(3) = 9.
        const QString path = write("wsf/to job.wsf",
            "<package>\r\n"
            "<job id=\"første\">\r\n"
            "<script language=\"VBScript\" src=\"lib.vbs\"/>\r\n"
            "<script language=\"JScript\">\r\n"
            "<![CDATA[\r\n"
            "function Tre(n) { return n * 3; }\r\n"
            "WScript.Echo(\"js \" + (1 < 2) + \" \" + WScript.Arguments.length);\r\n"
            "]]>\r\n"
            "</script>\r\n"
            "<script language=\"VBScript\">\r\n"
            "WScript.Echo \"vb\", Dobbelt(21), Tre(3)\r\n"
            "</script>\r\n"
            "</job>\r\n"
            "<job id=\"anden\">\r\n"
            "<object id=\"fso\" progid=\"Scripting.FileSystemObject\"/>\r\n"
            "<script language=\"JScript\">WScript.Echo(\"job 2\", "
            "fso.FolderExists(\"C:\\\\windows\"));</script>\r\n"
            "</job>\r\n"
            "</package>\r\n");
        auto o = WineFixture::run(m_wine->host().captured(path, { "x" }, m_wine->folder()));
        // With no /job switch only the first job runs; the second job's output is absent.
        QCOMPARE(o.output, QString("js true 1\nvb 42 9\n"));
        QCOMPARE(o.exitCode, 0);

        LaunchRequest second = m_wine->host().captured(path, {}, m_wine->folder());
        // The job switch goes in at index 3 of the arguments that captured builds; the second job
        // gets its fso object from its object element.
        second.arguments.insert(3, "/job:anden");
        o = WineFixture::run(second);
        QCOMPARE(o.output, QString("job 2 -1\n"));
    }

    // before is the output expected ahead of the error; where is the "(line, " text that follows
    // the script's Windows path in the report.
    void errorsAreReportedWithTheirLine_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("source");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("where");

        QTest::newRow("vbs runtime")
            << "koer.vbs"
            << QByteArray(
                   "WScript.Echo \"start\"\r\nx = 1\r\ny = x / 0\r\nWScript.Echo \"slut\"\r\n")
            << "start\n"
            << "(3, ";
        QTest::newRow("vbs type") << "type.vbs" << QByteArray("Dim a\r\n\r\na = CInt(\"x\")\r\n")
                                  << ""
                                  << "(3, ";
        QTest::newRow("js runtime")
            << "fejl.js" << QByteArray("var a = 1;\r\nnull.foo();\r\n") << ""
            << "(2, ";
        // A syntax error stops the script before anything runs, so nothing is echoed before the
        // report.
        QTest::newRow("js syntax")
            << "syntaks.js" << QByteArray("var a = 1;\r\nvar b = (;\r\n") << ""
            << "(2, ";
        QTest::newRow("wsf line inside the file")
            << "fejl.wsf"
            << QByteArray("<job>\r\n<script language=\"VBScript\">\r\nWScript.Echo \"a\"\r\n"
                          "z = 1 / 0\r\n</script>\r\n</job>\r\n")
            << "a\n"
            << "(4, ";
    }

    void errorsAreReportedWithTheirLine()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, source);
        QFETCH(QString, before);
        QFETCH(QString, where);
        const QString path = write("fejl/" + name, source);
        const auto o = WineFixture::run(m_wine->host().captured(path, {}, m_wine->folder()));
        // A script error must end the host with exit code 1.
        QCOMPARE(o.exitCode, 1);
        QVERIFY2(o.output.startsWith(before), qPrintable(o.output));
        const QString report = o.output.mid(before.size());
        // The report must start with the script's path in Windows form, followed by the line.
        QVERIFY2(report.startsWith(ScriptHost::windowsPath(path) + where), qPrintable(report));
        QVERIFY2(report.contains(" Scriptfejl "), qPrintable(report));
    }

    void missingScriptIsNotSilent()
    {
        const auto o = WineFixture::run(
            m_wine->host().captured(m_wine->folder() + "/findes-ikke.vbs", {}, m_wine->folder()));
        QCOMPARE(o.exitCode, 1);
        // A missing script still gives exit code 1 and names the file, instead of ending without a
        // word.
        QVERIFY(o.output.contains("findes-ikke.vbs"));
    }

    void consoleWordsRunThroughCmd()
    {
        // The words "Kør som cscript" puts after "cmd /K", here under /c and without a terminal.
        write("konsol/hej verden.vbs", "WScript.Echo \"hej fra konsollen\"\r\n");
        // Uses /c, so cmd ends after the script and needs no terminal. The script name has a space
        // in it and is given relative to the working folder.
        LaunchRequest r = m_wine->host().windowsProgram("cmd.exe",
            QStringList { "/c" } + m_wine->host().consoleScriptWords("hej verden.vbs"),
            m_wine->folder() + "/konsol");
        const auto o = WineFixture::run(r);
        QCOMPARE(o.exitCode, 0);
        QVERIFY2(o.output.contains("hej fra konsollen"), qPrintable(o.output));
    }
};

QTEST_GUILESS_MAIN(TestScriptHostWine)
#include "tst_scripthost_wine.moc"
