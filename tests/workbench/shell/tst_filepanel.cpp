// SPDX-License-Identifier: GPL-3.0-or-later
#include "runfixture.h"
#include "workbench/shell/filepanel.h"
#include "workbench/shell/mainoptions.h"
#include "workbench/shell/recentlistspart.h"
#include "workbench/shell/tkommandoform.h"

#include <QComboBox>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QLineEdit>
#include <QListView>
#include <QScrollBar>
#include <QToolBar>
#include <QToolButton>
#include <QTreeView>

// The file panel in the main window: its tool bar at the narrowest width, the drive box,
// the folder tree following the panel's folder, "Automatisk mappeskift", "Gem aktuelle
// bibliotek" and a click on a file with the command box shown.
class TestFilePanel : public QObject {
    Q_OBJECT

    static constexpr int kWait = 20000; // the tree fills in the background on a busy machine

private slots:
    void toolBarShowsEveryButtonAt200Pixels()
    {
        MainFormFixture fx;
        fx.makePersonalFolders();
        TMainForm& w = fx.start();
        FilePanel* panel = w.filePanel();
        panel->resize(200, 500);
        QToolBar* bar = panel->toolBar();
        bar->resize(200, bar->sizeHint().height());
        QCoreApplication::processEvents();
        const QStringList wanted
            = { "ToolButton5", "AskiftDir", "Areloadfiles", "Amusikvideo", "Adosmode" };
        for (const QString& name : wanted) {
            QAction* a = nullptr;
            for (QAction* each : bar->actions())
                a = each->objectName() == name ? each : a;
            QVERIFY2(a, qPrintable(name));
            QWidget* button = bar->widgetForAction(a);
            QVERIFY2(button && button->isVisible(), qPrintable(name));
        }
        auto* folders = bar->findChild<QToolButton*>("mappeKnap");
        QVERIFY(folders && folders->isVisible() && folders->menu());
        // Nothing folded away into the extension menu.
        auto* more = bar->findChild<QToolButton*>("qt_toolbar_ext_button");
        QVERIFY(!more || !more->isVisible());
        QCOMPARE(w.actions().get("AskiftDir")->toolTip(),
            QString("Skift automatisk mappe når der fokuseres på nyt dokument"));
    }

    void driveBoxShowsTheFoldersVolumeAndListsARoot()
    {
        MainFormFixture fx;
        fx.makePersonalFolders();
        TMainForm& w = fx.start();
        FilePanel* panel = w.filePanel();
        panel->setFolder(fx.work("anna/Scripts"));
        QComboBox* drives = panel->driveBox();
        QVERIFY(drives->count() > 0);
        QCOMPARE(
            drives->currentData().toString(), fx.platform.volumeOf(fx.work("anna/Scripts")).root);
        const int root = drives->findData(QStringLiteral("/"));
        QVERIFY(root >= 0);
        drives->setCurrentIndex(root);
        emit drives->activated(root);
        QCOMPARE(panel->folder(), QString("/"));
    }

    // The tree marks the panel's folder, scrolled into view, also where the folder is deep
    // and its name long; the column is not cut to the panel's width.
    void folderTreeFollowsThePanelsFolder()
    {
        MainFormFixture fx;
        fx.makePersonalFolders();
        const QString longName = QString(60, u'x') + QStringLiteral(" et meget langt mappenavn");
        const QString deep = fx.dir.filePath("a/b/" + longName);
        QVERIFY(QDir().mkpath(deep));
        TMainForm& w = fx.start();
        FilePanel* panel = w.filePanel();
        panel->resize(200, 500);
        panel->setFolder(deep);
        QTRY_COMPARE_WITH_TIMEOUT(panel->treeFolder(), deep, kWait);
        QTreeView* tree = panel->folderTree();
        const QRect shown = tree->visualRect(tree->currentIndex());
        QVERIFY(tree->viewport()->rect().intersects(shown));
        QTRY_VERIFY_WITH_TIMEOUT(
            tree->header()->sectionSize(0) > tree->fontMetrics().horizontalAdvance(longName),
            kWait);

        // "Opret mapper" makes folders under the one shown; the mark stays on it.
        panel->setFolder(fx.work("anna"));
        QDir().mkpath(fx.work("anna/Ny"));
        panel->refresh();
        QTRY_COMPARE_WITH_TIMEOUT(panel->treeFolder(), fx.work("anna"), kWait);
        // A name that fits leaves the tree at its left edge, the folders above it readable.
        QTRY_COMPARE_WITH_TIMEOUT(tree->horizontalScrollBar()->value(), 0, kWait);

        // A folder that is not there does not move the panel; one removed under it gives
        // way to the folder above.
        panel->setFolder(fx.dir.filePath("mangler"));
        QCOMPARE(panel->folder(), fx.work("anna"));
        panel->setFolder(fx.work("anna/Ny"));
        QVERIFY(QDir(fx.work("anna/Ny")).removeRecursively());
        panel->refresh();
        QCOMPARE(panel->folder(), fx.work("anna"));
        QTRY_COMPARE_WITH_TIMEOUT(panel->treeFolder(), fx.work("anna"), kWait);
    }

