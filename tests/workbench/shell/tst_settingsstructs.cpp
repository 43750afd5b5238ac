// SPDX-License-Identifier: GPL-3.0-or-later
#include "shared/settingsfile.h"
#include "workbench/find/vinduesindstillinger.h"
#include "workbench/info/infooptions.h"
#include "workbench/shell/mainoptions.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// Each settings struct against a file written by hand: writing gives exactly those lines,
// reading them gives the struct back, and a short file with a broken line keeps the defaults
// for what it does not hold.
class TestSettingsStructs : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;

    // Writes the lines joined by CRLF, with a CRLF after the last, as Latin-1 to one fixed name in
    // the temporary folder. Truncating means each call replaces the file the previous call wrote.
    // The path is returned even if opening fails, so a failed write shows up later as a failed
    // comparison.
    QString file(const QStringList& lines)
    {
        const QString path = m_dir.filePath("indstillinger.txt");
        QFile f(path);
        if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            f.write(lines.join("\r\n").toLatin1() + "\r\n");
        return path;
    }

    // Reads back through SettingsFile::load, so tests compare what the loader sees rather than the
    // raw bytes.
    QStringList lines(const QString& path) { return SettingsFile::load(path).lines(); }

    // `full` differs from the defaults in every written field; `shortened` is what a file of
    // the first lines of `fullLines`, with line 2 broken, must read as.
    template <class S> void check(const S& full, const QStringList& fullLines, const S& shortened)
    {
        // Uses a different name from file(), so feeding the expected lines back in below cannot
        // overwrite what gem wrote.
        const QString path = m_dir.filePath("skrevet.txt");
        QVERIFY(full.gem(path));
        QCOMPARE(lines(path), fullLines);
        // Round trip: the hand-written lines must read back equal to `full`, which needs S to have
        // operator==.
        QVERIFY(S::hent(file(fullLines)) == full);

        QStringList kort = fullLines.mid(0, 3);
        kort[1] = "x9";
        QVERIFY(S::hent(file(kort)) == shortened);
    }

private slots:
    void bookmarkWindow()
    {
        // Ten initialisers but only nine written lines: one field never reaches the file, yet the
        // round trip must still compare equal.
        BmIndstillinger s { 300, 500, 40, 60, 0, true, true, true, true, true };
        BmIndstillinger kort;
        kort.vWidth = 300;
        kort.vTop = 40;
        kort.fandtesFil = true;
        // `kort` is what "300", "x9", "40" must give: vWidth 300, vTop 40, fandtesFil set, and
        // everything else default.
        check(s, { "300", "500", "40", "60", "0", "1", "1", "1", "1" }, kort);

        // A direction the window does not have keeps the default.
        QCOMPARE(BmIndstillinger::hent(file({ "1", "2", "3", "4", "7" })).retning, 2);
    }

    void helpWindows()
    {
        // Six fields against five written lines, like the bookmark window.
        const InfoOptions info { 5, 6, 800, 600, 250, true };
        InfoOptions kort;
        kort.top = 5;
        kort.width = 800;
        kort.fundet = true;
        // For "5", "x9", "800" only top and width are taken; the broken second value stays
        // default.
        check(info, { "5", "6", "800", "600", "250" }, kort);

        // Checked by hand rather than through check(), because this struct has two lines and
        // check() cuts to three and breaks the second.
        const UrlboksOptions url { 420, 310, true };
        QVERIFY(UrlboksOptions::hent(file({ "420", "310" })) == url);
        QVERIFY(url.gem(m_dir.filePath("url.txt")));
        QCOMPARE(lines(m_dir.filePath("url.txt")), QStringList({ "420", "310" }));
        // A "-" for the second value leaves height at its default.
        QCOMPARE(UrlboksOptions::hent(file({ "420", "-" })).height, UrlboksOptions().height);
    }

    void mainWindow()
    {
        // Every written field is set away from its default, so a field that is skipped or swapped
        // shows up as a mismatch.
        MainOptions o;
        o.hasGeometry = true;
        o.width = 1000;
        o.height = 700;
        o.top = 3;
        o.left = 4;
        o.folderListDir = "/home/anna";
        o.urlText = "http://example.org";
        o.internBrowser = true;
        o.filterItemIndex = 2;
        o.filePanelVisible = false;
        o.filePanelWidth = 300;
        o.optsize = 12;
        o.optname = "DejaVu Sans Mono";
        o.filtypeBoxItemIndex = 1;
        o.folderListHeight = 200;
        o.showHints = false;
        o.optsize2 = 9;
        o.optname2 = "Liberation Mono";
        o.AnvendPU = false;
        o.AnvendStrukturFocus = false;
        o.AnvendAutoWord = false;
        o.structurePanelVisible = false;
        o.structurePanelWidth = 260;
        o.AnvendKortUdskrift = true;
        o.autoSeneste = true;
        o.skiftDir = true;
        o.brugernavn = "anna";
        // Booleans are written as "1"/"0". hasGeometry has no line of its own; the first four
        // lines are width, height, top and left.
        const QStringList expected { "1000", "700", "3", "4", "/home/anna", "http://example.org",
            "1", "2", "0", "300", "12", "DejaVu Sans Mono", "1", "200", "0", "9", "Liberation Mono",
            "0", "0", "0", "0", "260", "1", "1", "1", "anna" };
        // mainOptionsFile builds the content in memory, so the writer is checked without touching
        // disk.
        QCOMPARE(mainOptionsFile(o).lines(), expected);
        // Ties the list to kLineCount, so a field added without a matching line fails here.
        QCOMPARE(expected.size(), MainOptions::kLineCount);
        QVERIFY(HentOpt(file(expected)) == o);

        // An unreadable height leaves hasGeometry false, while the readable width and top are
        // still taken.
        const MainOptions kort = HentOpt(file({ "1000", "x", "3" }));
        QVERIFY(!kort.hasGeometry);
        QCOMPARE(kort.width, 1000);
        QCOMPARE(kort.height, MainOptions().height);
        QCOMPARE(kort.top, 3);
        QCOMPARE(kort.optname, MainOptions().optname);
    }
};

// No QApplication is needed because only plain structs and files are involved.
QTEST_GUILESS_MAIN(TestSettingsStructs)
#include "tst_settingsstructs.moc"
