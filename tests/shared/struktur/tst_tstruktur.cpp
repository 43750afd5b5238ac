// SPDX-License-Identifier: GPL-3.0-or-later
#include "shared/struktur/tstruktur.h"

#include <QMouseEvent>
#include <QTest>

// The view keeps its current node and the model's selection together and forwards the
// mouse to the drag rules.
class TestTStruktur : public QObject {
    Q_OBJECT
private slots:
    // One view is taken through a plain click, then a drag onto another row, then the same drag
    // with setSomGrundnode turned on. Each step starts from the state the previous one left.
    void clickSelectsAndDragMoves()
    {
        StrukturModel model;
        for (const char* t : { "A", "B", "C" })
            model.NyNode(t, "", 8, false, false);
        // C is selected before the view exists, so the first check shows that the view takes the
        // model's selection as its current index when it is built.
        model.setSelectedNode(model.nodeAt(2));
        TStruktur view(&model);
        view.resize(300, 300);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        QCOMPARE(view.currentIndex(), model.indexOf(model.nodeAt(2)));

        // Click points are row centres taken from visualRect, so they follow whatever row height
        // the style gives.
        const QPoint a = view.visualRect(model.indexOf(model.nodeAt(0))).center();
        const QPoint c = view.visualRect(model.indexOf(model.nodeAt(2))).center();
        QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, a);
        QCOMPARE(model.selected(), model.nodeAt(0));

        QTest::mousePress(view.viewport(), Qt::LeftButton, {}, c);
        QVERIFY(model.dragging());
        // The move event is built by hand so that its buttons hold Qt::LeftButton, as they do
        // while a drag is in progress.
        QMouseEvent move(QEvent::MouseMove, a, view.viewport()->mapToGlobal(a), Qt::NoButton,
            Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(view.viewport(), &move);
        QCOMPARE(model.selected(), model.nodeAt(2)); // the selection does not follow
        QCOMPARE(view.viewport()->cursor().shape(), Qt::PointingHandCursor);
        QTest::mouseRelease(view.viewport(), Qt::LeftButton, {}, a);
        QVERIFY(!model.dragging());
        QCOMPARE(model.nodeAt(2)->text, QString("C")); // naAdd after the last sibling
        QVERIFY(model.Modified());

        // With setSomGrundnode on, the same drag from C onto A puts C in the first row, and the
        // view's current index follows C there.
        view.setSomGrundnode(true);
        QTest::mousePress(view.viewport(), Qt::LeftButton, {}, c);
        QTest::mouseRelease(view.viewport(), Qt::LeftButton, {}, a);
        QCOMPARE(model.nodeAt(0)->text, QString("C"));
        QCOMPARE(view.currentIndex(), model.indexOf(model.nodeAt(0)));
    }
};

QTEST_MAIN(TestTStruktur)
#include "tst_tstruktur.moc"