    void firstStartAtTheRootShowsTheWorkFolder()
    {
        MainFormFixture fx;
        const QString was = QDir::currentPath();
        QDir::setCurrent(QStringLiteral("/"));
        TMainForm& w = fx.start();
        QDir::setCurrent(was);
        QCOMPARE(w.filePanel()->folder(), fx.platform.work);
    }

    void automatiskMappeskiftFollowsDocumentsAndIsKept()
    {
        MainFormFixture fx;
        fx.makePersonalFolders();
        const QString other = fx.dir.filePath("andet");
        MainFormFixture::write(other + "/brev.txt", "x");
        {
            TMainForm& w = fx.start();
            QAction* skift = w.actions().get("AskiftDir");
            QVERIFY(skift->isCheckable() && !skift->isChecked());
            w.filePanel()->setFolder(fx.work("anna"));
            w.openWin(other + "/brev.txt");
            QCOMPARE(w.filePanel()->folder(), fx.work("anna")); // off: the panel stays
            skift->trigger();
            QVERIFY(skift->isChecked());
            w.openWin(QString());
            w.documents()->activate(
                w.documents()->findByFilnavn(other + "/brev.txt", Qt::CaseSensitive));
            QCOMPARE(w.filePanel()->folder(), other);
            w.close();
        }
        QVERIFY(HentOpt(fx.work("options/mainoptions.txt")).skiftDir);
        fx.main.reset();
        TMainForm& w2 = fx.start();
        QVERIFY(w2.actions().get("AskiftDir")->isChecked());
    }

    void gemAktueltBibliotekGoesToTheRecentFolders()
    {
        MainFormFixture fx;
        fx.makePersonalFolders();
        TMainForm& w = fx.start();
        w.filePanel()->setFolder(fx.work("anna/Scripts"));
        w.actions().get("AinsertInBibliste")->trigger();
        const TReopenFiler& folders = w.part<RecentListsPart>()->ReopenDir;
        QVERIFY(!folders.Ropen().isEmpty());
        QCOMPARE(folders.Ropen().first().Caption, QString("Scripts"));
        QCOMPARE(folders.Ropen().first().Filnavn, fx.work("anna/Scripts"));
    }

    void aClickedFileFillsAShownCommandBox()
    {
        RunFixture fx;
        fx.makePersonalFolders();
        MainFormFixture::write(fx.work("anna/Scripts/vis.vbs"), "x");
        TMainForm& w = fx.startRun();
        FilePanel* panel = w.filePanel();
        panel->setFolder(fx.work("anna/Scripts"));
        QListView* files = panel->fileList();
        auto* model = qobject_cast<QFileSystemModel*>(files->model());
        QVERIFY(model);
        QModelIndex file;
        QTRY_VERIFY_WITH_TIMEOUT(
            (file = model->index(fx.work("anna/Scripts/vis.vbs"))).isValid(), kWait);
        Tkommandoform* box = w.runActions().kommandoform();
        box->parameterEdit()->setText("gammel");
        emit files->clicked(file); // hidden box: nothing changes
        QCOMPARE(box->parameterEdit()->text(), QString("gammel"));
        box->show();
        emit files->clicked(file);
        QCOMPARE(box->kommandoEdit()->text(), QString("vis.vbs"));
        QCOMPARE(box->parameterEdit()->text(), QString());
    }
};

QTEST_MAIN(TestFilePanel)
#include "tst_filepanel.moc"
