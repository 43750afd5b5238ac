// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainformfixture.h"
#include "workbench/browser/browserlist.h"
#include "workbench/browser/statustekst.h"
#include "workbench/browser/tbilledform.h"
#include "workbench/browser/tfolderdialog.h"
#include "workbench/browser/topenfilform.h"
#include "workbench/filemanager/tfilinfoform.h"
#include "workbench/find/findvaerktoej.h"
#include "workbench/find/tfindform.h"
#include "workbench/shell/mainactions.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

// The document browser in the workbench: opening, saving under a typed name, the path
// tabs, pasting and dropping, and a folder that vanishes under it.
class TestBrowser : public QObject {
    Q_OBJECT

    static Topenfilform* browser(TMainForm& w) { return w.findChild<Topenfilform*>(); }

    // Walks the list model row by row and returns the first row whose text equals the name
    // exactly, or -1; the match is case-sensitive, so "data.ABC" and "data.abc" differ.
    static int rowOf(Topenfilform& b, const QString& name)
    {
        FileListModel* m = b.funk().model();
        for (int r = 0; r < m->rowCount(); ++r) {
            if (m->item(r).text == name)
                return r;
        }
        return -1;
    }

    // Acts like a user's click. It makes the row current with ClearAndSelect and then emits the
    // list's clicked signal, so whatever the browser connects to clicked also runs, such as
    // filling the field that editSti() reads.
    static void select(Topenfilform& b, const QString& name)
    {
        const int row = rowOf(b, name);
        // QVERIFY2 returns from this helper only, so after a missing name the calling test keeps
        // running, with the failure already recorded.
        QVERIFY2(row >= 0, qPrintable(name));
        b.funk().selection()->setCurrentIndex(
            b.funk().model()->index(row), QItemSelectionModel::ClearAndSelect);
        emit b.openbox()->clicked(b.funk().model()->index(row));
    }

    // Answers the file manager's modal windows as they come: the button of that caption, or
    // closing the window for an empty one.
    static void answerModals(QStringList buttons)
    {
        // The timer is parented to the application, so it outlives the fixture's window. It
        // deletes itself only once it has answered at least one window and its list is used up.
        auto* timer = new QTimer(qApp);
        // The list is captured by value and the lambda is mutable, so each tick takes the next
        // caption; capturing timer lets the lambda end it.
        QObject::connect(timer, &QTimer::timeout, timer, [timer, buttons]() mutable {
            QWidget* modal = QApplication::activeModalWidget();
            // A tick with no modal window uses up no answer, so the answers line up with the
            // windows as they appear, not with time.
            if (!modal)
                return;
            const QString wanted = buttons.isEmpty() ? QString() : buttons.takeFirst();
            bool clicked = false;
            // Only the first button whose text matches is clicked. An empty caption matches
            // nothing, so that window is closed instead.
            for (QPushButton* b : modal->findChildren<QPushButton*>()) {
                if (!wanted.isEmpty() && b->text() == wanted && !clicked) {
                    b->click();
                    clicked = true;
                }
            }
            // Example: answerModals({ "Ja" }) on a window with no "Ja" button closes that window,
            // and the timer still ends because its list is now empty.
            if (!clicked)
                modal->close();
            if (buttons.isEmpty())
                timer->deleteLater();
        });
        timer->start(20);
    }

private slots:
    // Runs before each test. Every test gets the same folder, because m_data lives as long as the
    // test object and is not cleared between tests.
    void init() { qputenv("XDG_DATA_HOME", m_data.path().toUtf8()); }

    void statusTexts_data()
    {
        QTest::addColumn<QString>("verb");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("text");
        // Counts of 1, 3 and 0: only a count of 1 gives the singular "element"; 0 takes the plural
        // like 3.
        QTest::newRow("one") << "kopieret" << 1 << "Der blev kopieret 1 element.";
        QTest::newRow("several") << "slettet" << 3 << "Der blev slettet 3 elementer.";
        QTest::newRow("none") << "indsat" << 0 << "Der blev indsat 0 elementer.";
        // A count of -1 gives a sentence without a number; no other negative value is checked.
        QTest::newRow("failed") << "flyttet" << -1 << "Ikke alle elementer blev flyttet.";
    }
    void statusTexts()
    {
        QFETCH(QString, verb);
        QFETCH(int, count);
        QFETCH(QString, text);
        QCOMPARE(statusTekst(verb, count), text);
    }

