// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/winetestsupport.h"
#include "shared/textfile.h"
#include "workbench/scripthelp/runcheck.h"

#include <QDir>
#include <QFile>
#include <QTest>

// The generator scripts for real under Wine's script host: the class list, and a script
// written for a class that runs and shows its properties. Wine's WMI has no SubclassesOf and
// cannot walk Properties_, so this also covers the ways round both.
class TestWmiScriptsWine : public QObject {
    Q_OBJECT

    std::unique_ptr<WineFixture> m_wine;
    // Both folders lie inside the fixture's folder and stand for the program's folder and the
    // user's WMI folder.
    QString m_prog;
    QString m_wmi;

    // Runs a script under the fixture's script host with the given arguments and starting folder,
    // returning its exit code and output.
    WineFixture::Outcome run(const QString& script, const QStringList& args, const QString& in)
    {
        return WineFixture::run(m_wine->host().captured(script, args, in));
    }
    // An unreadable file gives an empty string, so the later contains and startsWith checks fail
    // without aborting.
    QString les(const QString& path)
    {
        const Result<DecodedText> t = TextFile::read(path);
        return t ? t->text : QString();
    }
    // The checker over a written script, against the shipped object structure.
    QString kontroller(const QString& path, int& status)
    {
        // Standard output and error go into one string, so a failing check can print the whole
        // report; status receives runCheck's result.
        QString ud, fejl;
        QTextStream uds(&ud), fejls(&fejl);
        status = runCheck({ path },
            CheckKilder::fraArbejdsmappe(
                qEnvironmentVariable("RAVN_SOURCE_DIR") + "/data/workfolder"),
            uds, fejls);
        return ud + fejl;
    }

private slots:
    void initTestCase()
    {
        // Turns off Wine's debug messages so they do not mix into the captured output.
        qputenv("WINEDEBUG", "-all");
        m_wine = std::make_unique<WineFixture>();
        if (!m_wine->available())
            QSKIP("Wine is not installed");
        // prepare returns an empty string on success; otherwise the comparison shows its error.
        QCOMPARE(m_wine->prepare(), QString());
        m_prog = m_wine->folder() + "/programfiler";
        m_wmi = m_wine->folder() + "/bruger/WMI";
        QVERIFY(QDir().mkpath(m_prog) && QDir().mkpath(m_wmi));
        const QString kilde = qEnvironmentVariable("RAVN_SOURCE_DIR") + "/data/programfiler/";
        // The three scripts are copied from the source tree together with _wmiFaelles.vbs.
        for (const char* f :
            { "_wmiClasses.wsf", "_udskrivKode.wsf", "_udskrivKodeHTML.wsf", "_wmiFaelles.vbs" })
            QVERIFY(QFile::copy(kilde + f, m_prog + "/" + f));
    }
    void cleanupTestCase() { m_wine.reset(); }

    void classListHoldsTheCommonClasses()
    {
        // The lister writes where it runs, outside its own folder.
        const auto o = run(m_prog + "/_wmiClasses.wsf", {}, m_wmi);
        // The lister starts with m_wmi as its folder, and the list must appear there.
        QCOMPARE(o.exitCode, 0);
        QVERIFY2(QFile::exists(m_wmi + "/classes.txt"), qPrintable(o.output));
        const QStringList klasser
            = les(m_wmi + "/classes.txt").remove(u'\r').split(u'\n', Qt::SkipEmptyParts);
        for (const char* k : { "Win32_OperatingSystem", "Win32_Process", "Win32_LogicalDisk" })
            QVERIFY2(klasser.contains(k), qPrintable(klasser.join(' ')));
        // Classes that answer nothing under Wine are not offered.
        QVERIFY(!klasser.contains("Win32_Battery"));
        // The list must already be in case-insensitive sorted order.
        QStringList sorteret = klasser;
        sorteret.sort(Qt::CaseInsensitive);
        QCOMPARE(klasser, sorteret);
        // No temporary files are left behind in the program folder.
        QCOMPARE(QDir(m_prog).entryList({ "*.tmp" }, QDir::Files), QStringList());
    }

