// SPDX-License-Identifier: GPL-3.0-or-later
#include "lillestruktur.h"
#include "shared/textfile.h"
#include "workbench/scripthelp/strukturpanel.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

using namespace Strukturpanel;

class TestStrukturpanel : public QObject {
    Q_OBJECT

    static void skriv(const QString& sti, const QByteArray& bytes)
    {
        // Missing parent folders are created first, because structure and data halves live in
        // subfolders.
        QDir().mkpath(QFileInfo(sti).path());
        QVERIFY(TextFile::writeBytes(sti, bytes));
    }

private slots:
    void findCyclesThroughMatches()
    {
        // Three nodes match "NAME" when case is ignored: 1, 3 and 5 (the lower-case "name").
        const StrukturListe s = lillestruktur(
            { "WScript|0", "\tName|2", "Folder|0", "\tName|2", "File|0", "\tname|2" });
        int valgt = -1;
        QList<int> besoegt;
        for (int i = 0; i < 5; ++i) {
            // Each search starts after the node in valgt. f.node becomes the next selection
            // whether or not a match was found.
            const Fund f = FindBeskrivelse(s, u"NAME", valgt);
            besoegt.append(f.fundet ? f.node : -1);
            valgt = f.node;
        }
        // After the last match the first node is selected and the search starts over.
        QCOMPARE(besoegt, QList<int>({ 1, 3, 5, -1, 1 }));
        // Trace: nothing follows node 5, so the fourth call reports no match with node 0, and the
        // fifth call, starting from 0, finds node 1.
        QCOMPARE(valgt, 1);

        // The first node's own text, while it is selected, finds the first node again.
        const StrukturListe t = lillestruktur({ "Name|0", "\tx|1" });
        const Fund igen = FindBeskrivelse(t, u"name", 0);
        QVERIFY(igen.fundet);
        QCOMPARE(igen.node, 0);
        // An empty structure gives node -1, so there is nothing to select.
        QCOMPARE(FindBeskrivelse(StrukturListe(), u"x", -1).node, -1);
    }

    void elementFiles()
    {
        const StrukturListe s = lillestruktur({ "WScript|0", "\tEcho|1", "\t.Punkt|1", "Top|0" });
        // Node 1 gives the key WScriptEcho, and both file names are that key plus ".txt" in their
        // own folders.
        const Elementfiler echo = *elementfiler(s, 1, "/u", "/b", {});
        QCOMPARE(echo.udFileName, QStringLiteral("/u/WScriptEcho.txt"));
        QCOMPARE(echo.eksFilename, QStringLiteral("/b/WScriptEcho.txt"));
        // ".Punkt" has no key, so the files passed in as the previous ones come back unchanged.
        QCOMPARE(elementfiler(s, 2, "/u", "/b", echo)->udFileName, echo.udFileName);
        // A top-level node's key is its own text.
        QCOMPARE(elementfiler(s, 3, "/u", "/b", echo)->udFileName, QStringLiteral("/u/Top.txt"));
    }

    // Element names come from structure files anyone may have written, and "Gem" in the
    // descriptions panel writes to the files they name.
    void elementNamesStayInTheirFolders_data()
    {
        QTest::addColumn<QStringList>("linjer");
        QTest::addColumn<QString>("fejl"); // empty: the name is taken
        // Any "/" or "\" is refused, whatever follows it.
        QTest::newRow("climbs out") << QStringList { "AAAEvil/../../../../tmp/x|0" }
                                    << "Elementnavnet \"AAAEvil/../../../../tmp/x\" må ikke "
                                       "indeholde / eller \\.";
        // "A.." alone holds no slash. The joined key "A..B" holds "..", so the check runs on the
        // key, not on each node's own text.
        QTest::newRow("parent climbs out") << QStringList { "A..|0", "\tB|1" }
                                           << "Elementnavnet \"A..B\" må ikke indeholde \"..\".";
        QTest::newRow("backslash")
            << QStringList { "A\\x|0" } << "Elementnavnet \"A\\x\" må ikke indeholde / eller \\.";
        // A colon is refused as a character that a file name cannot contain.
        QTest::newRow("not a file name") << QStringList { "A:b|0" }
                                         << "Elementnavnet \"A:b\" indeholder tegn, som et "
                                            "filnavn ikke kan have.";
        // Dots are refused only as "..", so a single dot inside a name is kept.
        QTest::newRow("dots inside") << QStringList { "Scripting.Dictionary|0" } << "";
        QTest::newRow("beyond windows-1252") << QStringList { "AΩmega|0" } << "";
    }
    void elementNamesStayInTheirFolders()
    {
        QFETCH(QStringList, linjer);
        QFETCH(QString, fejl);
        const StrukturListe s = lillestruktur(linjer);
        // The last node is the one tested. In "parent climbs out" that is B, whose key includes
        // its parent's text.
        const int node = s.antal() - 1;
        // Previous files are passed in, so a refusal shows up as an error rather than a fallback
        // to them.
        const Result<Elementfiler> filer = elementfiler(s, node, "/u", "/b", { "/u/F.txt", "" });
        if (fejl.isEmpty()) {
            QVERIFY(filer);
            // For a single top-level node the key is just its text.
            QCOMPARE(filer->eksFilename, "/b/" + s.tekst(node) + ".txt");
        } else {
            QVERIFY(!filer);
            // Every refusal gets the same second line, saying the printout and the description
            // cannot be shown.
            QCOMPARE(filer.error(),
                fejl + "\nElementets udskrift og beskrivelse kan derfor ikke vises.");
        }
    }

