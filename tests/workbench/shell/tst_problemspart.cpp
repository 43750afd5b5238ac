// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainformfixture.h"
#include "workbench/editor/vbsmarks.h"
#include "workbench/shell/mainactions.h"
#include "workbench/shell/problemspart.h"

#include <QAction>
#include <QDockWidget>
#include <Qsci/qsciscintilla.h>
#include <QTreeWidget>

namespace {

QStringList rows(const QTreeWidget* list)
{
    QStringList out;
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* r = list->topLevelItem(i);
        out << r->text(0) + u' ' + r->text(1) + u' ' + r->text(2);
    }
    return out;
}

} // namespace

class TstProblemsPart : public QObject {
    Q_OBJECT

private slots:
    // A script opened with mistakes: its problems are listed and marked in the margin; a row
    // takes the caret to its place; mending the text clears the list after the pause.
    void problemsFollowTheText()
    {
        MainFormFixture f;
        f.makePersonalFolders();
        const QString path = f.work(QStringLiteral("anna/Scripts/a.vbs"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("Sub Hilsen(a)\nEnd Sub\nHilsen 1, 2\nIf x Then\n");
        file.close();
        TMainForm& main = f.start({ path });
        ProblemsPart* part = main.part<ProblemsPart>();
        QVERIFY(part);
        QTRY_COMPARE(rows(part->list()),
            (QStringList { "3 'Hilsen' tager 1 argument, ikke 2 argumenter",
                "5 Forventede 'End If' syntaks" }));
        QCOMPARE(part->panel()->windowTitle(), QStringLiteral("Problemer (2)"));

        TMDIChild* child = f.active();
        auto* edit = qobject_cast<QsciScintilla*>(child->Edit()->widget());
        QVERIFY(edit);
        QVERIFY(edit->markersAtLine(2) != 0);
        QCOMPARE(edit->markersAtLine(1), 0u);
        // The tooltip of the marked word and of its margin line is the report.
        const long hilsen = edit->SendScintilla(QsciScintilla::SCI_POSITIONFROMLINE, 2);
        VbsMarks* marks = part->marks(main.documents()->idOf(child));
        QCOMPARE(marks->toolTipAt(int(hilsen) + 2),
            QStringLiteral("fejl: 'Hilsen' tager 1 argument, ikke 2 [argumenter]"));
        QCOMPARE(marks->toolTipForLine(2), marks->toolTipAt(int(hilsen)));

        part->list()->itemClicked(part->list()->topLevelItem(1), 0);
        QCOMPARE(child->Edit()->caretLine(), 4);

        child->Edit()->setPlainText(QStringLiteral("Sub Hilsen(a)\nEnd Sub\nHilsen 1\n"));
        QTRY_COMPARE(part->list()->topLevelItemCount(), 0);
        QCOMPARE(edit->markersAtLine(2), 0u);
        QVERIFY(f.prompter.asked.isEmpty());
    }

    // A script past the size limit gets no marks (analysing it would take seconds and
    // gigabytes at every pause); cut down to size, the same mistake is listed.
    void largeScriptsGoUnmarked()
    {
        MainFormFixture f;
        f.makePersonalFolders();
        const QString path = f.work(QStringLiteral("anna/Scripts/stor.vbs"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("If x Then\n");
        const QByteArray linje(79, 'x');
        for (long skrevet = 0; skrevet <= VbsMarks::kLargestBytes; skrevet += 81)
            file.write("'" + linje + "\n");
        file.close();
        TMainForm& main = f.start({ path });
        ProblemsPart* part = main.part<ProblemsPart>();
        QTest::qWait(VbsMarks::kDelayMs * 3);
        QCOMPARE(part->list()->topLevelItemCount(), 0);
        // Switched off and on, the marks are made at once, on this thread.
        QAction* on = main.actions().get(QStringLiteral("AVbsMarker"));
        on->trigger();
        on->trigger();
        QVERIFY(on->isChecked());
        QCOMPARE(part->list()->topLevelItemCount(), 0);

        f.active()->Edit()->setPlainText(QStringLiteral("If x Then\n"));
        QTRY_COMPARE(part->list()->topLevelItemCount(), 1);
    }

    // The switch clears marks and list, and is kept for the next start.
    void switchIsKept()
    {
        MainFormFixture f;
        f.makePersonalFolders();
        const QString path = f.work(QStringLiteral("anna/Scripts/b.vbs"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("For i = 1 To 2\n");
        file.close();
        TMainForm& main = f.start({ path });
        ProblemsPart* part = main.part<ProblemsPart>();
        QTRY_COMPARE(part->list()->topLevelItemCount(), 1);
        QAction* on = main.actions().get(QStringLiteral("AVbsMarker"));
        QVERIFY(on->isChecked());
        on->trigger();
        QCOMPARE(part->list()->topLevelItemCount(), 0);
        QVERIFY(!part->panel()->isVisible());
        main.close();
        f.main.reset();

        TMainForm& again = f.start({ path });
        QVERIFY(!again.actions().get(QStringLiteral("AVbsMarker"))->isChecked());
        QTest::qWait(VbsMarks::kDelayMs + 100);
        QCOMPARE(again.part<ProblemsPart>()->list()->topLevelItemCount(), 0);
    }
};

QTEST_MAIN(TstProblemsPart)
#include "tst_problemspart.moc"
