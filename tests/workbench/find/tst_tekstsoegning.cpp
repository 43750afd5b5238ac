// SPDX-License-Identifier: GPL-3.0-or-later
#include "fakedocuments.h"
#include "workbench/find/aktivsoegning.h"
#include "workbench/find/dokumentsoegning.h"

#include <QTest>

using namespace Soegning;
using Sel = Markering;

Q_DECLARE_METATYPE(Soegning::Valg)

class TestTekstsoegning : public QObject {
    Q_OBJECT

private slots:
    // In "Dim objFSO, fso\nSet FSO = x" the text fso sits at 7 inside objFSO, at 12, and at 20
    // after the line break, and each row keeps a subset of these.
    void options_data()
    {
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<QString>("soeg");
        QTest::addColumn<bool>("heleOrd");
        QTest::addColumn<bool>("storeSmaa");
        QTest::addColumn<QList<int>>("fund");
        QTest::newRow("plain ignores case, inside words")
            << "Dim objFSO, fso\nSet FSO = x"
            << "fso" << false << false << QList<int> { 7, 12, 20 };
        QTest::newRow("match case") << "Dim objFSO, fso\nSet FSO = x"
                                    << "FSO" << false << true << QList<int> { 7, 20 };
        QTest::newRow("whole word") << "Dim objFSO, fso\nSet FSO = x"
                                    << "fso" << true << false << QList<int> { 12, 20 };
        QTest::newRow("whole word and case") << "Dim objFSO, fso\nSet FSO = x"
                                             << "fso" << true << true << QList<int> { 12 };
        // The period after the last ab ends a word, so 11 counts.
        QTest::newRow("underscore and digits are word characters")
            << "a_b ab a1b ab."
            << "ab" << true << false << QList<int> { 4, 11 };
        // æbler at 5 is rejected because r follows the match; Æble at 0 and ÆBLE at 11 match
        // without regard to case.
        QTest::newRow("Danish letters are word characters, case folds")
            << "Æble æbler ÆBLE"
            << "æble" << true << false << QList<int> { 0, 11 };
        QTest::newRow("line breaks bound words") << "x\nx\nxx"
                                                 << "x" << true << false << QList<int> { 0, 2 };
        // After the match at 0 the search resumes at 2, so 1 and 3 are never reported.
        QTest::newRow("matches do not overlap") << "aaaa"
                                                << "aa" << false << false << QList<int> { 0, 2 };
        // The match at 0 is followed by a and the one at 2 is preceded by b, so only 5 is a whole
        // word.
        QTest::newRow("a whole word inside a rejected one")
            << "abab ab"
            << "ab" << true << false << QList<int> { 5 };
        QTest::newRow("empty search finds nothing") << "abc"
                                                    << "" << false << false << QList<int> {};
    }
    void options()
    {
        QFETCH(QString, tekst);
        QFETCH(QString, soeg);
        QFETCH(bool, heleOrd);
        QFETCH(bool, storeSmaa);
        QFETCH(QList<int>, fund);
        // The two flags are passed in the order whole word, then match case.
        QCOMPARE(findAlle(tekst, soeg, { heleOrd, storeSmaa }), fund);
    }

    void findDialogDirections()
    {
        const QString t = "ab ab ab";
        // Down starts at the end of the selection; without a match nothing happens.
        QCOMPARE(findDialog(t, u"ab", Sel { 3, 2 }, {}, true).start, 6);
        QCOMPARE(findDialog(t, u"ab", Sel { 6, 2 }, {}, true).slags, Udfald::Slags::Intet);
        // Up finds the match nearest before the selection, even one character right before.
        QCOMPARE(findDialog(t, u"ab", Sel { 6, 2 }, {}, false).start, 3);
        // The caret at 2 is right after the a at 1, and up still finds it.
        QCOMPARE(findDialog(u"xay", u"a", Sel { 2, 0 }, {}, false).start, 1);
        // The first ab ends at 2, after the caret at 1, so it does not count as before the caret.
        QCOMPARE(findDialog(t, u"ab", Sel { 1, 0 }, {}, false).slags, Udfald::Slags::Intet);
    }

    void replaceDialogStartsAtTopWithoutSelection()
    {
        const QString t = "ab ab ab";
        // The caret alone does not count: the replace dialog searches from the top.
        QCOMPARE(erstatNaeste(t, u"ab", Sel { 5, 0 }, {}).start, 0);
        // A selected match is skipped.
        QCOMPARE(erstatNaeste(t, u"ab", Sel { 3, 2 }, {}).start, 6);
    }