    void insertText()
    {
        QTemporaryDir dir;
        const StrukturListe s = lillestruktur({ "WScript|0", "\tEcho|1" });
        const QString fil = dir.filePath("WScriptEcho.txt");
        skriv(fil, "WScript.Echo \"Hej\"\r\nWScript.Echo \"igen\"\r\n");
        // Without the short flag, the printout file's contents come back with CRLF turned into LF.
        QCOMPARE(InsertText(s, 1, false, fil),
            std::optional<QString>("WScript.Echo \"Hej\"\nWScript.Echo \"igen\"\n"));
        // With the short flag, the node's text comes back and the file is not needed, as the next
        // check shows.
        QCOMPARE(InsertText(s, 1, true, fil), std::optional<QString>("Echo"));
        QCOMPARE(
            InsertText(s, 1, true, dir.filePath("mangler.txt")), std::optional<QString>("Echo"));
        // With no node selected, nothing comes back, even with the short flag.
        QCOMPARE(InsertText(s, -1, true, fil), std::nullopt);
        QCOMPARE(InsertText(s, 1, false, dir.filePath("mangler.txt")), std::nullopt);
        // A folder in place of the file gives nothing, the same as a missing file.
        QCOMPARE(InsertText(s, 1, false, dir.path()), std::nullopt);
    }

    void width_data()
    {
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<int>("bredde"); // -1: refused
        // Values are held to 238..360: 100 is raised to 238 and 999 is lowered to 360.
        QTest::newRow("too narrow") << "100" << 238;
        QTest::newRow("too wide") << "999" << 360;
        // Surrounding spaces are trimmed before the number is parsed.
        QTest::newRow("inside") << " 300 " << 300;
        // Trailing letters make the whole text invalid; the leading digits are not kept.
        QTest::newRow("not a number") << "30x" << -1;
        QTest::newRow("empty") << "" << -1;
    }
    void width()
    {
        QFETCH(QString, tekst);
        QFETCH(int, bredde);
        const Result<int> r = strukturbredde(tekst);
        if (bredde < 0) {
            QVERIFY(!r.ok());
            // The message quotes the text exactly as typed, including an empty one.
            QCOMPARE(r.error(), QStringLiteral("'%1' is not a valid integer value").arg(tekst));
        } else {
            QCOMPARE(r.value(), bredde);
        }
    }

    void composite()
    {
        QTemporaryDir dir;
        const QString d = dir.path();
        skriv(d + "/allestrukturer.txt", "Hoved\r\n\tM\r\n");
        skriv(d + "/alledata.txt", "0h\r\n1m\r\n");
        // "b.txt" is lower-case and "A.txt" upper-case, so the listing order can be checked
        // against case.
        skriv(d + "/strukturer/b.txt", "B\r\n");
        skriv(d + "/data/b.txt", "0b\r\n");
        skriv(d + "/strukturer/A.txt", "A\r\n\tA1\r\n");
        skriv(d + "/data/A.txt", "0a\r\n2a1\r\n");
        skriv(d + "/strukturer/.skjult.txt", "S\r\n"); // no data half
        // This is a folder named like a structure file, which the list must leave out.
        QDir(d).mkpath("strukturer/mappe.txt");

        const QStringList liste = LoadStrukturBoks(d);
        // Only files are listed, sorted without regard to case. ".skjult.txt" is listed even
        // though its data half is missing.
        QCOMPARE(liste, QStringList({ ".skjult.txt", "A.txt", "b.txt" }));

        // With the main structure included, its lines come first, then each chosen file in list
        // order. ".skjult.txt" adds nothing because it has no data file.
        auto valg = valgteStrukturer(d, true, { ".skjult.txt", "A.txt", "b.txt" }, liste);
        QVERIFY(valg.ok());
        // The combined structure is written next to the main files in d, and its data half
        // alongside it.
        QCOMPARE(valg->strukturfile, d + "/sammensatStruktur.txt");
        QCOMPARE(TextFile::readLines(valg->strukturfile)->lines,
            QStringList({ "Hoved", "\tM", "A", "\tA1", "B" }));
        QCOMPARE(TextFile::readLines(valg->datafile)->lines,
            QStringList({ "0h", "1m", "0a", "2a1", "0b" }));

        // Nothing to combine: the first home-made structure alone, chosen or not.
        valg = valgteStrukturer(d, false, {}, liste);
        // The data path is built from the structure file's name, even though data/.skjult.txt does
        // not exist.
        QCOMPARE(valg->strukturfile, d + "/strukturer/.skjult.txt");
        QCOMPARE(valg->datafile, d + "/data/.skjult.txt");
        // A choice that names a file outside the structures folder, together with an empty list,
        // sets skjul.
        valg = valgteStrukturer(d, false, { "../alledata.txt" }, {});
        QVERIFY(valg->skjul);
        QCOMPARE(hovedstruktur(d).datafile, d + "/alledata.txt");
    }
};

QTEST_GUILESS_MAIN(TestStrukturpanel)
#include "tst_strukturpanel.moc"