    void openModeOpensTheChosenDocument()
    {
        MainFormFixture fx;
        fx.makePersonalFolders();
        const QString folder = fx.dir.filePath("docs");
        fx.write(folder + "/hej.vbs", "MsgBox 1\r\n");
        fx.write(folder + "/data.xyz", "tekst\r\n");
        TMainForm& w = fx.start();
        // The action is triggered without updateActions(). The browser is then found as a child of
        // the main window.
        w.actions().get("FileOpen1")->trigger();
        Topenfilform* b = browser(w);
        QVERIFY(b && b->isVisible());
        QCOMPARE(b->windowTitle(), QString("Åben dokument"));
        QVERIFY(fx.prompter.asked.isEmpty()); // no Qt file dialog any more
        // The folder is listed directly and holds only the two files written above.
        b->listFolder(folder);
        select(*b, "hej.vbs");
        // After the click, the path field holds the bare file name, not the full path.
        QCOMPARE(b->editSti(), QString("hej.vbs"));
        b->action("aRedigerDokument")->trigger();
        QVERIFY(w.activeDocument());
        QCOMPARE(w.activeDocument()->filnavn(), folder + "/hej.vbs");
        // The file on disk has CRLF endings, but the editor text is expected with a plain "\n", so
        // opening converts line ends.
        QCOMPARE(w.activeDocument()->Edit()->text(), QString("MsgBox 1\n"));

        // An unknown type is opened only after "Ja".
        const int before = w.documents()->count();
        select(*b, "data.xyz");
        // With one scripted false answer, the document count stays the same. The question text is
        // compared in full, including the extension taken from the name.
        fx.prompter.yesNoAnswers = { false };
        b->action("aRedigerDokument")->trigger();
        QCOMPARE(w.documents()->count(), before);
        QCOMPARE(fx.prompter.asked.last().text,
            QString("Filtypen .xyz er ukendt.\nEr det en tekstfil, der kan åbnes til redigering?"));
    }

    void saveModeWritesAndAsksOnceBeforeOverwriting_data()
    {
        QTest::addColumn<bool>("overwrite");
        QTest::newRow("ja") << true;
        QTest::newRow("nej") << false;
    }
    void saveModeWritesAndAsksOnceBeforeOverwriting()
    {
        QFETCH(bool, overwrite);
        MainFormFixture fx;
        fx.makePersonalFolders();
        const QString folder = fx.dir.filePath("gem");
        fx.write(folder + "/gammel.txt", "gammel tekst");
        TMainForm& w = fx.start();
        // openWin with an empty name creates an unnamed document, which becomes the active one.
        w.openWin(QString());
        w.activeDocument()->Edit()->setPlainText("ny tekst");
        // Saving an unnamed document from its action shows the browser without waiting.
        QVERIFY(!w.documents()->Gem(w.activeDocument(), false));
        Topenfilform* b = browser(w);
        QVERIFY(b->isVisible());
        QCOMPARE(b->windowTitle(), QString("Gem dokument"));
        // The name proposed for an unnamed document is IkkeNavngivet;
        // closingAnUnnamedDocumentWaitsInTheBrowser sees the same value through browserProposals.
        QCOMPARE(b->editFilnavn(), QString("IkkeNavngivet"));
        b->listFolder(folder);

        // A fresh name is written at once, the document's extension added.
        b->setEditFilnavn("ny");
        // gemKnapClick returns true when a file was written. No question is asked, since no file
        // named ny exists yet.
        QVERIFY(b->gemKnapClick());
        const QString saved = w.activeDocument()->filnavn();
        // Only the prefix is checked, because an extension is appended to the typed "ny".
        QVERIFY(saved.startsWith(folder + "/ny"));
        QCOMPARE(fx.read(saved), QByteArray("ny tekst"));
        QVERIFY(fx.prompter.asked.isEmpty());
        // The file just written must be listed at once, without a manual refresh.
        QVERIFY(rowOf(*b, QFileInfo(saved).fileName()) >= 0); // listed again

        // An existing name: exactly one question.
        w.activeDocument()->Edit()->setPlainText("overskrevet");
        // One answer is scripted, and the asked count below shows the overwrite question comes
        // once, not again when writing.
        fx.prompter.yesNoAnswers = { overwrite };
        b->setEditFilnavn("gammel.txt");
        // The return value follows the answer: with false the old text stays on disk.
        QCOMPARE(b->gemKnapClick(), overwrite);
        QCOMPARE(fx.prompter.asked.size(), 1);
        QCOMPARE(fx.prompter.asked[0].text,
            QString("Filen gammel.txt eksisterer allerede!\nSkal den overskrives?"));
        QCOMPARE(fx.read(folder + "/gammel.txt"),
            overwrite ? QByteArray("overskrevet") : QByteArray("gammel tekst"));
    }

