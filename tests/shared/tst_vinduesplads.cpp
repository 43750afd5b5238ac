// SPDX-License-Identifier: GPL-3.0-or-later
#include "shared/settingsfile.h"
#include "shared/vinduesplads.h"

#include <climits>
#include <QGuiApplication>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

// Window places read from settings files always land on the screen.
class TestVinduesplads : public QObject {
    Q_OBJECT
private slots:
    // Each row gives a requested place as 64-bit numbers and the rectangle expected once it is
    // fitted onto the available area, so rows can hold sums such as INT_MAX plus a width that
    // would overflow an int.
    void fitOnto_data()
    {
        QTest::addColumn<qint64>("left");
        QTest::addColumn<qint64>("top");
        QTest::addColumn<qint64>("width");
        QTest::addColumn<qint64>("height");
        QTest::addColumn<QRect>("fitted");
        // INT_MAX as an edge or a size makes left + width exceed the int range, which the fitting
        // has to survive.
        const qint64 big = INT_MAX;
        // The available area is 1000 x 700 at (100, 50).
        QTest::newRow("inside stays")
            << 200ll << 100ll << 400ll << 300ll << QRect(200, 100, 400, 300);
        // A size larger than the area is cut down to the area's full 1000 x 700 and placed at the
        // area's corner (100, 50).
        QTest::newRow("largest int size") << 0ll << 0ll << big << big << QRect(100, 50, 1000, 700);
        // The window moves back in until its far edges meet the area's: 100 + 1000 - 400 = 700 and
        // 50 + 700 - 300 = 450.
        QTest::newRow("far right and down")
            << big << big << 400ll << 300ll << QRect(700, 450, 400, 300);
        // A place far beyond the top left is moved up to the area's own corner, keeping the
        // window's size.
        QTest::newRow("far left and up")
            << -big << -big << 400ll << 300ll << QRect(100, 50, 400, 300);
        // Right edge 900 + 400 = 1300 passes 1100, so left becomes 700; bottom 600 + 300 = 900
        // passes 750, so top becomes 450.
        QTest::newRow("hanging over the edge")
            << 900ll << 600ll << 400ll << 300ll << QRect(700, 450, 400, 300);
        // A zero or negative size becomes 1 x 1 at the requested place.
        QTest::newRow("no size") << 200ll << 100ll << 0ll << -5ll << QRect(200, 100, 1, 1);
    }
    void fitOnto()
    {
        QFETCH(qint64, left);
        QFETCH(qint64, top);
        QFETCH(qint64, width);
        QFETCH(qint64, height);
        QFETCH(QRect, fitted);
        QCOMPARE(
            Vinduesplads::fitOnto(left, top, width, height, QRect(100, 50, 1000, 700)), fitted);
    }

    // A tool window never covers the caret's line: below it, above it at the screen's
    // bottom, and left alone when it covers nothing.
    void besideLine_data()
    {
        QTest::addColumn<QRect>("window");
        QTest::addColumn<QRect>("line");
        QTest::addColumn<QRect>("placed");
        // The screen is 1000 x 800; lines are 16 high across an editor from x 0 to 899.
        QTest::newRow("clear of the line")
            << QRect(300, 400, 200, 100) << QRect(0, 200, 900, 16) << QRect(300, 400, 200, 100);
        // The window covers y 150 to 249 and the line y 200 to 215, so it moves to 8 below the
        // line's end at 216, giving 224.
        QTest::newRow("over the line: below it")
            << QRect(300, 150, 200, 100) << QRect(0, 200, 900, 16) << QRect(300, 224, 200, 100);
        // Below the line the window would end at 824, past the screen's 800, so it goes 8 above
        // the line: 700 - 8 - 100 = 592.
        QTest::newRow("no room below: above it")
            << QRect(300, 650, 200, 100) << QRect(0, 700, 900, 16) << QRect(300, 592, 200, 100);
        // A window 700 high fits neither above the line (392 rows) nor below it (376), so it stays
        // on the larger side at the screen's top.
        QTest::newRow("no room either way: the larger side, kept on the screen")
            << QRect(0, 0, 200, 700) << QRect(0, 400, 900, 16) << QRect(0, 0, 200, 700);
        // A null line rectangle means there is no caret, and the window keeps its place.
        QTest::newRow("no caret") << QRect(300, 150, 200, 100) << QRect()
                                  << QRect(300, 150, 200, 100);
    }
    void besideLine()
    {
        QFETCH(QRect, window);
        QFETCH(QRect, line);
        QFETCH(QRect, placed);
        QCOMPARE(Vinduesplads::besideLine(window, line, QRect(0, 0, 1000, 800)), placed);
    }

    // Extreme numbers written to a real settings file must still give a place inside the primary
    // screen's available area.
    void placesFromFilesLandOnTheScreen()
    {
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        QTemporaryDir dir;
        const QString path = dir.filePath("mainopt.txt");
        // Four INT_MAX values fill every field that load reads for the window's rectangle.
        QVERIFY(SettingsFile().add(INT_MAX).add(INT_MAX).add(INT_MAX).add(INT_MAX).save(path).ok());
        QVERIFY(screen.contains(Vinduesplads::load(path, QRect(10, 10, 300, 200))));

        // Only two values here, one far negative and one far positive, for the window's position.
        QVERIFY(SettingsFile().add(-INT_MAX).add(INT_MAX).save(path).ok());
        const QPoint at
            = Vinduesplads::position(SettingsFile::load(path), QSize(200, 100), QPoint(5, 5));
        QVERIFY(screen.contains(QRect(at, QSize(200, 100))));

        // A short file keeps the designed place.
        QVERIFY(SettingsFile().save(path).ok());
        // An empty file gives back the designed rectangle unchanged.
        QCOMPARE(Vinduesplads::load(path, QRect(10, 20, 300, 200)), QRect(10, 20, 300, 200));
    }
};

// QTEST_MAIN creates the application object that primaryScreen needs.
QTEST_MAIN(TestVinduesplads)
#include "tst_vinduesplads.moc"
