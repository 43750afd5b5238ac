// SPDX-License-Identifier: GPL-3.0-or-later
#include "workbench/editor/dockind.h"

#include <QTest>

// Registers DocToolbar with the meta-type system so QTest can keep it in a data column. Without
// it, addColumn<DocToolbar> and QTEST on the toolbar would not compile.
Q_DECLARE_METATYPE(DocToolbar)

class TestDocKind : public QObject {
    Q_OBJECT
private slots:
    // Extensions match case-sensitively. ".rtf" is rich, but ".RTF" and ".VBS" fall to the text
    // toolbar with no script. ".js" and ".css" share the html toolbar. An empty extension gets the
    // plain text toolbar.
    void kinds_data()
    {
        QTest::addColumn<QString>("ext");
        QTest::addColumn<bool>("rich");
        QTest::addColumn<DocToolbar>("toolbar");
        QTest::addColumn<bool>("script");
        QTest::newRow("rtf") << ".rtf" << true << DocToolbar::REbar << false;
        QTest::newRow("RTF is plain text") << ".RTF" << false << DocToolbar::txtBar << false;
        QTest::newRow("vbs") << ".vbs" << false << DocToolbar::vbBar << true;
        QTest::newRow("wsf") << ".wsf" << false << DocToolbar::vbBar << true;
        QTest::newRow("VBS counts as any other") << ".VBS" << false << DocToolbar::txtBar << false;
        QTest::newRow("html") << ".html" << false << DocToolbar::htmlBar << false;
        QTest::newRow("js") << ".js" << false << DocToolbar::htmlBar << false;
        QTest::newRow("css") << ".css" << false << DocToolbar::htmlBar << false;
        QTest::newRow("bat") << ".bat" << false << DocToolbar::txtBar << false;
        QTest::newRow("none") << "" << false << DocToolbar::txtBar << false;
    }
    // Besides the three columns, every row checks two fixed couplings: the script panel follows
    // docScript, and word wrap follows rich. So a text row such as ".bat" must have both off.
    void kinds()
    {
        QFETCH(QString, ext);
        const KindTraits k = kindTraits(ext);
        QTEST(k.rich, "rich");
        QTEST(k.toolbar, "toolbar");
        QTEST(k.docScript, "script");
        QCOMPARE(k.scriptPanel, k.docScript);
        QCOMPARE(k.wordWrap, k.rich);
    }

    // A new document's caption is the extension without its dot, with only the first letter raised
    // (".hTML" gives "HTML"), then " dokument: " and the number. With no extension it is just
    // "Dokument: " and the number. A named file gives the number, ". " and the file name without
    // its folder.
    void captions_data()
    {
        QTest::addColumn<int>("no");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("ext");
        QTest::addColumn<QString>("caption");
        QTest::newRow("new vbs") << 4 << ""
                                 << ".vbs"
                                 << "Vbs dokument: 4";
        QTest::newRow("new wsf") << 7 << ""
                                 << ".wsf"
                                 << "Wsf dokument: 7";
        QTest::newRow("no extension") << 1 << ""
                                      << ""
                                      << "Dokument: 1";
        QTest::newRow("named") << 3 << "/x/test.vbs"
                               << ".vbs"
                               << "3. test.vbs";
        QTest::newRow("only first letter raised") << 2 << ""
                                                  << ".hTML"
                                                  << "HTML dokument: 2";
    }
    void captions()
    {
        QFETCH(int, no);
        QFETCH(QString, file);
        QFETCH(QString, ext);
        QTEST(capNavnFor(no, file, ext), "caption");
    }
};

QTEST_GUILESS_MAIN(TestDocKind)
#include "tst_dockind.moc"