    // Closing (like "Gem alle") must wait for a name: the browser is shown over the whole
    // program and only a written document or closing it ends the wait.
    void closingAnUnnamedDocumentWaitsInTheBrowser()
    {
        MainFormFixture fx;
        fx.makePersonalFolders();
        const QString folder = fx.dir.filePath("gem");
        fx.write(folder + "/gammel.txt", "gammel");
        TMainForm& w = fx.start();
        w.openWin(QString());
        TMDIChild* doc = w.activeDocument();
        doc->Edit()->setPlainText("vigtig");
        // Yes to the yes/no/cancel question lets closing go on to a save; the one yes/no answer,
        // false, declines overwriting gammel.txt.
        fx.prompter.yesNoCancelAnswers = { Prompter::Answer::Yes };
        fx.prompter.yesNoAnswers = { false }; // not over gammel.txt
        // The fixture's timer replays two paths while Luk waits: the first names an existing file
        // and is declined, and the second is new and receives the text.
        fx.answerBrowser({ folder + "/gammel.txt", folder + "/ny.txt" });
        QVERIFY(w.Luk(doc));
        QCOMPARE(w.documents()->count(), 0);
        QCOMPARE(fx.read(folder + "/gammel.txt"), QByteArray("gammel"));
        QCOMPARE(fx.read(folder + "/ny.txt"), QByteArray("vigtig"));
        // The "Nej" kept the browser open for another name.
        QCOMPARE(fx.browserProposals, QStringList({ "IkkeNavngivet", "gammel.txt" }));
        // texts("yesno") holds only the overwrite question, so the yes/no/cancel question asked on
        // closing is kept apart from it.
        QCOMPARE(fx.prompter.texts("yesno"),
            QStringList { "Filen gammel.txt eksisterer allerede!\nSkal den overskrives?" });
        Topenfilform* b = browser(w);
        // Once the wait ends, the browser is hidden, no longer waiting, and back to NonModal after
        // being modal over the whole program.
        QVERIFY(!b->isVisible() && !b->venter());
        QCOMPARE(b->windowModality(), Qt::NonModal);
    }

    void gemFunktionSwitchesAShownBrowserToSaveMode()
    {
        MainFormFixture fx;
        fx.makePersonalFolders();
        const QString folder = fx.dir.filePath("docs");
        fx.write(folder + "/brev.txt", "brev");
        TMainForm& w = fx.start();
        w.openWin(folder + "/brev.txt");
        w.actions().get("FileOpen1")->trigger();
        Topenfilform* b = browser(w);
        // Enabled states are read only after updateActions(), which the test calls itself.
        b->updateActions();
        // In the open mode its own mode action is disabled and the other one enabled; after the
        // switch the checks expect the reverse, with the checked mark on the current mode.
        QVERIFY(!b->action("aOpenFunk")->isEnabled());
        QVERIFY(b->action("aGemFunk")->isEnabled());
        b->action("aGemFunk")->trigger();
        QCOMPARE(b->windowTitle(), QString("Gem dokument"));
        // The save mode proposes the active document's file name without its folder.
        QCOMPARE(b->editFilnavn(), QString("brev.txt"));
        QVERIFY(!b->action("aGemFunk")->isEnabled());
        QVERIFY(b->action("aGemFunk")->isChecked() && !b->action("aOpenFunk")->isChecked());
        b->action("aOpenFunk")->trigger();
        QCOMPARE(b->windowTitle(), QString("Åben dokument"));

        // Without a document there is nothing to save.
        QVERIFY(w.Luk(w.activeDocument()));
        b->updateActions();
        QVERIFY(!b->action("aGemFunk")->isEnabled());
        // With no document left, aGemAktiv is disabled as well.
        QVERIFY(!b->action("aGemAktiv")->isEnabled());
    }

