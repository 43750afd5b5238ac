// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainformfixture.h"
#include "shared/textfile.h"
#include "workbench/find/findvaerktoej.h"
#include "workbench/find/tbmform.h"
#include "workbench/find/teksform.h"
#include "workbench/find/tfinddialog.h"
#include "workbench/scripthelp/tstrukturpanel.h"
#include "workbench/shell/mainactions.h"
#include "workbench/shell/mainscripthelp.h"

#include <QAction>
#include <QPlainTextEdit>
#include <QSignalSpy>

// The find part in the main window: its actions, the bookmark window and the hand-over
// from the object-structure panel to the descriptions panel.
class TestFindPart : public QObject {
    Q_OBJECT

private slots:
    void wiredIntoTheMainWindow()
    {
        MainFormFixture f;
        f.makePersonalFolders();
        const QString eks = f.work("strukturobjekter/beskrivelser/FileSystemObject.txt");
        f.write(eks, "Filsystemet\r\n");
        f.write(
            f.work("strukturobjekter/allestrukturer.txt"), "FileSystemObject\r\n\tBuildPath\r\n");
        f.write(
            f.work("strukturobjekter/alledata.txt"), "0FileSystemObject\r\n1BuildPath(a, b)\r\n");
        TMainForm& main = f.start();
        auto a
            = [&main](const char* navn) { return main.actions().get(QString::fromLatin1(navn)); };
        main.updateActions();
        QVERIFY(!a("AFind")->isEnabled());
        QVERIFY(a("AFindDok")->isEnabled());
        main.openWin(QString());
        main.updateActions();
        QVERIFY(a("AFind")->isEnabled());
        QCOMPARE(a("AFindNaeste")->shortcut(), QKeySequence(Qt::Key_F3));

        // F2 puts the caret's line in the bookmark list.
        f.active()->Edit()->setPlainText("Set fso = Nothing");
        a("AIndsaetBM")->trigger();
        TBmForm* bm = main.findChild<TBmForm*>();
        QVERIFY(bm);
        QCOMPARE(bm->liste().tekster(), QStringList { "Set fso = Nothing" });

        // Finding an element by name fills the descriptions panel, shown or not.
        main.scriptHelp()->panel()->FindBeskrivelse("FileSystemObject");
        TeksForm* teks = main.findChild<TeksForm*>();
        QVERIFY(teks);
        QCOMPARE(teks->eksMemo()->toPlainText(), QStringLiteral("Filsystemet"));
        QCOMPARE(teks->eksName(), eks);
        QCOMPARE(teks->windowTitle(), QStringLiteral("Aktuelle element: FileSystemObject"));
        a("AeksForm")->trigger();
        QVERIFY(teks->isVisible());
    }

    // Closing the find dialog gives the keyboard back to the document in an active main
    // window, so F3 finds the next one at once.
    void findDialogGivesTheKeyboardBack()
    {
        MainFormFixture f;
        f.makePersonalFolders();
        TMainForm& main = f.start();
        QVERIFY(QTest::qWaitForWindowActive(&main));
        main.openWin(QString());
        main.updateActions();
        f.active()->Edit()->setPlainText("abc abc abc");
        main.actions().get("AFind")->trigger();
        auto* dialog = main.findChild<TFindDialog*>();
        QVERIFY(dialog && dialog->isVisible());
        QTRY_COMPARE(QApplication::activeWindow(), dialog);
        dialog->setSoegeTekst("abc");
        QTest::keyClick(dialog, Qt::Key_Escape);
        QVERIFY(!dialog->isVisible());
        QTRY_COMPARE(QApplication::activeWindow(), &main);
        QCOMPARE(QApplication::focusWidget(), f.active()->Edit()->widget());
        QSignalSpy findNext(main.actions().get("AFindNaeste"), &QAction::triggered);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F3);
        QCOMPARE(findNext.size(), 1);
    }

    // Shown again, the find dialog moves off the caret's line instead of covering it.
    void findDialogKeepsClearOfTheCaretsLine()
    {
        MainFormFixture f;
        f.makePersonalFolders();
        TMainForm& main = f.start();
        main.openWin(QString());
        main.updateActions();
        DocumentEditor* editor = f.active()->Edit();
        editor->setPlainText("a\nb\nc\nd\ne\nf\ng\nh");
        editor->setCaretPosition(6);
        const QRect caret = editor->caretRect();
        QVERIFY(!caret.isEmpty());
        const QRect line(editor->widget()->mapToGlobal(QPoint(0, caret.top())),
            QSize(editor->widget()->width(), caret.height()));
        main.actions().get("AFind")->trigger();
        auto* dialog = main.findChild<TFindDialog*>();
        QVERIFY(dialog);
        dialog->hide();
        dialog->move(line.left() + 20, line.top() - 10);
        QVERIFY(dialog->frameGeometry().intersects(line));
        main.actions().get("AFind")->trigger();
        QVERIFY2(!dialog->frameGeometry().intersects(line),
            qPrintable(QString("%1,%2").arg(dialog->y()).arg(line.top())));
    }
};

QTEST_MAIN(TestFindPart)
#include "tst_findpart.moc"