    // retning is passed as an int and cast to Retning; as the row names show, 0 is down, 1 is up
    // and 2 is from the top.
    void bookmarkDirections_data()
    {
        QTest::addColumn<int>("retning");
        QTest::addColumn<int>("selStart");
        QTest::addColumn<int>("selLen");
        QTest::addColumn<int>("slags");
        QTest::addColumn<int>("start");
        using S = Udfald::Slags;
        // "Dim x: x = 1: x = x" has x at 4, 7, 14, 18.
        QTest::newRow("down from caret") << 0 << 5 << 0 << int(S::Vaelg) << 7;
        // Down from the last x finds nothing, so the result is Caret at 0 rather than a wrap to x
        // at 4.
        QTest::newRow("down after the last puts caret at top")
            << 0 << 18 << 1 << int(S::Caret) << 0;
        QTest::newRow("down from the top again") << 0 << 0 << 0 << int(S::Vaelg) << 4;
        QTest::newRow("up before selection") << 1 << 14 << 1 << int(S::Vaelg) << 7;
        QTest::newRow("up right before the selection") << 1 << 5 << 0 << int(S::Vaelg) << 4;
        QTest::newRow("up with nothing before") << 1 << 4 << 1 << int(S::Intet) << 0;
        QTest::newRow("from the top, anywhere") << 2 << 18 << 1 << int(S::Vaelg) << 4;
    }
    void bookmarkDirections()
    {
        QFETCH(int, retning);
        QFETCH(int, selStart);
        QFETCH(int, selLen);
        QFETCH(int, slags);
        QFETCH(int, start);
        // The options give whole word and ignore case.
        const Udfald u = bogmaerke(u"Dim x: x = 1: x = x", u"x", Sel { selStart, selLen },
            { true, false }, Retning(retning));
        QCOMPARE(int(u.slags), slags);
        QCOMPARE(u.start, start);
    }

    void bookmarkFromTopWithoutMatchGoesToEnd()
    {
        // From the top with no match, the caret goes to the end of the text, 3 for "abc".
        const Udfald u = bogmaerke(u"abc", u"x", {}, {}, Retning::Forfra);
        QCOMPARE(u.slags, Udfald::Slags::Caret);
        QCOMPARE(u.start, 3);
    }

    void replaceAllEndsWhenReplacementHoldsSearchText()
    {
        // Each a that was there is replaced once; the search goes on after each ab.
        const QString t = "a banana";
        // The edits are computed on the original text and applied by anvend, so each inserted ab
        // is not searched again; "A" matches every a because case is ignored by default.
        QCOMPARE(anvend(t, erstatAlle(t, u"a", "ab", {})), QStringLiteral("ab babnabnab"));
        QCOMPARE(anvend(t, erstatAlle(t, u"A", "aA", {})), QStringLiteral("aA baAnaAnaA"));
    }

    void longLinesAreCut()
    {
        // The first line is 20003 characters long with HIT at 10000, and "kort" ends the text at
        // 20007.
        const QString lang = QString(10000, u'x') + "HIT" + QString(10000, u'y') + "\nkort";
        // The limit of 400 cuts the returned line around the position; the check allows two
        // characters more and requires HIT to stay inside.
        const QString l = linjeVed(lang, 10000, 400);
        QVERIFY(l.size() <= 402);
        QVERIFY(l.contains("HIT"));
        QCOMPARE(linjeVed(lang, int(lang.size()) - 1), QStringLiteral("kort"));
        // Linjer is built once over the text and answers the same lookups by position.
        Linjer linjer(lang);
        QVERIFY(linjer.ved(10000).contains("HIT"));
        QCOMPARE(linjer.ved(int(lang.size()) - 2), QStringLiteral("kort"));
        QCOMPARE(linjer.ved(0).left(3), QStringLiteral("xxx"));
    }

    void openDocumentsFindAndReplace()
    {
        FakeDocuments docs;
        const int a = docs.add("/s/a.vbs", "a.vbs", "a\nbanana");
        docs.add("", "Nyt1", "nothing here");
        const int c = docs.add("", "Nyt2", "A cat");

        // The last argument true makes this a replace run, so each document's matches are replaced
        // and reported in their new text.
        const QList<Fund> fund = soegDokumenter(docs, "a", "ab", {}, true);
        QCOMPARE(docs.text(a), QStringLiteral("ab\nbabnabnab"));
        QCOMPARE(docs.text(c), QStringLiteral("ab cabt"));
        // One undo step per changed document; the untouched one has none.
        QCOMPARE(docs.find(a)->undo.size(), 1);
        // The document added second, Nyt1, has id 2 and holds no a.
        QCOMPARE(docs.find(2)->undo.size(), 0);
        QCOMPARE(docs.find(c)->undo.size(), 1);
        QStringList got;
        for (const Fund& f : fund)
            got << QStringLiteral("%1|%2|%3").arg(f.dokument).arg(f.position).arg(f.tekst);
        // Positions are those of the replaced text, so showing a hit selects the replacement.
        QCOMPARE(got,
            QStringList({ "/s/a.vbs|0|ab", "/s/a.vbs|4|babnabnab", "/s/a.vbs|7|babnabnab",
                "/s/a.vbs|10|babnabnab", "Nyt2|0|ab cabt", "Nyt2|4|ab cabt" }));
        docs.undo(a);
        QCOMPARE(docs.text(a), QStringLiteral("a\nbanana"));

        // A find run changes nothing.
        QCOMPARE(soegDokumenter(docs, "BAN", "", {}, false).size(), 1);
        QCOMPARE(docs.find(a)->undo.size(), 0);
        // With whole word set, ab at 0 is replaced but the ab inside cabt is not, which gives a
        // count of 1.
        QCOMPARE(erstatAlleI(docs, c, "ab", "x", { true, false }), 1);
        QCOMPARE(docs.text(c), QStringLiteral("x cabt"));
    }
};

QTEST_GUILESS_MAIN(TestTekstsoegning)
#include "tst_tekstsoegning.moc"