    void typesOfTheTypeListOpenWithoutAsking()
    {
        MainFormFixture fx;
        fx.makePersonalFolders();
        // The type list holds three CRLF lines, one of them the pattern *.abc. The file below is
        // named data.ABC, so the match must ignore case.
        fx.write(fx.work("options/typeliste.txt"), "Data\r\n*.abc\r\n1\r\n");
        const QString folder = fx.dir.filePath("docs");
        fx.write(folder + "/data.ABC", "tekst\r\n");
        TMainForm& w = fx.start();
        w.actions().get("FileOpen1")->trigger();
        Topenfilform* b = browser(w);
        b->listFolder(folder);
        select(*b, "data.ABC");
        b->action("aRedigerDokument")->trigger();
        // No yes/no question is asked, unlike the unknown-type question that data.xyz raised in
        // openModeOpensTheChosenDocument.
        QVERIFY(fx.prompter.texts("yesno").isEmpty());
        QVERIFY(w.activeDocument());
        QCOMPARE(w.activeDocument()->filnavn(), folder + "/data.ABC");
    }

    void everyToolButtonShowsAt400Pixels()
    {
        MainFormFixture fx;
        fx.makePersonalFolders();
        TMainForm& w = fx.start();
        w.actions().get("FileOpen1")->trigger();
        Topenfilform* b = browser(w);
        // This is the size a browser opens at with no kept settings, as settingsKeepPlaceAndFolder
        // checks.
        b->resize(400, 508);
        QCoreApplication::processEvents();
        const QList<QToolBar*> bars = b->findChildren<QToolBar*>();
        QCOMPARE(bars.size(), 2);
        for (QToolBar* bar : bars) {
            // qt_toolbar_ext_button is Qt's overflow button for a tool bar, shown when the bar's
            // actions do not all fit.
            auto* more = bar->findChild<QToolButton*>("qt_toolbar_ext_button");
            QVERIFY2(!more || !more->isVisible(), qPrintable(bar->objectName()));
        }
        // Each named button must be found and visible, so a changed object name also fails here.
        for (const char* name : { "drevKnap", "filpanelKnap", "infoKnap", "opdaterKnap",
                 "funktionKnap", "KnapGem", "KnapAaben" }) {
            auto* button = b->findChild<QToolButton*>(name);
            QVERIFY2(button && button->isVisible(), name);
        }
    }

    // The main window's folder picker, which the find window asks through under its own
    // caption.
    void mappeDiaServesTheFindWindow()
    {
        MainFormFixture fx;
        fx.makePersonalFolders();
        const QString folder = fx.dir.filePath("soeg");
        QDir().mkpath(folder);
        TMainForm& w = fx.start();
        // The picker's Caption and DialogPosition are checked before use, and its Caption again
        // after the find window has used it.
        TFolderDialog* dia = w.workbench().mappeDia();
        QVERIFY(dia);
        QCOMPARE(dia->Caption, QString("Vælg mappe"));
        QCOMPARE(dia->DialogPosition, TFolderDialog::fdpXY);
        QStringList asked;
        // The chooser replaces the real dialog. It records caption and start folder, returns an
        // empty string the first time as a cancel, and the folder plus "/" the second time.
        dia->chooser = [&](const QString& start) {
            asked << dia->Caption + '|' + start;
            return asked.size() == 1 ? QString() : folder + '/';
        };
        Tfindform* find = w.findChild<FindVaerktoej*>()->findform();
        const QString before = find->Mappe;
        // A cancelled choice leaves Mappe as it was.
        find->vaelgMappe(); // cancelled
        QCOMPARE(find->Mappe, before);
        find->vaelgMappe();
        QCOMPARE(find->Mappe, folder + '/');
        QCOMPARE(asked.size(), 2);
        // The first call showed the find window's caption; the last check shows the picker's own
        // caption was put back afterwards.
        QVERIFY(asked[0].startsWith("Vælg søgebibliotek|"));
        QCOMPARE(dia->Caption, QString("Vælg mappe"));
    }

