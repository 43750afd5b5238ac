// SPDX-License-Identifier: GPL-3.0-or-later
#include "workbench/info/infohistorik.h"

#include <QTest>

using S = InfoHistorik::Skridt;

class TestHistorik : public QObject {
    Q_OBJECT
private:
    // Each name is passed to sideIndlaest in order with no step pending, so each lands right after
    // the current entry: { "A", "B", "C" } gives that list with urlIndex 2.
    static InfoHistorik med(const QStringList& sider)
    {
        InfoHistorik h;
        for (const QString& s : sider)
            h.sideIndlaest(s);
        return h;
    }

private slots:
    // Trace: after A, B, C the index is 2. Tilbage gives B, and confirming B keeps the list.
    // Tilbage again gives A, and confirming A sets index 0. D is then inserted at index 1, so A,
    // D, B, C results and nothing after the current entry is dropped.
    void newPagesGoAfterTheCurrentOne()
    {
        InfoHistorik h = med({ "A", "B", "C" });
        QCOMPARE(h.sider(), QStringList({ "A", "B", "C" }));
        QCOMPARE(h.urlIndex(), 2);
        QCOMPARE(h.gaa(S::Tilbage), QStringLiteral("B"));
        h.sideIndlaest("B"); // reached through the history: the list stays
        QCOMPARE(h.gaa(S::Tilbage), QStringLiteral("A"));
        h.sideIndlaest("A");
        QCOMPARE(h.urlIndex(), 0);
        h.sideIndlaest("D"); // opened from the tree
        QCOMPARE(h.sider(), QStringList({ "A", "D", "B", "C" }));
        QCOMPARE(h.urlIndex(), 1);
    }

    // The skridt column holds a Skridt as int so it fits a data column. The test turns it back
    // with S(skridt).
    void enabledSteps_data()
    {
        QTest::addColumn<QStringList>("sider");
        QTest::addColumn<int>("skridt"); // -1: none, else a step taken first
        QTest::addColumn<QList<bool>>("kan"); // first, back, forward, last

        // With zero or one entries no step leads anywhere, so all four flags are false.
        QTest::newRow("empty") << QStringList() << -1 << QList<bool> { false, false, false, false };
        QTest::newRow("one entry")
            << QStringList { "A" } << -1 << QList<bool> { false, false, false, false };
        QTest::newRow("at the end")
            << QStringList { "A", "B", "C" } << -1 << QList<bool> { true, true, false, false };
        // Foerste puts the index at 0, where only Frem and Sidste remain.
        QTest::newRow("after first") << QStringList { "A", "B", "C" } << int(S::Foerste)
                                     << QList<bool> { false, false, true, true };
        // Tilbage from C lands on B at index 1, where a step exists in each direction.
        QTest::newRow("in the middle") << QStringList { "A", "B", "C" } << int(S::Tilbage)
                                       << QList<bool> { true, true, true, true };
    }
    void enabledSteps()
    {
        QFETCH(QStringList, sider);
        QFETCH(int, skridt);
        QFETCH(QList<bool>, kan);
        InfoHistorik h = med(sider);
        // The step only yields its target. It is then reported back as loaded, as the view would
        // after navigating, and a page reached through the history must leave the list exactly as
        // it was.
        if (skridt >= 0) {
            QVERIFY(!h.gaa(S(skridt)).isEmpty());
            h.sideIndlaest(h.aktuel());
            QCOMPARE(h.sider(), sider);
        }
        QCOMPARE(h.kan(S::Foerste), kan[0]);
        QCOMPARE(h.kan(S::Tilbage), kan[1]);
        QCOMPARE(h.kan(S::Frem), kan[2]);
        QCOMPARE(h.kan(S::Sidste), kan[3]);
    }

