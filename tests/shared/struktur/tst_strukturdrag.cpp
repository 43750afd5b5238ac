// SPDX-License-Identifier: GPL-3.0-or-later
#include "shared/struktur/strukturmodel.h"

#include <QSignalSpy>
#include <QTest>

namespace {

// Lists the nodes in forEach order, each as its depth digit followed by its text. Only ancestors
// that have a parent of their own are counted, so a node whose parent is null or has no parent
// gets depth 0.
QStringList shape(const StrukturModel& m)
{
    QStringList out;
    m.forEach([&out](StrukturNode& n) {
        int depth = 0;
        for (const StrukturNode* p = n.parent; p && p->parent; p = p->parent)
            ++depth;
        out << QString::number(depth) + n.text;
    });
    return out;
}

// A, B(B1, B2), C
void build(StrukturModel& m)
{
    for (const char* t : { "A", "B", "C" })
        m.NyNode(t, "", 0, false, false);
    // In child mode with B selected, B1 and B2 go under B, and B is selected again before each
    // insert.
    m.setFlytmode(TNodeAttachMode::naAddChild);
    m.setSelectedNode(m.nodeAt(1));
    m.NyNode("B1", "", 0, false, false);
    m.setSelectedNode(m.nodeAt(1));
    m.NyNode("B2", "", 0, false, false);
    // Plain add mode and an unmodified state are restored, so each test sees only its own changes.
    m.setFlytmode(TNodeAttachMode::naAdd);
    m.setModified(false);
}

StrukturNode* find(const StrukturModel& m, const QString& text)
{
    // Returns the last node with that text in forEach order, or nullptr when none matches.
    StrukturNode* hit = nullptr;
    m.forEach([&](StrukturNode& n) {
        if (n.text == text)
            hit = &n;
    });
    return hit;
}

} // namespace

class TestStrukturDrag : public QObject {
    Q_OBJECT
private slots:
    void drops_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("grund");
        QTest::addColumn<QStringList>("after");
        QTest::addColumn<bool>("modified");
        // The unchanged shape. Rows where the drop must do nothing expect this shape.
        const QStringList same { "0A", "0B", "1B1", "1B2", "0C" };
        QTest::newRow("first node cannot be dragged")
            << "A"
            << "C" << int(TNodeAttachMode::naAdd) << false << same << false;
        QTest::newRow("drop on itself") << "B1"
                                        << "B1" << 0 << false << same << false;
        QTest::newRow("drop outside") << "B1"
                                      << "" << 0 << false << same << false;
        // With naAdd the dragged node goes after the last sibling of the target. Dropping B1 on A
        // therefore puts it after C at the top level.
        QTest::newRow("after last sibling of target")
            << "B1"
            << "A" << int(TNodeAttachMode::naAdd) << false
            << QStringList { "0A", "0B", "1B2", "0C", "0B1" } << true;
        QTest::newRow("as child") << "C"
                                  << "B2" << int(TNodeAttachMode::naAddChild) << false
                                  << QStringList { "0A", "0B", "1B1", "1B2", "2C" } << true;
        QTest::newRow("before target") << "C"
                                       << "B1" << int(TNodeAttachMode::naInsert) << false
                                       << QStringList { "0A", "0B", "1C", "1B1", "1B2" } << true;
        // Dropping a node into its own subtree, or back into its own parent, leaves the shape
        // unchanged, yet the model is still marked modified.
        QTest::newRow("onto own descendant moves nothing")
            << "B"
            << "B2" << int(TNodeAttachMode::naAddChild) << false << same << true;
        QTest::newRow("to own parent as child moves nothing")
            << "B1"
            << "B" << int(TNodeAttachMode::naAddChild) << false << same << true;
        // grund set to true makes B2 the first top-level node, whatever the target and mode.
        QTest::newRow("as top node") << "B2"
                                     << "C" << int(TNodeAttachMode::naAddChild) << true
                                     << QStringList { "0B2", "0A", "0B", "1B1", "0C" } << true;
    }
    void drops()
    {
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(int, mode);
        QFETCH(bool, grund);
        QFETCH(QStringList, after);
        QFETCH(bool, modified);
        StrukturModel m;
        build(m);
        m.setFlytmode(TNodeAttachMode(mode));
        // MusDown on a node starts a drag and MusUp on the target finishes it. A null target
        // stands for a drop outside any node.
        m.MusDown(find(m, from));
        m.MusUp(to.isEmpty() ? nullptr : find(m, to), grund);
        // Every row, whether the move happened or was refused, must leave no drag running.
        QVERIFY(!m.dragging());
        QCOMPARE(shape(m), after);
        QCOMPARE(m.Modified(), modified);
    }

    void formerFirstNodeCanBeDraggedAfterATopDrop()
    {
        StrukturModel m;
        build(m);
        m.MusDown(find(m, "B1"));
        // The top drop makes B1 the first node. A is then no longer first and may be dragged, and
        // it goes under C as C's last child.
        m.MusUp(find(m, "C"), true);
        m.MusDown(find(m, "A"));
        QVERIFY(m.dragging());
        m.setFlytmode(TNodeAttachMode::naAddChild);
        m.MusUp(find(m, "C"), false);
        QCOMPARE(shape(m), QStringList({ "0B1", "0B", "1B2", "0C", "1A" }));
    }

    void secondPressCancelsADrag()
    {
        StrukturModel m;
        build(m);
        // The spy counts drag-state changes: one when the first press starts a drag, one when the
        // second press cancels it.
        QSignalSpy cursor(&m, &StrukturModel::dragStateChanged);
        m.MusDown(find(m, "C"));
        QVERIFY(m.dragging());
        m.MusDown(find(m, "B"));
        QVERIFY(!m.dragging());
        QCOMPARE(cursor.count(), 2);
        m.MusUp(find(m, "A"), false); // nothing under way: no move
        // In forEach order the nodes are A, B, B1, B2, C, so C still at index 4 shows the release
        // moved nothing.
        QCOMPARE(m.nodeAt(4)->text, QString("C"));
        QVERIFY(!m.Modified());
    }

    void deletingTheDraggedNodeEndsTheDrag()
    {
        StrukturModel m;
        build(m);
        m.MusDown(find(m, "B1"));
        // Deleting B removes B1 with it, and the drag must end; the release afterwards then moves
        // nothing.
        m.setSelectedNode(find(m, "B"));
        m.SletNode();
        QVERIFY(!m.dragging());
        m.MusUp(find(m, "C"), false);
        QCOMPARE(shape(m), QStringList({ "0A", "0C" }));
    }
};

QTEST_GUILESS_MAIN(TestStrukturDrag)
#include "tst_strukturdrag.moc"
