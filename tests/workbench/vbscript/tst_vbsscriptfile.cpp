// SPDX-License-Identifier: GPL-3.0-or-later
#include "workbench/vbscript/vbsscriptfile.h"

#include <QTest>

using namespace Vbs;

namespace {

// A script file with two jobs: VBScript in CDATA and bare, a JScript element, an element
// that only names a file, one inside a comment, and a tag spread over lines.
const char kWsf[] = "<?xml version=\"1.0\"?>\n" // 1
                    "<package>\n" // 2
                    "<job id=\"en\">\n" // 3
                    "  <script language=\"VBScript\"><![CDATA[\n" // 4
                    "    Dim a\n" // 5
                    "    a = (1 +\n" // 6
                    "  ]]></script>\n" // 7
                    "  <script language=\"JScript\">var x = (;</script>\n" // 8
                    "  <script language=\"VBScript\" src=\"lib.vbs\"/>\n" // 9
                    "  <!-- <script language=\"VBScript\">If</script> -->\n" // 10
                    "</job>\n" // 11
                    "<job id=\"to\">\n" // 12
                    "  <script\n" // 13
                    "      type=\"text/vbscript\">  x = 1 : If x Then\n" // 14
                    "    y = 2\n" // 15
                    "  </script>\n" // 16
                    "</job>\n" // 17
                    "</package>\n";

} // namespace

class TstVbsScriptFile : public QObject {
    Q_OBJECT

private slots:
    void blocksKeepTheFilesLines();
    void reportsCarryTheFilesPlaces();
    void pagesAndPlainScripts_data();
    void pagesAndPlainScripts();
};

// Laid back where they came from, the blocks give every line of the file's VBScript as it
// stands there: nothing lost, nothing moved.
void TstVbsScriptFile::blocksKeepTheFilesLines()
{
    const QString file = QString::fromUtf8(kWsf);
    const QStringList fileLines = file.split(u'\n');
    const QList<ScriptBlock> blocks = scriptBlocks(file);
    QCOMPARE(blocks.size(), 2);
    QCOMPARE(blocks[0].start, (Position { 4, 31 }));
    QCOMPARE(blocks[1].start, (Position { 14, 28 }));
    for (const ScriptBlock& b : blocks) {
        const QStringList lines = b.text.split(u'\n');
        for (int k = 0; k < lines.size(); ++k) {
            const QString& inFile = fileLines[b.start.line - 1 + k];
            const qsizetype from = k == 0 ? b.start.column - 1 : 0;
            const QString expected = inFile.mid(from, lines[k].size());
            // CDATA marks are blanked; everything else is the file's own text.
            QCOMPARE(lines[k],
                QString(expected)
                    .replace(QLatin1String("<![CDATA["), QString(9, u' '))
                    .replace(QLatin1String("]]>"), QStringLiteral("   ")));
        }
    }
    QCOMPARE(blocks[0].text.split(u'\n').size(), 4); // lines 4 to 7
    QVERIFY(blocks[1].text.contains(QLatin1String("y = 2")));
}

void TstVbsScriptFile::reportsCarryTheFilesPlaces()
{
    const Diagnostics found = analyseFile(QString::fromUtf8(kWsf), QStringLiteral("Job.WSF"));
    QCOMPARE(found.size(), 2);
    QCOMPARE(found[0].position, (Position { 6, 13 })); // "a = (1 +" ends the line
    QCOMPARE(found[0].text, QStringLiteral("Forventede et udtryk"));
    QCOMPARE(found[1].position, (Position { 16, 3 })); // the If of the second job is open
    QCOMPARE(found[1].text, QStringLiteral("Forventede 'End If'"));
}

void TstVbsScriptFile::pagesAndPlainScripts_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("line"); // of the one report; 0 for none

    QTest::newRow("page with the old comment wrapper")
        << "side.hta"
        << "<html><head>\n<script language=VBScript>\n<!--\nSub Window_OnLoad\n"
           "  x = (\nEnd Sub\n-->\n</script></head></html>\n"
        << 5;
    QTest::newRow("encoded script is left alone")
        << "side.hta"
        << "<script language=\"VBScript.Encode\">#@~^ x = (</script>\n"
        << 0;
    QTest::newRow("a plain script is read whole") << "skript.vbs"
                                                  << "<script>\nx = (\n"
                                                  << 1;
    QTest::newRow("element never closed reads to the end")
        << "side.htm"
        << "<p>\n<SCRIPT LANGUAGE='vbscript'>\nIf a Then\n"
        << 4;
}

void TstVbsScriptFile::pagesAndPlainScripts()
{
    QFETCH(QString, fileName);
    QFETCH(QString, text);
    QFETCH(int, line);
    const Diagnostics found = analyseFile(text, fileName);
    QCOMPARE(found.size(), line ? 1 : 0);
    if (line)
        QCOMPARE(found[0].position.line, line);
}

QTEST_GUILESS_MAIN(TstVbsScriptFile)
#include "tst_vbsscriptfile.moc"