    void saveModeRefusesNamesThatAreNotPlain_data()
    {
        QTest::addColumn<QString>("name");
        // Names with either kind of slash, and "..", are each refused. The folder under exists, so
        // a slash name could otherwise reach into it.
        QTest::newRow("slash") << "under/navn.txt";
        QTest::newRow("backslash") << "under\\navn.txt";
        QTest::newRow("parent") << "..";
    }
    void saveModeRefusesNamesThatAreNotPlain()
    {
        QFETCH(QString, name);
        MainFormFixture fx;
        fx.makePersonalFolders();
        const QString folder = fx.dir.filePath("gem");
        QDir().mkpath(folder + "/under");
        TMainForm& w = fx.start();
        w.openWin(QString());
        // trigger() returns with the browser shown in the save mode, so the test can go on
        // straight away.
        w.actions().get("FileSaveAs1")->trigger();
        Topenfilform* b = browser(w);
        b->listFolder(folder);
        b->setEditFilnavn(name);
        QVERIFY(!b->gemKnapClick());
        QCOMPARE(fx.prompter.asked.size(), 1);
        // Only the start of the message is checked, with the name quoted as typed.
        QVERIFY(fx.prompter.asked[0].text.startsWith("Navnet \"" + name + "\" kan ikke bruges"));
        // After a refused name, nothing is written into under and the document stays unnamed.
        QVERIFY(QDir(folder + "/under").isEmpty());
        QVERIFY(w.activeDocument()->filnavn().isEmpty());
    }

    void clickingAFolderInSaveModeEmptiesTheName()
    {
        MainFormFixture fx;
        fx.makePersonalFolders();
        const QString folder = fx.dir.filePath("gem");
        QDir().mkpath(folder + "/mappe");
        TMainForm& w = fx.start();
        w.openWin(QString());
        w.actions().get("FileSaveAs1")->trigger();
        Topenfilform* b = browser(w);
        b->listFolder(folder);
        // In the save mode, clicking a folder row empties the name field rather than filling in
        // the folder's name.
        select(*b, "mappe");
        QCOMPARE(b->editFilnavn(), QString());
    }

    void pathTabsFollowAJumpAndChooseAFolder()
    {
        MainFormFixture fx;
        fx.makePersonalFolders();
        const QString deep = fx.dir.filePath("a/b/c");
        QDir().mkpath(deep);
        TMainForm& w = fx.start();
        w.actions().get("FileOpen1")->trigger();
        Topenfilform* b = browser(w);
        b->listFolder(deep);
        // Example: for /tmp/x/a/b/c the parts are tmp, x, a, b and c. The tab bar holds one more
        // tab, the root at index 0, so the current index equals the number of parts.
        const QStringList parts = deep.split('/', Qt::SkipEmptyParts);
        QCOMPARE(b->stiArray(), parts);
        QCOMPARE(b->stiboxen()->count(), parts.size() + 1); // the root first
        QCOMPARE(b->stiboxen()->currentIndex(), parts.size());
        // Index parts.size() - 1 is the tab before the last one, the folder b. Choosing it lists b
        // and shortens stiArray.
        b->chooseTab(parts.size() - 1); // ".../a/b"
        QCOMPARE(b->Grundmappe(), fx.dir.filePath("a/b"));
        QCOMPARE(b->stiArray().last(), QString("b"));
    }

    void pasteWithAnExistingNameAndDropsFromOutside()
    {
        MainFormFixture fx;
        fx.makePersonalFolders();
        const QString src = fx.dir.filePath("kilde");
        const QString dst = fx.dir.filePath("maal");
        fx.write(src + "/brev.txt", "ny");
        fx.write(dst + "/brev.txt", "gammel");
        fx.write(fx.dir.filePath("ude/fra skrivebord.txt"), "ude");
        TMainForm& w = fx.start();
        w.actions().get("FileOpen1")->trigger();
        Topenfilform* b = browser(w);
        b->listFolder(src);
        select(*b, "brev.txt");
        b->action("aCopy")->trigger();
        QCOMPARE(b->status(), QString("Der blev kopieret 1 element."));
        // aPaste is enabled right after the copy, with no updateActions() call.
        QVERIFY(b->action("aPaste")->isEnabled());
        b->listFolder(dst);
        // The copy is pasted into a folder that holds the name: the file manager asks what
        // to do, and closing that window keeps the old file.
        answerModals({ "Ja" });
        b->action("aPaste")->trigger();
        // Only the prefix is checked; the count that follows is not.
        QVERIFY(b->status().startsWith("Der blev indsat "));
        // The old file in maal keeps its text and the source keeps its own, so the paste overwrote
        // nothing and removed nothing.
        QCOMPARE(fx.read(dst + "/brev.txt"), QByteArray("gammel"));
        QCOMPARE(fx.read(src + "/brev.txt"), QByteArray("ny"));

        // A file dropped from the desktop is copied into the folder shown; no status text.
        const QString status = b->status();
        answerModals({ "Ja" });
        // Row -1 drops on the list itself rather than on a row. The false flag is used for a drop
        // from outside, while dragsAndDrops passes true for one from within the list.
        b->dropOnList(-1, { fx.dir.filePath("ude/fra skrivebord.txt") }, false);
        QCOMPARE(fx.read(dst + "/fra skrivebord.txt"), QByteArray("ude"));
        QCOMPARE(fx.read(fx.dir.filePath("ude/fra skrivebord.txt")), QByteArray("ude"));
        // The drop leaves the paste's status text unchanged.
        QCOMPARE(b->status(), status);
    }

