// SPDX-License-Identifier: GPL-3.0-or-later
#include "shared/filtermask.h"

#include <QTest>

class TestFilterMask : public QObject {
    Q_OBJECT
private slots:
    void maskOfAnEntry_data()
    {
        // The expected mask is the last balanced parenthesised group at the end of the entry. A
        // caption's own parentheses, inner parentheses and a trailing space do not disturb it, and
        // an entry with no balanced group gives an empty mask.
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("mask");
        QTest::newRow("all files") << "Alle filer (*.*)"
                                   << "*.*";
        QTest::newRow("caption with parentheses") << "Tekst (ANSI) (*.txt)"
                                                  << "*.txt";
        QTest::newRow("several masks") << "Script (*.vbs;*.wsf)"
                                       << "*.vbs;*.wsf";
        QTest::newRow("parentheses inside the mask") << "Kopier (kopi (*).txt)"
                                                     << "kopi (*).txt";
        QTest::newRow("no mask") << "Alle filer"
                                 << "";
        QTest::newRow("unbalanced") << "Tekst *.txt)"
                                    << "";
        QTest::newRow("trailing space") << "Side (*.html) "
                                        << "*.html";
    }
    void maskOfAnEntry()
    {
        QFETCH(QString, entry);
        // QTEST compares the result with the mask column of the current row.
        QTEST(FilterMask::of(entry), "mask");
    }

    // entry wraps the mask in parentheses after a space, and of recovers it even though the
    // caption carries its own parenthesised text.
    void entryAndMaskGoBothWays()
    {
        const QString entry = FilterMask::entry("Tekst (ANSI)", "*.txt;*.log");
        QCOMPARE(entry, QString("Tekst (ANSI) (*.txt;*.log)"));
        QCOMPARE(FilterMask::of(entry), QString("*.txt;*.log"));
    }
};

QTEST_GUILESS_MAIN(TestFilterMask)
#include "tst_filtermask.moc"
