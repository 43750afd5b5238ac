// SPDX-License-Identifier: GPL-3.0-or-later
#include "shared/textfile.h"
#include "workbench/scripthelp/medlemspopup.h"
#include "workbench/scripthelp/medlemstabel.h"
#include "workbench/scripthelp/strukturliste.h"
#include "workbench/scripthelp/vbschecker.h"

#include <QDir>
#include <QSet>
#include <QTest>

// The object structure that ships: it must load, and every type the checker can derive
// must be an object with members, under the name the checker derives.
class TestObjektData : public QObject {
    Q_OBJECT
    QString m_mappe;
    // Loaded once in initTestCase and read by every test after it.
    StrukturListe m_struktur;

    // Returns a file's lines; a read error aborts the whole test binary, because no caller can go
    // on without the lines.
    QStringList linjer(const QString& sti)
    {
        const Result<TextLines> l = TextFile::readLines(sti);
        if (!l)
            qFatal("%s", qPrintable(l.error()));
        return l->lines;
    }

private slots:
    void initTestCase()
    {
        // Reads the data in the source tree named by RAVN_SOURCE_DIR.
        m_mappe = qEnvironmentVariable("RAVN_SOURCE_DIR") + "/data/workfolder/strukturobjekter";
        // The structure file and the data file are read as a pair, line i of one belonging to line
        // i of the other.
        auto s = StrukturListe::hent(m_mappe + "/allestrukturer.txt", m_mappe + "/alledata.txt");
        QVERIFY2(s.ok(), qPrintable(s.error()));
        m_struktur = s.value();
    }

    // Both files must be Windows-1252 with CR LF. Their line counts must match each other and also
    // the number of nodes that were loaded.
    void filesMatchLineForLine()
    {
        for (const char* navn : { "allestrukturer.txt", "alledata.txt" }) {
            const auto tekst = TextFile::read(m_mappe + '/' + navn);
            QVERIFY(tekst.ok());
            // Plain Windows-1252 with CR LF, as the structure builder writes it.
            QCOMPARE(tekst->encoding, TextEncoding::Ansi);
            QCOMPARE(tekst->lineEnding, LineEnding::CrLf);
        }
        QCOMPARE(linjer(m_mappe + "/alledata.txt").size(),
            linjer(m_mappe + "/allestrukturer.txt").size());
        QCOMPARE(m_struktur.antal(), linjer(m_mappe + "/alledata.txt").size());
    }

    // Collects type names from three places: fixed ProgID words, the types returned by
    // alleAfledteTyper(), and the types listed in default.txt. Each one must be a known object
    // whose member popup would show.
    void everyDerivedTypeIsAnObjectWithMembers()
    {
        StrukturOpslag opslag(&m_struktur);
        // The last word of the ProgIDs a script creates, the member table's results and
        // the For Each element types, and the defaults' types.
        QStringList typer { "filesystemobject", "shell", "network", "dictionary", "regexp",
            "wshcontroller", "swbemlocator", "application", "connection", "command", "recordset",
            "stream", "swbemrefresher", "swbemdatetime", "swbemnamedvalueset", "swbemlasterror",
            "swbemsink", "xmlhttp", "serverxmlhttp", "domdocument", "installer", "session",
            "updatecoll", "adsysteminfo", "fwmgr", "fwauthorizedapplication", "fwopenport",
            "message", "configuration", "arraylist" };
        typer += alleAfledteTyper();
        // default.txt holds pairs of lines, a name and then a type, so its line count must be even
        // and the types sit at the odd indices. For example, the lines "WScript" and "wscript"
        // contribute "wscript".
        const QStringList defaults = linjer(m_mappe + "/../options/boxfiler/default.txt");
        QCOMPARE(defaults.size() % 2, 0);
        for (int i = 1; i < defaults.size(); i += 2) {
            // The types must already be lower case, because they are looked up as written.
            QCOMPARE(defaults[i], defaults[i].toLower());
            typer.append(defaults[i]);
        }
        for (const QString& type : typer) {
            QVERIFY2(opslag.erKendtObjekt(type), qPrintable(type));
            // vises() is false when the object has no members to offer.
            QVERIFY2(visMedlemmer(opslag, type).vises(), qPrintable(type));
        }
    }

    void objectNodesCarryTheDerivedNames()
    {
        const QStringList navne { "WScript", "Arguments", "Named", "Unnamed", "Shell",
            "Environment", "Exec", "SpecialFolders", "CreateShortcut", "Network",
            "EnumNetworkDrives", "EnumPrinterConnections", "WshController", "CreateScript",
            "FileSystemObject", "Drives", "Drive", "Folder", "Files", "SubFolders", "File",
            "TextStream", "GetStandardStream", "Dictionary", "RegExp", "Matches", "Match",
            "SubMatches", "Err", "SWbemLocator", "SWbemServices", "SWbemObjectSet", "SWbemObject",
            "SWbemObjectPath", "SWbemPropertySet", "SWbemProperty", "Application", "ShellFolder",
            "FolderItems", "FolderItem" };
        // Each name needs at least one node with exactly that text that is also an object; a plain
        // member node of the same name does not count.
        for (const QString& navn : navne) {
            int node = -1;
            // The loop stops at the first match, because node stays -1 until one is found.
            for (int i = 0; i < m_struktur.antal() && node < 0; ++i) {
                if (m_struktur.tekst(i) == navn && Struktur::erObjekt(m_struktur, i))
                    node = i;
            }
            QVERIFY2(node >= 0, qPrintable(navn));
        }
    }

