// SPDX-License-Identifier: GPL-3.0-or-later
#include "shared/textfile.h"
#include "workbench/scripthelp/runcheck.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

// Runs runCheck on files in a temporary work folder that holds a three-object structure. It checks
// the report text, the error text and the exit code: 0 when clean, 1 when there are reports, 2
// when a file or source cannot be read.
class TestRunCheck : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;
    CheckKilder m_kilder;

    // Writes raw bytes under the temporary folder and creates subfolders first; a failed write
    // aborts the test binary.
    QString skriv(const QString& navn, const QByteArray& indhold)
    {
        const QString sti = m_dir.filePath(navn);
        QDir().mkpath(QFileInfo(sti).path());
        if (!TextFile::writeBytes(sti, indhold))
            qFatal("could not write %s", qPrintable(sti));
        return sti;
    }

    // Both output strings are cleared first, so each call sees only its own output.
    int koer(const QStringList& filer, QString& ud, QString& fejl)
    {
        ud.clear();
        fejl.clear();
        QTextStream u(&ud), f(&fejl);
        return runCheck(filer, m_kilder, u, f);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // The tests below copy these sources and swap a single path (strukturfil or defaultfil) to
        // make one source missing.
        m_kilder = CheckKilder::fraArbejdsmappe(m_dir.path());
        // Six structure lines for the six data lines. Each data line here is only the icon digit,
        // with no definition text.
        skriv("strukturobjekter/allestrukturer.txt",
            "WScript\r\n\tEcho\r\nFileSystemObject\r\n\tGetFolder\r\nFolder\r\n\tName\r\n");
        skriv("strukturobjekter/alledata.txt", "0\r\n1\r\n0\r\n1\r\n0\r\n2\r\n");
        // One default pair: the name WScript with the type wscript.
        skriv("options/boxfiler/default.txt", "WScript\r\nwscript\r\n");
    }

    void cleanScriptAndReports()
    {
        // Uses only known objects and members. The report lists each element with its structure
        // type, and that includes WScript, which comes from the defaults.
        const QString god = skriv("god.vbs",
            "Set fso = CreateObject(\"Scripting.FileSystemObject\")\r\n"
            "Set f = fso.GetFolder(\".\")\r\nWScript.Echo f.Name\r\n");
        // The upper-case .VBS extension must still count as a script.
        const QString daarlig = skriv("daarlig.VBS",
            "Set fso = CreateObject(\"Scripting.FileSystemObject\")\r\n"
            "Set t = fso.OpenTextFile(\"x\")\r\nSet d = CreateObject(\"Scripting.Dictionary\")\r\n"
            "Set z = fso.Zap\r\n");
        QString ud, fejl;
        QCOMPARE(koer({ god }, ud, fejl), 0);
        QCOMPARE(ud,
            "== " + god
                + "\nElement\tStrukturelement\nWScript\twscript\nfso\tfilesystemobject\n"
                  "f\tfolder\nEventuelt: Information\n");
        QVERIFY(fejl.isEmpty());

        QCOMPARE(koer({ daarlig, god }, ud, fejl), 1);
        QVERIFY2(ud.contains("Eventuelt: Information\n2. Ukendt objekt: textstream\n"
                             "3. Ukendt objekt: dictionary\n4. FileSystemObject...\n== "),
            qPrintable(ud));
    }

    void otherFilesAndErrors()
    {
        QString ud, fejl;
        const QString txt = skriv("notat.txt", "Set x = y.z\r\n");
        QCOMPARE(koer({ txt }, ud, fejl), 0);
        QVERIFY(ud.contains("Ikke et scriptdokument"));

        // A missing file gives exit code 2, and the error is prefixed with its path.
        QCOMPARE(koer({ m_dir.filePath("findes-ikke.vbs") }, ud, fejl), 2);
        QVERIFY(fejl.startsWith(m_dir.filePath("findes-ikke.vbs") + ": "));

        CheckKilder uden = m_kilder;
        uden.strukturfil = m_dir.filePath("ingen.txt");
        QTextStream u(&ud), f(&fejl);
        fejl.clear();
        // When the structure cannot be loaded, the run fails with 2 even for a file that is not a
        // script.
        QCOMPARE(runCheck({ txt }, uden, u, f), 2);
        QVERIFY(fejl.startsWith(QString::fromUtf8("Objektstrukturen kunne ikke indlæses")));
    }

    void missingDefaultsMeansNoObjects()
    {
        CheckKilder uden = m_kilder;
        uden.defaultfil = m_dir.filePath("ingen-default.txt");
        const QString f = skriv("w.wsf",
            "<job><script language=\"VBScript\">\r\n"
            "Set a = WScript.Arguments\r\n</script></job>\r\n");
        QString ud, fejl;
        QTextStream u(&ud), e(&fejl);
        QCOMPARE(runCheck({ f }, uden, u, e), 1);
        QVERIFY2(ud.endsWith("Eventuelt: Information\n2. Set...\n"), qPrintable(ud));
    }
};

QTEST_GUILESS_MAIN(TestRunCheck)
#include "tst_runcheck.moc"
