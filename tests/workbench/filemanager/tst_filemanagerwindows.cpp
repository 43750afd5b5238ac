// SPDX-License-Identifier: GPL-3.0-or-later
#include "workbench/filemanager/qtfilemanagerui.h"
#include "workbench/filemanager/tfileexistsform.h"
#include "workbench/filemanager/tfilinfoform.h"
#include "workbench/filemanager/tkopieringsform.h"
#include "workbench/filemanager/tprogressform.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

// The file manager's windows, offscreen: what they show and what their buttons do.
class TestFileManagerWindows : public QObject {
    Q_OBJECT

    static bool showsText(QWidget* w, const QString& text)
    {
        // Searches every QLabel below the widget, at any depth, for exactly this text. A label
        // that only contains the text does not count.
        for (QLabel* l : w->findChildren<QLabel*>()) {
            if (l->text() == text)
                return true;
        }
        return false;
    }

private slots:
    // askExisting runs the window modally. Each singleShot with the form as context fires inside
    // that window's own event loop, so its lambda finds the window open and answers it. The second
    // round checks the singular wording and a close that returns no choice.
    void existingNamesWindowCountsAndKeepsTheChoice()
    {
        QWidget parent;
        QtFileManagerUi ui(&parent);
        QTimer::singleShot(0, ui.fileExistsForm(), [&] {
            QVERIFY(showsText(ui.fileExistsForm(), "Der eksisterer 2 filer med samme navn."));
            ui.fileExistsForm()->setChoice(ExistingChoice::OpretKopier);
            ui.fileExistsForm()->forsaetButton()->click();
        });
        QCOMPARE(ui.askExisting({ "a.txt", "b.txt" }), ExistingChoice::OpretKopier);
        QTimer::singleShot(0, ui.fileExistsForm(), [&] {
            QVERIFY(showsText(ui.fileExistsForm(), "Der eksisterer 1 fil med samme navn."));
            ui.fileExistsForm()->reject(); // closed without "Forsæt"
        });
        QCOMPARE(ui.askExisting({ "a.txt" }), std::nullopt);
        // Closing without "Forsæt" gives no answer, yet the window keeps the choice made in the
        // earlier round.
        QCOMPARE(ui.fileExistsForm()->choice(), ExistingChoice::OpretKopier);
    }

    void confirmationWindow()
    {
        QWidget parent;
        QtFileManagerUi ui(&parent);
        // The first two members are the caption and question that the window must show. The others
        // are passed along unchecked.
        Confirmation c { "Flytning af elementer", "Skal valgte elementer flyttes?", 7, "/a", "/b",
            { "x.txt" }, { "Mappe" } };
        QTimer::singleShot(0, ui.kopieringsform(), [&] {
            QCOMPARE(ui.kopieringsform()->windowTitle(), c.caption);
            QVERIFY(showsText(ui.kopieringsform(), c.question));
            ui.kopieringsform()->jaButton()->click();
        });
        // confirm gives true because "Ja" was clicked while the modal window was open.
        QVERIFY(ui.confirm(c));
    }

    // The progress window is not modal: showProgress returns at once. Stop only raises the cancel
    // flag, hiding follows the state's visible flag, and showing it again starts with the flag
    // cleared.
    void progressWindowShowsHidesAndStops()
    {
        QWidget parent;
        QtFileManagerUi ui(&parent);
        ProgressState s;
        s.visible = true;
        s.info = "Der kopieres 3 filer fra 1 mappe: 5 bytes";
        ui.showProgress(s);
        QVERIFY(ui.progressform()->isVisible());
        QCOMPARE(ui.progressform()->windowTitle(), QStringLiteral("Kopierer"));
        QVERIFY(showsText(ui.progressform(), s.info));
        QVERIFY(!ui.cancelRequested());
        ui.progressform()->stopButton()->click();
        QVERIFY(ui.cancelRequested());
        s.visible = false;
        ui.showProgress(s);
        QVERIFY(!ui.progressform()->isVisible());
        s.visible = true;
        ui.showProgress(s);
        QVERIFY(!ui.cancelRequested()); // a new operation starts without the old stop
    }

    void propertiesWindowShowsOnlyItsPageAndApplies()
    {
        QWidget parent;
        QtFileManagerUi ui(&parent);
        QStringList applied;
        // The applier stands in for the file system. It records each call as a path plus " r" and
        // " h" marks, and gives back the path the file has afterwards, which is a leading-dot name
        // once it is hidden.
        ui.setAttributeApplier(
            [&](const QString& path, bool readOnly, bool hidden) -> std::optional<QString> {
                applied.append(path + (readOnly ? " r" : "") + (hidden ? " h" : ""));
                return hidden ? "/a/.brev.txt" : path;
            });
        FilePage page;
        page.path = "/a/brev.txt";
        page.filnavn = "brev.txt";
        // The icon is read from the source tree named in RAVN_SOURCE_DIR, so the test needs that
        // variable set to find it.
        page.iconFile = qEnvironmentVariable("RAVN_SOURCE_DIR") + "/data/ikoner/txt_ikon.ico";
        ui.showFileInfo(page);
        Tfilinfoform* form = ui.filinfoform();
        QVERIFY(!form->shownIcon().isNull());
        QCOMPARE(form->windowTitle(), QStringLiteral("Fil egenskaber"));
        // A file opens on the first page, with the second page disabled.
        QCOMPARE(form->bog()->currentIndex(), 0);
        QVERIFY(!form->bog()->isTabEnabled(1));
        // "Anvend" is off until a box changes and turns off again once applied, so each apply
        // sends only real changes.
        QVERIFY(!form->anvendButton()->isEnabled());
        form->readOnlyBox()->click();
        QVERIFY(form->anvendButton()->isEnabled());
        form->anvendButton()->click();
        QCOMPARE(applied, QStringList { "/a/brev.txt r" });
        QVERIFY(!form->anvendButton()->isEnabled());
        // "Skjult" renames the file: the window shows and acts on the new name.
        form->hiddenBox()->click();
        form->anvendButton()->click();
        QCOMPARE(form->shownName(), QStringLiteral(".brev.txt"));
        QCOMPARE(form->Filnavn, QStringLiteral("/a/.brev.txt"));
        // The same window serves drive and folder pages, changing page and title. After being
        // closed it is shown again, and showFolderInfo reports that with true.
        ui.showDriveInfo(DrivePage {});
        QCOMPARE(form->bog()->currentIndex(), 1);
        QCOMPARE(form->windowTitle(), QStringLiteral("Drev egenskaber"));
        form->close();
        QVERIFY(ui.showFolderInfo(FolderPage {})); // shown again
        QCOMPARE(form->windowTitle(), QStringLiteral("Mappe egenskaber"));
    }
};

// QTEST_MAIN is needed here because these are real widgets, unlike the GUI-less runs of the other
// tests.
QTEST_MAIN(TestFileManagerWindows)
#include "tst_filemanagerwindows.moc"
