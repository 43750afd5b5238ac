#include "mainformfixture.h"
#include "shared/textfile.h"
#include "workbench/find/findvaerktoej.h"
#include "workbench/find/tbmform.h"
#include "workbench/find/teksform.h"
#include "workbench/scripthelp/tstrukturpanel.h"
#include "workbench/shell/mainactions.h"
#include "workbench/shell/mainscripthelp.h"

#include <QAction>
#include <QPlainTextEdit>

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
};

QTEST_MAIN(TestFindPart)
#include "tst_findpart.moc"