    // On a disabled step, gaa returns an empty string and leaves naviKlikket false. The next
    // loaded page, B, is therefore taken as newly opened and added after A.
    void aDisabledStepNavigatesNowhere()
    {
        InfoHistorik h = med({ "A" });
        QCOMPARE(h.gaa(S::Tilbage), QString());
        QVERIFY(!h.naviKlikket());
        h.sideIndlaest("B");
        QCOMPARE(h.sider(), QStringList({ "A", "B" }));
    }

    // vaelg(0) sets the current entry to A. After navigationFejlet, C is not taken as the arrival
    // of that jump but inserted after A, giving A, C, B with index 1.
    void aFailedHistoryJumpDoesNotSwallowTheNextPage()
    {
        InfoHistorik h = med({ "A", "B" });
        QCOMPARE(h.vaelg(0), QStringLiteral("A"));
        h.navigationFejlet();
        h.sideIndlaest("C");
        QCOMPARE(h.sider(), QStringList({ "A", "C", "B" }));
        QCOMPARE(h.urlIndex(), 1);
    }

    // An index past the end returns an empty string. A valid index returns the page, moves
    // urlIndex at once and sets naviKlikket.
    void jumpFromTheList()
    {
        InfoHistorik h = med({ "A", "B", "C" });
        QCOMPARE(h.vaelg(5), QString());
        QCOMPARE(h.vaelg(1), QStringLiteral("B"));
        QCOMPARE(h.urlIndex(), 1);
        QVERIFY(h.naviKlikket());
    }

    void removeDuplicates_data()
    {
        QTest::addColumn<QStringList>("sider");
        QTest::addColumn<int>("aktuel");
        QTest::addColumn<QStringList>("efter");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("besked");

        // Trace: current is B at index 2. The later B and A fold onto the earlier b and A, so 2
        // entries go, and the index follows to the surviving b at 1. The count 2 takes the plural
        // message, 1 the singular, 0 its own wording.
        QTest::newRow("case ignored, current kept")
            << QStringList { "A", "b", "B", "A", "C" } << 2 << QStringList { "A", "b", "C" } << 1
            << "Der blev slettet 2 dobbeltgængere";
        QTest::newRow("one") << QStringList { "x.html", "y.html", "X.HTML" } << 1
                             << QStringList { "x.html", "y.html" } << 1
                             << "Der blev slettet 1 dobbeltgænger";
        QTest::newRow("none") << QStringList { "A", "B" } << 0 << QStringList { "A", "B" } << 0
                              << "Der var ingen dobbeltgængere";
        // Å and å count as equal here, unlike InfoStrukturer::sammeNavn, which folds only A-Z.
        QTest::newRow("danish letters fold too")
            << QStringList { QString::fromUtf8("Å.html"), QString::fromUtf8("å.html") } << 1
            << QStringList { QString::fromUtf8("Å.html") } << 0
            << "Der blev slettet 1 dobbeltgænger";
    }
    void removeDuplicates()
    {
        QFETCH(QStringList, sider);
        QFETCH(int, aktuel);
        QFETCH(QStringList, efter);
        QFETCH(int, index);
        QFETCH(QString, besked);
        InfoHistorik h = med(sider);
        // The current entry is set through the history route: vaelg, then the load confirmed with
        // the same page.
        h.vaelg(aktuel);
        h.sideIndlaest(h.aktuel());
        // rensDobbelt returns how many entries it removed, and rensBesked turns that count into
        // the message.
        const int fjernet = h.rensDobbelt();
        QCOMPARE(h.sider(), efter);
        QCOMPARE(h.urlIndex(), index);
        QCOMPARE(InfoHistorik::rensBesked(fjernet), besked);
    }

    // sletAlle leaves no current page: urlIndex becomes -1 and aktuel() is empty.
    void clearing()
    {
        InfoHistorik h = med({ "A", "B" });
        h.sletAlle();
        QVERIFY(h.sider().isEmpty());
        QCOMPARE(h.urlIndex(), -1);
        QCOMPARE(h.aktuel(), QString());
    }
};

QTEST_GUILESS_MAIN(TestHistorik)
#include "tst_historik.moc"
