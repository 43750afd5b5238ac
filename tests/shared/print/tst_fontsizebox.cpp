// SPDX-License-Identifier: GPL-3.0-or-later
#include "shared/widgets/fontsizebox.h"

#include <QSignalSpy>
#include <QTest>

class TestFontSizeBox : public QObject {
    Q_OBJECT
private slots:
    void bitmapSizesFromCells()
    {
        using Cell = TFontSizeComboBox::Cell;
        // Each expected size fits (first − second) × 72 / dpi. {16, 3} gives 13 px, which is 9.75
        // pt and rounds to 10. {13, 3} gives 10 px, which is 7.5 pt and rounds to 8. The sizes
        // come back ascending.
        QCOMPARE(TFontSizeComboBox::bitmapSizes(QList<Cell> { { 16, 3 }, { 13, 3 } }, 96),
            QList<int>({ 8, 10 }));
        // A third font that also rounds to 10 adds nothing.
        QCOMPARE(
            TFontSizeComboBox::bitmapSizes(QList<Cell> { { 13, 3 }, { 16, 3 }, { 17, 3 } }, 96),
            QList<int>({ 8, 10 }));
        // 10.5 rounds to even.
        QCOMPARE(TFontSizeComboBox::bitmapSizes(QList<Cell> { { 14, 0 } }, 96), QList<int>({ 10 }));
    }

    // A scalable family lists 16 sizes from 8 to 72. Switching family keeps the entry whose text
    // matches the current one.
    void scalableFamilyListsTheSixteenSizes()
    {
        TFontSizeComboBox box;
        box.setEditable(false);
        QSignalSpy spy(&box, &TFontSizeComboBox::OnNyFontSize);
        box.SetFontName("DejaVu Sans");
        QCOMPARE(box.count(), 16);
        QCOMPARE(box.itemText(0), QString("8"));
        QCOMPARE(box.itemText(15), QString("72"));
        box.setCurrentIndex(box.findText("12"));
        box.SetFontName("DejaVu Serif"); // keeps the entry that matches its text
        QCOMPARE(box.currentText(), QString("12"));
        // Across the index change and the family switch, one size signal fires in all, carrying
        // 12.
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.last().at(0).toInt(), 12);
        // An empty family name clears the list.
        box.SetFontName(QString());
        QCOMPARE(box.count(), 0);
    }
};

QTEST_MAIN(TestFontSizeBox)
#include "tst_fontsizebox.moc"
