// SPDX-License-Identifier: GPL-3.0-or-later
// The bounds HTML is checked against before Qt's importer reads it, and rtfconv refusing a
// file beyond them with a message and its own exit status.
#include "shared/rtf/htmlgraense.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

class TestHtmlGraense : public QObject {
    Q_OBJECT
private slots:
    // dybde is the deepest nesting of open elements. Void and self-closed tags never count, and
    // siblings replace each other. An unclosed p or li is closed by the next one of its kind. An
    // end tag closes every element opened after its match. In the "end tag" row, div, b and i
    // reach 3 before </div> closes all three.
    void depth_data()
    {
        QTest::addColumn<QString>("html");
        QTest::addColumn<int>("dybde");
        QTest::newRow("flat text") << "ingen elementer" << 0;
        QTest::newRow("nested and closed") << "<html><body><div><p>x</p></div></body></html>" << 4;
        QTest::newRow("siblings do not add") << "<div>a</div><div>b</div><div>c</div>" << 1;
        QTest::newRow("void and self-closed") << "<div><br><img src=x><hr/><span/></div>" << 1;
        QTest::newRow("unclosed paragraphs end each other")
            << QStringLiteral("<body>") + QStringLiteral("<p>tekst").repeated(5000) << 2;
        QTest::newRow("list items too") << "<ul><li>a<li>b<li>c</ul>" << 2;
        QTest::newRow("end tag closes what it skipped") << "<div><b><i>x</div><div>y</div>" << 3;
        // End tags with nothing to close are ignored, so only the p counts.
        QTest::newRow("stray end tag") << "</div></span><p>x" << 1;
        // Comments, the doctype, script content and angle brackets inside quoted attribute values
        // open nothing. Only the a element counts.
        QTest::newRow("comment, doctype, script, quotes")
            << "<!DOCTYPE html><!-- <div><div> --><script>if (a<b) x='<div>'</script>"
               "<a title='1 > 0' href=\"<div>\">x</a>"
            << 1;
        // Tag names match regardless of case, so </DIV> closes the inner div.
        QTest::newRow("upper and lower case") << "<DIV><div>x</DIV></div>" << 2;
        // A tag cut off inside an attribute value still counts as opened.
        QTest::newRow("cut off in a tag") << "<div><div title='" << 2;
        QTest::newRow("deep") << QStringLiteral("<div>").repeated(100000) << 100000;
    }
    void depth()
    {
        QFETCH(QString, html);
        QFETCH(int, dybde);
        QCOMPARE(HtmlGraense::dybde(html), dybde);
    }

    // kontroller accepts 256 levels. Beyond that, or beyond maksTegn characters, its Status
    // carries a message with numbers grouped by dots; maksTegn + 1 shows as 33.554.433.
    void checkSaysWhy()
    {
        QVERIFY(HtmlGraense::kontroller(QStringLiteral("<div>").repeated(256)).ok());
        const Status dyb = HtmlGraense::kontroller(QStringLiteral("<div>").repeated(20000));
        QCOMPARE(dyb.error(),
            QStringLiteral("HTML-teksten har elementer inden i hinanden i 20.000 niveauer, højst "
                           "256 kan indlæses."));
        const Status stor = HtmlGraense::kontroller(QString(HtmlGraense::maksTegn + 1, u'x'));
        QVERIFY(
            stor.error().startsWith(QStringLiteral("HTML-teksten er for stor: 33.554.433 tegn")));
    }

    // 100,000 nested elements kept rtfconv busy for more than five minutes.
    void rtfconvRefusesDeepHtml()
    {
        QTemporaryDir dir;
        const QString ind = dir.filePath("dyb.html");
        QFile f(ind);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // html, body and 100,000 divs make the 100.002 levels the message names. The file ends
        // without closing tags.
        f.write("<!DOCTYPE html><html><body>" + QByteArray("<div>").repeated(100000) + "x");
        f.close();
        QProcess p;
        // rtfconv is started from the directory named by an environment variable, with an output
        // file path as its last argument.
        p.start(qEnvironmentVariable("RAVN_BIN_DIR") + "/rtfconv",
            { "--to", "rtf", ind, dir.filePath("ud.rtf") });
        QVERIFY(p.waitForFinished(120000));
        // A refusal ends rtfconv with exit status 3 and writes no output file. Standard error
        // carries the input's file name before the message.
        QCOMPARE(p.exitCode(), 3);
        QVERIFY(!QFile::exists(dir.filePath("ud.rtf")));
        const QString fejl = QString::fromUtf8(p.readAllStandardError());
        QVERIFY2(fejl.contains(QStringLiteral("dyb.html: HTML-teksten har elementer inden i "
                                              "hinanden i 100.002 niveauer")),
            qPrintable(fejl));

        // Within the bounds the file is converted as before.
        QVERIFY(f.open(QIODevice::WriteOnly));
        // Opening with WriteOnly again truncates the file, so the 50-level document replaces the
        // deep one.
        f.write("<html><body>" + QByteArray("<div>").repeated(50) + "dyb tekst</body></html>");
        f.close();
        // With no output path the RTF goes to standard output, where the text must appear.
        p.start(qEnvironmentVariable("RAVN_BIN_DIR") + "/rtfconv", { "--to", "rtf", ind });
        QVERIFY(p.waitForFinished(120000));
        QCOMPARE(p.exitCode(), 0);
        QVERIFY(p.readAllStandardOutput().contains("dyb tekst"));
    }
};

QTEST_GUILESS_MAIN(TestHtmlGraense)
#include "tst_htmlgraense.moc"