    // Every node needs a non-empty text and a definition that is not blank. Inside each object, no
    // member text may occur twice.
    void everyNodeIsDefinedOnce()
    {
        for (int i = 0; i < m_struktur.antal(); ++i) {
            QVERIFY2(
                !m_struktur.definition(i).trimmed().isEmpty(), qPrintable(m_struktur.tekst(i)));
            QVERIFY2(!m_struktur.tekst(i).isEmpty(), qPrintable(QString::number(i)));
            if (!Struktur::erObjekt(m_struktur, i))
                continue;
            // QString equality is case-sensitive, so "Name" and "name" would both be allowed.
            QSet<QString> set;
            for (int m : Struktur::medlemmer(m_struktur, i)) {
                QVERIFY2(!set.contains(m_struktur.tekst(m)), qPrintable(m_struktur.tekst(m)));
                set.insert(m_struktur.tekst(m));
            }
        }
        // VBScript's own words are shown, never offered as objects or members.
        const int vbscript = Struktur::findNode(m_struktur, u"VBScript");
        QVERIFY(vbscript >= 0);
        QVERIFY(m_struktur.ikon(vbscript) >= 3);
        QVERIFY(m_struktur.ikon(Struktur::findNode(m_struktur, u"MsgBox")) >= 3);
        QVERIFY(m_struktur.ikon(Struktur::findNode(m_struktur, u"vbCrLf")) >= 3);
    }

    // Each printout file must be named after a node's element key plus ".txt". Read together as
    // one script, the printouts must produce no "Ukendt objekt" report.
    void printoutsBelongToNodesAndUseKnownObjects()
    {
        QSet<QString> noegler;
        for (int i = 0; i < m_struktur.antal(); ++i)
            noegler.insert(Struktur::elementNoegle(m_struktur, i));
        const QDir ud(m_mappe + "/udskrifter");
        const QStringList filer = ud.entryList({ "*.txt" }, QDir::Files);
        // Guards against an empty or wrong folder passing the per-file checks vacuously.
        QVERIFY(filer.size() >= 30);

        // The object printouts first, so the member printouts find their variables.
        QStringList script = linjer(ud.filePath("FileSystemObject.txt"));
        // These files come back again in the loop below; this first copy only places their Set
        // lines ahead of the code that uses the variables.
        for (const char* f : { "Shell.txt", "Network.txt", "Dictionary.txt",
                 "FileSystemObjectGetFolder.txt", "FileSystemObjectGetFile.txt" })
            script += linjer(ud.filePath(f));
        for (const QString& fil : filer) {
            // chopped(4) drops ".txt", so "Shell.txt" must match the element key "Shell".
            QVERIFY2(noegler.contains(fil.chopped(4)), qPrintable(fil));
            const auto tekst = TextFile::read(ud.filePath(fil));
            QVERIFY(tekst.ok());
            QCOMPARE(tekst->encoding, TextEncoding::Ansi);
            // The text is split from the decoded contents that were just checked as Ansi, not read
            // a second time.
            script += TextFile::splitLines(tekst->text);
        }
        StrukturOpslag opslag(&m_struktur);
        VbsChecker checker(&opslag);
        // default.txt supplies the predeclared objects, such as WScript, which the printouts use
        // without creating them.
        checker.readScript(script, linjer(m_mappe + "/../options/boxfiler/default.txt"));
        for (const QString& rapport : checker.infoBox())
            QVERIFY2(!rapport.contains("Ukendt objekt"), qPrintable(rapport));
        // More than 20 entries show that the printouts really declared objects, so the clean
        // report above means something.
        QVERIFY(checker.objdis().size() > 20);
    }

    // Each file under strukturer has a data file of the same name under data. Each pair must load,
    // and its first node must be an object.
    void homeMadeStructurePairs()
    {
        const QDir strukturer(m_mappe + "/strukturer");
        const QStringList filer = strukturer.entryList({ "*.txt" }, QDir::Files);
        QVERIFY(!filer.isEmpty());
        for (const QString& fil : filer) {
            // The structure path and the data path are paired by file name only.
            const auto s = StrukturListe::hent(strukturer.filePath(fil), m_mappe + "/data/" + fil);
            QVERIFY2(s.ok(), qPrintable(fil + ": " + s.error()));
            QVERIFY(Struktur::erObjekt(*s, 0));
        }
    }
};

QTEST_GUILESS_MAIN(TestObjektData)
#include "tst_objektdata.moc"