    // Dragging within the list: the drag ends a pending cut, a drop on a folder row moves
    // into that folder while the list stays, and a drop from outside on a path tab copies.
    void dragsAndDrops()
    {
        MainFormFixture fx;
        fx.makePersonalFolders();
        const QString src = fx.dir.filePath("kilde");
        const QString dst = fx.dir.filePath("maal");
        fx.write(src + "/klip.txt", "klip");
        fx.write(src + "/traek.txt", "traek");
        fx.write(src + "/flyt.txt", "flyt");
        QDir().mkpath(src + "/under");
        QDir().mkpath(dst);
        fx.write(fx.dir.filePath("ude/udefra.txt"), "ude");
        TMainForm& w = fx.start();
        w.actions().get("FileOpen1")->trigger();
        Topenfilform* b = browser(w);
        b->listFolder(src);

        // Cut one file, then drag another out of the window and let it go elsewhere.
        select(*b, "klip.txt");
        b->action("aKlip")->trigger();
        select(*b, "traek.txt");
        // The two signals stand in for a real drag. The paste that follows places traek.txt in
        // maal as a copy, and klip.txt was not moved either.
        emit b->openbox()->dragStarting();
        emit b->openbox()->dragFinished();
        b->listFolder(dst);
        answerModals({ "Ja" });
        b->action("aPaste")->trigger();
        QCOMPARE(fx.read(dst + "/traek.txt"), QByteArray("traek"));
        QVERIFY2(QFile::exists(src + "/traek.txt"), "the paste after a drag moved");
        QVERIFY(QFile::exists(src + "/klip.txt"));

        // A drop on a folder row of the same volume moves into it; the list stays.
        b->listFolder(src);
        select(*b, "flyt.txt");
        emit b->openbox()->dragStarting();
        answerModals({ "Ja" });
        // The drop targets the row of under, with true for a drag from within the list; the file
        // ends up in under and is gone from kilde.
        b->dropOnList(rowOf(*b, "under"), { src + "/flyt.txt" }, true);
        emit b->openbox()->dragFinished();
        QCOMPARE(fx.read(src + "/under/flyt.txt"), QByteArray("flyt"));
        QVERIFY(!QFile::exists(src + "/flyt.txt"));
        // After the move the browser still lists kilde rather than entering the target folder.
        QCOMPARE(b->Grundmappe(), src);
        QCOMPARE(b->stiArray().last(), QString("kilde"));

        // From outside onto the path tab of "kilde": a copy, the original stays.
        answerModals({ "Ja" });
        // Index stiArray().size() is the last tab, kilde itself, because tab 0 is the root.
        b->dropOnTab(b->stiArray().size(), { fx.dir.filePath("ude/udefra.txt") });
        QCOMPARE(fx.read(src + "/udefra.txt"), QByteArray("ude"));
        QVERIFY2(QFile::exists(fx.dir.filePath("ude/udefra.txt")), "an outside drop moved");
    }

