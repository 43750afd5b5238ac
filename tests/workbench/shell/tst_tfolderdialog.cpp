// SPDX-License-Identifier: GPL-3.0-or-later
#include "workbench/browser/tfolderdialog.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// The folder picker's start folder, its placement and what counts as a choice.
class TestFolderDialog : public QObject {
    Q_OBJECT

private slots:
    // Expected points from owner (100, 50) 600x400, work area 1280x900 and dialog 300x200. Screen
    // centre: (1280-300)/2 = 490 and (900-200)/2 = 350. Owner centre: 100+(600-300)/2 = 250 and
    // 50+(400-200)/2 = 150. Default: the owner's corner plus 20 in each direction.
    void placement_data()
    {
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        QTest::addColumn<QPoint>("expected");
        // Owner at (100, 50), 600 x 400; work area 1280 x 900; dialog 300 x 200.
        QTest::newRow("default: beside the owner's corner")
            << int(TFolderDialog::fdpDefault) << 0 << 0 << QPoint(120, 70);
        QTest::newRow("screen centre")
            << int(TFolderDialog::fdpScreenCenter) << 0 << 0 << QPoint(490, 350);
        QTest::newRow("owner centre")
            << int(TFolderDialog::fdpParentFormCenter) << 0 << 0 << QPoint(250, 150);
        QTest::newRow("xy") << int(TFolderDialog::fdpXY) << 30 << 40 << QPoint(30, 40);
        // Only the negative coordinate is raised to 0; y = 10 is kept.
        QTest::newRow("xy negative is 0") << int(TFolderDialog::fdpXY) << -5 << 10 << QPoint(0, 10);
    }
    void placement()
    {
        QFETCH(int, position);
        QFETCH(int, x);
        QFETCH(int, y);
        QFETCH(QPoint, expected);
        TFolderDialog d;
        d.DialogPosition = TFolderDialog::TDialogPosition(position);
        d.DialogX = x;
        d.DialogY = y;
        // placement takes the dialog size, owner rectangle and work area as arguments, so it is
        // checked without any real screen or window.
        QCOMPARE(d.placement(QSize(300, 200), QRect(100, 50, 600, 400), QRect(0, 0, 1280, 900)),
            expected);
    }

    // A fresh dialog starts at the current folder. startFolder returns Directory only when it is
    // an existing folder; a file or a missing path falls back to the current folder.
    void startFolderFallsBackToTheCurrentFolder()
    {
        QTemporaryDir dir;
        QFile f(dir.filePath("fil.txt"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.close();
        TFolderDialog d;
        QCOMPARE(d.Directory, QDir::currentPath());
        d.Directory = dir.path();
        QCOMPARE(d.startFolder(), dir.path());
        d.Directory = dir.filePath("fil.txt");
        QCOMPARE(d.startFolder(), QDir::currentPath());
        d.Directory = dir.filePath("mangler");
        QCOMPARE(d.startFolder(), QDir::currentPath());
    }

    // An empty answer stands for cancel; the other answers are names inside the temporary folder.
    void executeTakesOnlyAFolder_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("chosen");
        QTest::addColumn<QString>("directory");
        QTest::newRow("cancel") << "" << false << "start";
        QTest::newRow("a file") << "fil.txt" << false << "start";
        QTest::newRow("a folder") << "valgt" << true << "valgt";
        QTest::newRow("trailing separator") << "valgt/" << true << "valgt";
    }
    // Each row creates "start", "valgt" and "fil.txt" so that every answer except cancel names
    // something that exists.
    void executeTakesOnlyAFolder()
    {
        QFETCH(QString, answer);
        QFETCH(bool, chosen);
        QFETCH(QString, directory);
        QTemporaryDir dir;
        QVERIFY(QDir().mkpath(dir.filePath("start")) && QDir().mkpath(dir.filePath("valgt")));
        QFile f(dir.filePath("fil.txt"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.close();
        TFolderDialog d;
        d.Directory = dir.filePath("start");
        QString started;
        // `chooser` replaces the real folder dialog. It records the folder it was opened at and
        // returns the row's answer, with an empty QString for cancel.
        d.chooser = [&](const QString& start) {
            started = start;
            return answer.isEmpty() ? QString() : dir.filePath(answer);
        };
        // Execute returns true only for an existing folder. Cancel or a file leaves Directory at
        // "start", and a trailing separator is dropped from the stored folder.
        QCOMPARE(d.Execute(), chosen);
        QCOMPARE(started, dir.filePath("start"));
        QCOMPARE(d.Directory, dir.filePath(directory));
    }
};

// QTEST_MAIN rather than the GUI-less form, because the dialog is a widget and needs a
// QApplication.
QTEST_MAIN(TestFolderDialog)
#include "tst_tfolderdialog.moc"