    void plainScriptListsEveryProperty()
    {
        const QString vbs = m_wmi + "/Win32_OperatingSystem.vbs";
        const auto skrevet = run(m_prog + "/_udskrivKode.wsf", { "Win32_OperatingSystem" }, m_wmi);
        QCOMPARE(skrevet.exitCode, 0);
        QVERIFY2(QFile::exists(vbs), qPrintable(skrevet.output));
        // The written script has a Vis line for each property.
        QVERIFY(les(vbs).contains("Vis \"Caption\", objItem.Caption"));

        const auto o = run(vbs, {}, m_wmi);
        QCOMPARE(o.exitCode, 0);
        // The output must open with the heading for the first instance.
        QVERIFY2(
            o.output.startsWith("----- Win32_OperatingSystem nr. 1 -----\n"), qPrintable(o.output));
        for (const char* linje : { "\nCaption: ", "\nVersion: ", "\nOSArchitecture: " })
            QVERIFY2(o.output.contains(linje), linje);

        int status = -1;
        // The checker must pass the script and type its variables as SWbemServices and
        // SWbemObject.
        const QString rapport = kontroller(vbs, status);
        QVERIFY2(status == 0, qPrintable(rapport));
        QVERIFY(rapport.contains("objwmiservice\tswbemservices\n"));
        QVERIFY(rapport.contains("objitem\tswbemobject\n"));
    }

    void htmlScriptWritesATablePage()
    {
        const QString vbs = m_wmi + "/Win32_LogicalDisk.vbs";
        const auto skrevet = run(m_prog + "/_udskrivKodeHTML.wsf", { "Win32_LogicalDisk" }, m_wmi);
        QCOMPARE(skrevet.exitCode, 0);
        QVERIFY2(QFile::exists(vbs), qPrintable(skrevet.output));

        const auto o = run(vbs, {}, m_wmi);
        QCOMPARE(o.exitCode, 0);
        const QString html = m_wmi + "/Win32_LogicalDisk.html";
        // The script reports the page by its Windows-style path, as windowsPath gives it.
        QCOMPARE(o.output, "Siden er skrevet: " + ScriptHost::windowsPath(html) + "\n");
        const QString side = les(html);
        QVERIFY(side.startsWith("<!DOCTYPE html>"));
        QVERIFY(side.contains("<h2>Forekomst 1</h2>"));
        // The property name is accepted in either casing.
        QVERIFY(side.contains("<tr><td class='navn'>DeviceId</td><td>C:</td></tr>")
            || side.contains("<tr><td class='navn'>DeviceID</td><td>C:</td></tr>"));
        QVERIFY(side.trimmed().endsWith("</body></html>"));

        int status = -1;
        const QString rapport = kontroller(vbs, status);
        QVERIFY2(status == 0, qPrintable(rapport));
    }

    void badClassNamesWriteNothing_data()
    {
        QTest::addColumn<QStringList>("argumenter");
        // A class name with a path, no argument at all, and two arguments.
        QTest::newRow("path") << QStringList { "..\\Win32_Process" };
        QTest::newRow("none") << QStringList {};
        QTest::newRow("two") << QStringList { "Win32_BIOS", "Win32_Process" };
    }
    void badClassNamesWriteNothing()
    {
        QFETCH(QStringList, argumenter);
        // The folder above WMI is listed before the run and compared afterwards, so any stray file
        // written there shows up.
        const QStringList foer = QDir(m_wine->folder() + "/bruger").entryList(QDir::Files);
        const auto o = run(m_prog + "/_udskrivKode.wsf", argumenter, m_wmi);
        QCOMPARE(o.exitCode, 1);
        QCOMPARE(QDir(m_wine->folder() + "/bruger").entryList(QDir::Files), foer);
        QVERIFY(!QFile::exists(m_wmi + "/Win32_BIOS.vbs"));
    }
};

QTEST_GUILESS_MAIN(TestWmiScriptsWine)
#include "tst_wmiscripts_wine.moc"