    // A save starts where the document belongs: beside a named one, in the personal Scripts
    // folder for a new one; and a full path typed in the name field is taken.
    void saveStartsWhereTheDocumentBelongsAndTakesAFullPath()
    {
        MainFormFixture fx;
        fx.makePersonalFolders();
        const QString scripts = fx.work("anna/Scripts");
        const QString docs = fx.dir.filePath("docs");
        fx.write(docs + "/brev.txt", "brev");
        QDir().mkpath(fx.dir.filePath("andet"));
        TMainForm& w = fx.start();
        w.openWin(QString());
        w.updateActions();
        w.actions().get("FileSaveAs1")->trigger();
        Topenfilform* b = browser(w);
        // A new document's save starts in the Scripts folder of the fixture's default user anna,
        // which makePersonalFolders created.
        QCOMPARE(b->Grundmappe(), scripts);

        // A full path into another folder; one into a folder that is not there is refused.
        b->setEditFilnavn(fx.dir.filePath("mangler/x.vbs"));
        QVERIFY(!b->gemKnapClick());
        // The refusal is an information message naming the missing folder.
        QCOMPARE(fx.prompter.texts("information").last(),
            "Mappen " + fx.dir.filePath("mangler") + " findes ikke.\nDokumentet er ikke gemt.");
        b->setEditFilnavn(fx.dir.filePath("andet/fuld.txt"));
        QVERIFY(b->gemKnapClick());
        QCOMPARE(w.activeDocument()->filnavn(), fx.dir.filePath("andet/fuld.txt"));
        // After a save to a full path, the browser lists that file's folder.
        QCOMPARE(b->Grundmappe(), fx.dir.filePath("andet"));
        // The same browser object is reused below: the next FileSaveAs1 shows b again, now
        // starting beside brev.txt.
        b->close();

        w.openWin(docs + "/brev.txt");
        w.updateActions();
        w.actions().get("FileSaveAs1")->trigger();
        QCOMPARE(b->Grundmappe(), docs);
    }

    // The list follows the folder: a name that was renamed or deleted leaves the name field,
    // a file another part of the program made appears, and a click on the chosen row does
    // not start a rename.
    void theListFollowsTheFolder()
    {
        MainFormFixture fx;
        fx.makePersonalFolders();
        const QString folder = fx.dir.filePath("liste");
        fx.write(folder + "/a.txt", "a");
        fx.write(folder + "/b.txt", "b");
        TMainForm& w = fx.start();
        w.actions().get("FileOpen1")->trigger();
        Topenfilform* b = browser(w);
        b->listFolder(folder);
        select(*b, "b.txt");
        QCOMPARE(b->editSti(), QString("b.txt"));
        // setData with EditRole on the model stands in for an edit in place, and the path field
        // follows the new name.
        b->funk().model()->setData(
            b->funk().model()->index(rowOf(*b, "b.txt")), "c.txt", Qt::EditRole);
        QCOMPARE(b->editSti(), QString("c.txt"));

        answerModals({ "Ja" });
        // aDelete acts on the current file, now c.txt.
        b->action("aDelete")->trigger();
        QVERIFY(!QFile::exists(folder + "/c.txt"));
        QVERIFY2(b->editSti() != "c.txt", "the deleted file is still named");

        fx.write(folder + "/fra panelet.txt", "ny");
        // QTRY_VERIFY retries while processing events until its default timeout, so a file made
        // outside the browser must appear in the list without any call.
        QTRY_VERIFY(rowOf(*b, "fra panelet.txt") >= 0);

        select(*b, "a.txt");
        const QRect at = b->openbox()->visualRect(b->funk().model()->index(rowOf(*b, "a.txt")));
        // A single click on the row that is already current, followed by a wait longer than the
        // double-click interval, must not open the row's editor.
        QTest::mouseClick(b->openbox()->viewport(), Qt::LeftButton, {}, at.center());
        QTest::qWait(QApplication::doubleClickInterval() + 100);
        QVERIFY(!b->openbox()->isEditing());
    }

    // Hiding a file from the properties window renames it: a document open on it follows.
    void anOpenDocumentFollowsARename()
    {
        MainFormFixture fx;
        fx.makePersonalFolders();
        const QString folder = fx.dir.filePath("skjul");
        fx.write(folder + "/brev.txt", "brev");
        TMainForm& w = fx.start();
        w.openWin(folder + "/brev.txt");
        w.actions().get("FileOpen1")->trigger();
        Topenfilform* b = browser(w);
        b->listFolder(folder);
        select(*b, "brev.txt");
        b->action("aEleEgenskaber")->trigger();
        Tfilinfoform* info = b->fileManagerUi().filinfoform();
        QVERIFY(info->isVisible());
        // Ticking the hidden box and applying renames brev.txt to .brev.txt; the window's shown
        // name and the open document both take the new name.
        info->hiddenBox()->click();
        info->anvendButton()->click();
        QVERIFY(QFile::exists(folder + "/.brev.txt"));
        QCOMPARE(info->shownName(), QString(".brev.txt"));
        QCOMPARE(w.activeDocument()->filnavn(), folder + "/.brev.txt");
    }

