// SPDX-License-Identifier: GPL-3.0-or-later
#include "shared/widgets/print/printmath.h"

#include <QTest>

class TestPrintMath : public QObject {
    Q_OBJECT
private slots:
    // Each row runs one input through both filters. Floatkon keeps digits and commas and drops
    // everything else, so "1,5" survives whole. IntegerKon keeps digits only and gives "15". Input
    // with no digits gives an empty string from both.
    void filters_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("decimal");
        QTest::addColumn<QString>("integer");
        QTest::newRow("dot removed") << "2.5"
                                     << "25"
                                     << "25";
        QTest::newRow("letters") << "a1b"
                                 << "1"
                                 << "1";
        QTest::newRow("comma kept") << "1,5"
                                    << "1,5"
                                    << "15";
        QTest::newRow("minus and space") << "-2 0"
                                         << "20"
                                         << "20";
        QTest::newRow("nothing left") << "abc"
                                      << ""
                                      << "";
    }
    void filters()
    {
        QFETCH(QString, typed);
        QFETCH(QString, decimal);
        QFETCH(QString, integer);
        QCOMPARE(PrintMath::Floatkon(typed), decimal);
        QCOMPARE(PrintMath::IntegerKon(typed), integer);
    }

    // parseDecimal reads a comma as the decimal separator. A missing integer part is allowed, so
    // ",5" is 0.5, but a comma alone, two commas or empty text give no value.
    void decimals_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("value");
        QTest::addColumn<bool>("ok");
        QTest::newRow("comma") << "2,5" << 2.5 << true;
        QTest::newRow("whole") << "1" << 1.0 << true;
        QTest::newRow("leading comma") << ",5" << 0.5 << true;
        QTest::newRow("two commas") << "1,,5" << 0.0 << false;
        QTest::newRow("comma alone") << "," << 0.0 << false;
        QTest::newRow("empty") << "" << 0.0 << false;
    }
    void decimals()
    {
        QFETCH(QString, text);
        QFETCH(double, value);
        QFETCH(bool, ok);
        const auto parsed = PrintMath::parseDecimal(text);
        QCOMPARE(parsed.has_value(), ok);
        // The value is compared only when a value is expected, since a parse that yields nothing
        // has no value to read.
        if (ok)
            QCOMPARE(*parsed, value);
    }

    // 2.54 cm is one inch, so each margin is 600 pixels. The expected left and top of 550 are
    // those 600 pixels less the 50 in the geometry. The far edges sit 600 + 50 in from 4800 and
    // 6600.
    void pageRectangle()
    {
        const PrinterGeometry p { 600, 600, 50, 50, 4800, 6600 };
        const QRect r = PrintMath::pageRect(
            p, { 2.54, 2.54, 2.54, 2.54 }, TRichTextMeasurements::rtmCentimetres);
        QCOMPARE(r.left(), 550);
        QCOMPARE(r.top(), 550);
        // QRect::right() is left + width - 1, so one is added back to compare against the
        // exclusive edge.
        QCOMPARE(r.right() + 1, 4800 - 600 - 50);
        QCOMPARE(r.bottom() + 1, 6600 - 600 - 50);

        // Margins are given left, right, top, bottom, and each axis uses its own resolution. One
        // inch at 300 gives 300 on the left and one inch at 200 gives 200 on top, while 0.5 inch
        // gives 150 on the right and 100 at the bottom.
        const QRect inches = PrintMath::pageRect(
            { 300, 200, 0, 0, 2400, 3000 }, { 1, 0.5, 1, 0.5 }, TRichTextMeasurements::rtmInches);
        QCOMPARE(inches, QRect(QPoint(300, 200), QPoint(2400 - 150 - 1, 3000 - 100 - 1)));
    }

    // Both halves go to the even neighbour, so 2.5 becomes 2 and 3.5 becomes 4; rounding halves up
    // would give 3 for the first.
    void halvesRoundToEven()
    {
        // 0.5 inch at 5 and 7 dpi: 2.5 and 3.5 pixels.
        QCOMPARE(PrintMath::pageRect(
                     { 5, 7, 0, 0, 100, 100 }, { 0.5, 0, 0.5, 0 }, TRichTextMeasurements::rtmInches)
                     .topLeft(),
            QPoint(2, 4));
    }
};

QTEST_GUILESS_MAIN(TestPrintMath)
#include "tst_printmath.moc"
