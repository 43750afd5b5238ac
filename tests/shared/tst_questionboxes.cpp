// SPDX-License-Identifier: GPL-3.0-or-later
#include "shared/widgets/tdiaform.h"
#include "shared/widgets/tspmform.h"

#include <QApplication>
#include <QMainWindow>
#include <QPushButton>
#include <QTest>
#include <QTimer>

// Shows each question box over a shown main window and drives it from a zero-delay timer, which
// fires inside the nested event loop of exec() once the box is up.
class TestQuestionBoxes : public QObject {
    Q_OBJECT
private slots:
    void yesNoBoxHasNejFocused()
    {
        QMainWindow main;
        main.setGeometry(100, 100, 900, 600);
        main.show();
        Tspmform box(&main);
        box.setLines({ QString::fromUtf8("Filtypen er ukendt."), "Er det en tekstfil?" });
        QCOMPARE(box.windowTitle(), QString::fromUtf8("Spørgemål"));
        // The two lines given to setLines come back from text() joined by a single "\n".
        QCOMPARE(box.text(), QString::fromUtf8("Filtypen er ukendt.\nEr det en tekstfil?"));
        QWidget* focused = nullptr;
        QTimer::singleShot(0, &box, [&] {
            // Focus is read before the click, because the click ends exec().
            focused = box.focusWidget();
            box.nejButton()->click();
        });
        QCOMPARE(box.exec(), int(QDialog::Rejected));
        QCOMPARE(focused, box.nejButton());
        // The same box is shown a second time: Ja ends it with Accepted, where Nej gave Rejected.
        QTimer::singleShot(0, &box, [&box] { box.jaButton()->click(); });
        QCOMPARE(box.exec(), int(QDialog::Accepted));
    }

    void threeWayBoxStandsOffTheMainWindow_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("result");
        QTest::newRow("ja") << "jaButton" << int(TdiaForm::Yes);
        QTest::newRow("nej") << "nejButton" << int(TdiaForm::No);
        QTest::newRow("annuller") << "annullerButton" << int(TdiaForm::Cancel);
    }
    void threeWayBoxStandsOffTheMainWindow()
    {
        QFETCH(QString, button);
        QMainWindow main;
        main.setGeometry(120, 80, 900, 600);
        main.show();
        TdiaForm box(&main);
        box.setText("Skal documentet 1. a.vbs gemmes?");
        QCOMPARE(box.windowTitle(), QString::fromUtf8("Spørgsmål"));
        QPoint shownAt;
        QTimer::singleShot(0, &box, [&] {
            shownAt = box.pos();
            // Each row names a button by its object name, and findChild finds it in the box.
            box.findChild<QPushButton*>(button)->click();
        });
        QTEST(box.exec(), "result");
        // The offset counts from the main window's frame, decorations included, so a frame at
        // (120, 80) puts the box at (420, 380).
        QCOMPARE(shownAt, main.frameGeometry().topLeft() + QPoint(300, 300));
    }
};

QTEST_MAIN(TestQuestionBoxes)
#include "tst_questionboxes.moc"