    void aVanishedFolderIsReportedAndItsParentListed()
    {
        MainFormFixture fx;
        fx.makePersonalFolders();
        const QString gone = fx.dir.filePath("top/forsvundet");
        QDir().mkpath(gone);
        TMainForm& w = fx.start();
        w.actions().get("FileOpen1")->trigger();
        Topenfilform* b = browser(w);
        b->listFolder(gone);
        QVERIFY(QDir(gone).removeRecursively());
        b->action("aNyMappe")->setEnabled(true);
        // Listing Grundmappe again acts as a refresh. Because the folder is gone, exactly one
        // message appears and the parent top is listed.
        b->listFolder(b->Grundmappe()); // "Opdater"
        QCOMPARE(fx.prompter.asked.size(), 1);
        QCOMPARE(fx.prompter.asked[0].text,
            "Mappen " + gone
                + " findes ikke eller kan ikke læses.\nMappen over den vises i stedet.");
        QCOMPARE(b->Grundmappe(), fx.dir.filePath("top"));
        QCOMPARE(b->stiArray().last(), QString("top"));
    }

    void settingsKeepPlaceAndFolder()
    {
        MainFormFixture fx;
        fx.makePersonalFolders();
        const QString folder = fx.dir.filePath("husk");
        QDir().mkpath(folder);
        {
            TMainForm& w = fx.start();
            w.actions().get("FileOpen1")->trigger();
            Topenfilform* b = browser(w);
            // With no kept settings, the browser opens at 400 by 508.
            QCOMPARE(b->size(), QSize(400, 508)); // nothing kept yet
            b->listFolder(folder);
            b->GemOpt();
        }
        const QStringList lines
            = QString::fromUtf8(fx.read(fx.work("options/opentekstfil.txt"))).split("\r\n");
        QCOMPARE(lines.value(0), QString("400"));
        QCOMPARE(lines.value(1), QString("508"));
        QCOMPARE(lines.value(4), folder);
        // The first window is destroyed before a second start reads the kept folder back.
        fx.main.reset();
        TMainForm& w2 = fx.start();
        w2.actions().get("FileOpen1")->trigger();
        QCOMPARE(browser(w2)->Grundmappe(), folder);
    }

    void visBilledeShowsThePictureScaled()
    {
        MainFormFixture fx;
        fx.makePersonalFolders();
        const QString folder = fx.dir.filePath("billeder");
        QDir().mkpath(folder);
        QImage big(2000, 1500, QImage::Format_RGB32);
        big.fill(Qt::blue);
        QVERIFY(big.save(folder + "/stor.png"));
        fx.write(folder + "/ikke.txt", "x");
        // falsk.png has a picture extension but no image data.
        fx.write(folder + "/falsk.png", "ikke et billede");
        TMainForm& w = fx.start();
        w.actions().get("FileOpen1")->trigger();
        Topenfilform* b = browser(w);
        b->listFolder(folder);
        Tbilledform* pic = w.findChild<Tbilledform*>();

        select(*b, "ikke.txt");
        b->action("aVisBillede")->trigger();
        QCOMPARE(fx.prompter.asked.last().text, QString("Filtypen kan ikke vises."));
        select(*b, "falsk.png");
        b->action("aVisBillede")->trigger();
        // For the unreadable picture no window appears; whether a message follows is not checked.
        QVERIFY(!pic->isVisible());

        select(*b, "stor.png");
        b->action("aVisBillede")->trigger();
        QVERIFY(pic->isVisible());
        QCOMPARE(pic->windowTitle(), QString("Billede"));
        // Example: a 2000 by 1500 picture in the 800 by 600 window. It must be drawn smaller than
        // the window with its 4:3 shape kept, so width*3 and height*4 may differ by at most 4; for
        // 760 by 570 both are 2280.
        QCOMPARE(pic->size(), QSize(800, 600));
        QCOMPARE(
            pic->panels(), QStringList({ "Bredde", "2000", "Højde", "1500", "Navn", "stor.png" }));
        const QSize shown = pic->shownSize();
        QVERIFY(shown.width() < 800 && shown.height() < 600);
        QVERIFY(qAbs(shown.width() * 3 - shown.height() * 4) <= 4);
    }

private:
    // Removed when the test object is destroyed; init() points XDG_DATA_HOME here for every test.
    QTemporaryDir m_data;
};

// QTEST_MAIN creates the QApplication that the widgets and modal windows need, and runs each
// private slot as a test.
QTEST_MAIN(TestBrowser)
#include "tst_browser.moc"
