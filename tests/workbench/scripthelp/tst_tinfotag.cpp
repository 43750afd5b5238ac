// SPDX-License-Identifier: GPL-3.0-or-later
#include "workbench/scripthelp/tinfotag.h"

#include <QTest>

class TestTinfotag : public QObject {
    Q_OBJECT
private slots:
    void ord_data()
    {
        // Each row gives the selection, the line, the caret column, the word FindOrd and FindOrdJs
        // must return, and the word FindOrdCSS must return.
        QTest::addColumn<QString>("markering");
        QTest::addColumn<QString>("linje");
        QTest::addColumn<int>("kolonne");
        QTest::addColumn<QString>("ord");
        QTest::addColumn<QString>("css");

        // Column 7 is the "e" in "border". The CSS word takes the hyphen and runs on to "top",
        // while the other two stop at it.
        QTest::newRow("inside border-top") << ""
                                           << "td.border-top" << 7 << "border"
                                           << "border-top";
        // A non-empty selection comes back unchanged, newline included, and the line is ignored.
        QTest::newRow("selection as it is") << "to ord\n"
                                            << "x" << 0 << "to ord\n"
                                            << "to ord\n";
        QTest::newRow("start of line") << ""
                                       << "wscript.echo" << 0 << "wscript"
                                       << "wscript";
        // Column 10 equals the line length, so the word ending at the caret is taken.
        QTest::newRow("end of line") << ""
                                     << "x = vbCrLf" << 10 << "vbCrLf"
                                     << "vbCrLf";
        // Column 2 lies between two spaces, so there is no word on either side.
        QTest::newRow("between spaces") << ""
                                        << "a  b" << 2 << ""
                                        << "";
        QTest::newRow("dot ends the word") << ""
                                           << "wscript.echo" << 10 << "echo"
                                           << "echo";
        // Column 3 is the "v". Underscore and digits belong to the word for the first two finders,
        // but the CSS finder stops at both.
        QTest::newRow("digits and underscore") << ""
                                               << "my_var2 = 1" << 3 << "my_var2"
                                               << "var";
        // The CSS word keeps the leading "@", and the others drop it.
        QTest::newRow("at-rule") << ""
                                 << "@media screen" << 3 << "media"
                                 << "@media";
        // "ø" is not a word character, so the word starts after it. Column 5 is the "a".
        QTest::newRow("cut at ø") << "" << QString::fromUtf8("købmand") << 5 << "bmand"
                                  << "bmand";
        // A column past the end is treated as the end of the line.
        QTest::newRow("column past the end") << ""
                                             << "abc" << 99 << "abc"
                                             << "abc";
        QTest::newRow("empty line") << ""
                                    << "" << 0 << ""
                                    << "";
    }
    void ord()
    {
        QFETCH(QString, markering);
        QFETCH(QString, linje);
        QFETCH(int, kolonne);
        QFETCH(QString, ord);
        QFETCH(QString, css);
        QCOMPARE(Tinfotag::FindOrd(markering, linje, kolonne), ord);
        QCOMPARE(Tinfotag::FindOrdJs(markering, linje, kolonne), ord);
        QCOMPARE(Tinfotag::FindOrdCSS(markering, linje, kolonne), css);
    }
};

QTEST_GUILESS_MAIN(TestTinfotag)
#include "tst_tinfotag.moc"
