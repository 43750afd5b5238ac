// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainformfixture.h"
#include "workbench/shell/filepanel.h"
#include "workbench/shell/filetypes.h"
#include "workbench/shell/mainactions.h"
#include "workbench/shell/recentlistspart.h"
#include "workbench/shell/reopenmenu.h"
#include "workbench/shell/topenform.h"
#include "workbench/shell/ttypeform.h"
#include "workbench/shell/typelistwidget.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QTabBar>
#include <QTimer>
#include <QTreeWidget>

// The main window's routes for opening files, the type list windows, templates and the
// recent lists.
class TestMainActions : public QObject {
    Q_OBJECT
private slots:
    // The editor must not claim the window's shortcuts for its own key bindings.
    void windowShortcutsWinOverTheEditor_data()
    {
        QTest::addColumn<QString>("ext");
        QTest::addColumn<QStringList>("own"); // keys the document window answers itself
        // Ctrl+B, H, I, J, K: the look-ups of the word at the caret.
        const QStringList lookups { "Ctrl+B", "Ctrl+H", "Ctrl+I", "Ctrl+J", "Ctrl+K" };
        // Plain and script documents both keep exactly the five look-up keys, and no other window
        // shortcut.
        QTest::newRow("plain") << ".txt" << lookups;
        QTest::newRow("script") << ".vbs" << lookups;
        // The rich editor's own edit keys do what the edit actions do.
        QTest::newRow("rich") << ".rtf"
                              << QStringList { "Ctrl+A", "Ctrl+C", "Ctrl+V", "Ctrl+X", "Ctrl+Z" };
    }
    // Every window shortcut that has Ctrl, Alt or Meta, or is an F key, is offered to the editor
    // as a ShortcutOverride event. An accepted event means the editor would keep that key for
    // itself. The sorted set of such keys must equal "own".
    void windowShortcutsWinOverTheEditor()
    {
        QFETCH(QString, ext);
        QFETCH(QStringList, own);
        MainFormFixture fx;
        fx.makePersonalFolders();
        TMainForm& w = fx.start();
        const QString path = fx.dir.filePath("prøve" + ext);
        MainFormFixture::write(path, ext == ".rtf" ? "{\\rtf1 a\\par b}" : "a\r\nb\r\n");
        w.openWin(path);
        QWidget* editor = fx.active()->Edit()->widget();
        QStringList claimed;
        for (QAction* a : w.findChildren<QAction*>()) {
            for (const QKeySequence& seq : a->shortcuts()) {
                // Only the first chord of each sequence is checked, because that is the chord the
                // editor sees first.
                const QKeyCombination k = seq[0];
                const bool fKey = k.key() >= Qt::Key_F1 && k.key() <= Qt::Key_F35;
                // Unmodified keys other than F keys are skipped, since typing them is the editor's
                // job.
                if (!fKey
                    && !(k.keyboardModifiers()
                        & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)))
                    continue;
                QKeyEvent ev(QEvent::ShortcutOverride, k.key(), k.keyboardModifiers());
                // The event starts ignored. Only an editor that explicitly accepts it claims the
                // key, which keeps the key from reaching the action's shortcut.
                ev.ignore();
                QApplication::sendEvent(editor, &ev);
                // The same sequence can be bound on several actions, so each one is listed once.
                if (ev.isAccepted() && !claimed.contains(seq.toString()))
                    claimed << seq.toString();
            }
        }
        // Sorting makes the result independent of the order of findChildren. The expected lists
        // are written already sorted.
        claimed.sort();
        QCOMPARE(claimed, own);

        // Ctrl+D is "Ny fil...", not the editor's duplicate-line.
        w.activateWindow();
        // Key clicks reach shortcuts only in the active window, so the test waits for activation
        // before pressing Ctrl+D.
        QVERIFY(QTest::qWaitForWindowActive(&w));
        editor->setFocus();
        const QString before = fx.active()->Edit()->text();
        bool asked = false;
        // Ctrl+D opens a modal dialog whose event loop blocks keyClick. This zero-delay timer runs
        // inside that loop, notes that a dialog came up, and closes it so keyClick can return.
        QTimer::singleShot(0, &w, [&asked] {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                asked = true;
                modal->close();
            }
        });
        QTest::keyClick(editor, Qt::Key_D, Qt::ControlModifier);
        QVERIFY(asked);
        // The text is unchanged, so the editor did not act on Ctrl+D itself.
        QCOMPARE(fx.active()->Edit()->text(), before);
    }

    void openRoutesByExtension()
    {
        MainFormFixture fx;
        fx.makePersonalFolders();
        TMainForm& w = fx.start();
        QStringList shell;
        // The shell opener is replaced, so the paths handed to the system are recorded instead of
        // launched.
        w.setShellOpener([&](const QString& p) { shell << p; });
        QImage(40, 30, QImage::Format_RGB32).save(fx.dir.filePath("lille.png"));
        MainFormFixture::write(fx.dir.filePath("x.dll"), "MZ");

        // The name ends in .mp3 after an "MP4x" part, and "program.EXE" has an upper-case
        // extension. Both must go to the shell, and neither file exists on disk.
        w.openWin(fx.dir.filePath("film.MP4x.mp3"));
        w.openWin(fx.dir.filePath("program.EXE"));
        w.openWin(fx.dir.filePath("x.dll"));
        w.openWin(fx.dir.filePath("lille.png"));
        // Only the media file and the program go to the shell. The DLL and the picture do not.
        QCOMPARE(shell,
            QStringList({ fx.dir.filePath("film.MP4x.mp3"), fx.dir.filePath("program.EXE") }));
        QCOMPARE(w.documents()->count(), 0);
        QCOMPARE(w.documents()->newCount(), 4); // every call counts, opened as a document or not

        auto* picture = w.findChild<QDialog*>("bilform");
        QVERIFY(picture);
        // The picture window's title carries the file name and its 40x30 pixel size.
        QCOMPARE(picture->windowTitle(), QString("lille.png (40x30)"));
        QCOMPARE(picture->size(), QSize(310, 124));
        QTest::keyClick(picture, Qt::Key_Return);
        // QTRY_VERIFY keeps processing events, so a deletion that happens after the dialog closes
        // is allowed time to complete.
        QTRY_VERIFY(!w.findChild<QDialog*>("bilform"));

        // A file that is not a picture gives a message and no window.
        MainFormFixture::write(fx.dir.filePath("falsk.png"), "ikke et billede");
        w.openWin(fx.dir.filePath("falsk.png"));
        QCOMPARE(fx.prompter.texts("information").size(), 1);
        QVERIFY(!w.findChild<QDialog*>("bilform"));
    }

    void saveAllNeedsTwoDocumentsAndAChange()
    {
        MainFormFixture fx;
        fx.makePersonalFolders();
        TMainForm& w = fx.start();
        QAction* all = w.actions().get("AgemAlle");
        // One unnamed document with a change is not enough to enable "save all".
        w.openWin(QString());
        w.activeDocument()->Edit()->setPlainText("a");
        w.updateActions();
        QVERIFY(!all->isEnabled());
        w.openWin(fx.dir.filePath("b.txt"));
        w.updateActions();
        // The second document, opened on a path that does not exist, enables the action because
        // the first one is modified.
        QVERIFY(all->isEnabled());
        w.activeDocument()->Edit()->setPlainText("b");
        // The unnamed document has no file name, so the file browser the save opens is answered
        // with a.txt.
        fx.answerBrowser({ fx.dir.filePath("a.txt") });
        w.gemAlle();
        QCOMPARE(MainFormFixture::read(fx.dir.filePath("a.txt")), QByteArray("a"));
        QCOMPARE(MainFormFixture::read(fx.dir.filePath("b.txt")), QByteArray("b"));
        w.updateActions();
        QVERIFY(!all->isEnabled());
        // After saving, the caption of the formerly unnamed document takes the chosen file's name
        // after its number.
        QCOMPARE(w.documents()->windows().first()->capNavn(), QString("1. a.txt"));
    }

    void typeListWindowSavesAndRebuilds()
    {
        MainFormFixture fx;
        fx.makePersonalFolders();
        MainFormFixture::write(
            fx.work("options/typeliste.txt"), "Tekst\r\n*.txt\r\n1\r\nScript\r\n*.vbs\r\n1\r\n");
        TMainForm& w = fx.start();
        QCOMPARE(w.filtypeBox()->count(), 2);
        w.filtypeBox()->setCurrentIndex(1);
        // The combo and the part's stored index are both set. After saving, the rebuilt box must
        // keep showing "Script".
        w.fileTypes().filtypeBoxItemIndex = 1;

        Ttypeform* form = w.fileTypes().typeform();
        form->tekstedit()->setText("Alle");
        form->typeedit()->setText("*.*");
        form->indsaet();
        form->tekstedit()->setText("Hjemmeside");
        // Only the extension of "side.html" is kept, and it is written as the mask "*.html".
        form->typeedit()->setText("side.html");
        form->indsaet();
        // Worked example of the list order. Tekst, Script, Alle, Hjemmeside lose Tekst after
        // "yes", giving Script, Alle, Hjemmeside. Moving row 2 up by one then gives Script,
        // Hjemmeside, Alle, which is the order written below.
        form->list()->setCurrentItem(form->list()->topLevelItem(0));
        fx.prompter.yesNoAnswers = { true };
        form->slet();
        QCOMPARE(fx.prompter.texts("yesno").first(),
            QString("Skal filtypen:\nTekst\nslettes permanent?"));
        form->list()->setCurrentItem(form->list()->topLevelItem(2));
        form->moveSelected(-1);
        w.fileTypes().GemTypeliste();

        QCOMPARE(MainFormFixture::read(fx.work("options/typeliste.txt")),
            QByteArray(
                "Script\r\n*.vbs\r\n1\r\nHjemmeside\r\n*.html\r\n1\r\nAlle\r\n*.*\r\n1\r\n"));
        QCOMPARE(w.filtypeBox()->currentText(), QString("Script (*.vbs)")); // kept
        QCOMPARE(w.fileTypes().openform()->rows().size(), 2); // no row for "*.*"

        // Deleting with no row chosen must only give a message.
        form->list()->setCurrentItem(nullptr);
        form->slet();
        QCOMPARE(fx.prompter.texts("information").last(), QString("Der er ikke valgt en filtype!"));

        // A list that cannot be written is reported, and the lists keep what is on disk.
        QVERIFY(QFile::remove(fx.work("options/typeliste.txt")));
        QVERIFY(QDir().mkpath(fx.work("options/typeliste.txt")));
        const int shown = w.filtypeBox()->count();
        form->tekstedit()->setText("Batch");
        form->typeedit()->setText("*.bat");
        // Inserting does not save, so the window now holds four types while the disk still has
        // three.
        form->indsaet();
        const qsizetype messages = fx.prompter.texts("information").size();
        w.fileTypes().GemTypeliste();
        QCOMPARE(fx.prompter.texts("information").size(), messages + 1);
        // After the failed write, the filter box is not rebuilt and keeps its count.
        QCOMPARE(w.filtypeBox()->count(), shown);
        QCOMPARE(form->types().size(), 4); // the window keeps the user's edit
    }

    // The row that looks chosen when "Ny fil..." opens is the one "OK" takes.
    void chooseTypeOpensWithTheFirstRowChosen()
    {
        QTemporaryDir dir;
        // The path names no file in the empty folder, so the form falls back on rows that start
        // with "Hjemmeside".
        Topenform form(dir.filePath("filtyper.txt"), nullptr);
        // No row is chosen before the form is shown. Showing it chooses the first row.
        QVERIFY(!form.selectedRow());
        form.show();
        QVERIFY(form.selectedRow());
        QCOMPARE(form.selectedRow()->name, QString("Hjemmeside"));
        // A choice made while the form is shown must survive hiding and showing again. Row 3 is
        // "Stylesheet".
        form.selectRow(3);
        form.hide();
        form.show();
        QCOMPARE(form.selectedRow()->name, QString("Stylesheet"));
    }

    // A modified document shows it on its tab, without touching the tab's caption text. A
    // rich document gets its editor after the window is made, and must show it too.
    void modifiedDocumentIsMarkedOnItsTab_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("plain") << "mærke.txt" << QByteArray("tekst\r\n");
        QTest::newRow("rich") << "mærke.rtf" << QByteArray("{\\rtf1 {\\b tekst}\\par}");
    }
    void modifiedDocumentIsMarkedOnItsTab()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, content);
        MainFormFixture fx;
        fx.makePersonalFolders();
        TMainForm& w = fx.start();
        const QString path = fx.dir.filePath(name);
        MainFormFixture::write(path, content);
        w.openWin(path);
        QTabBar* tabs = w.documentArea()->tabRow();
        QCOMPARE(tabs->count(), 1);
        // A null tab icon means "not modified".
        QVERIFY(tabs->tabIcon(0).isNull());
        // replaceSelection edits the way typing would.
        fx.active()->Edit()->replaceSelection("ny ");
        QVERIFY(!tabs->tabIcon(0).isNull());
        // The modification mark is the icon, so the tab text stays equal to capNavn.
        QCOMPARE(tabs->tabText(0), fx.active()->capNavn());
        QVERIFY(w.Gem(fx.active()));
        // Saving clears the modified state, and with it the icon.
        QVERIFY(tabs->tabIcon(0).isNull());
    }

    void newFileFromTemplate()
    {
        MainFormFixture fx;
        fx.makePersonalFolders();
        MainFormFixture::write(fx.work("options/klicheer/kliche.html"), "<!DOCTYPE html>\r\n");
        TMainForm& w = fx.start();
        w.newFromTemplate(TemplateRow { "Hjemmeside", "*.html", true });
        QCOMPARE(w.activeDocument()->capNavn(), QString("Html dokument: 1"));
        // The template's CR LF is read into the editor as a single LF.
        QCOMPARE(w.activeDocument()->Edit()->text(), QString("<!DOCTYPE html>\n"));
        // A document made from a template has no file name, so saving it asks for one.
        QVERIFY(w.activeDocument()->filnavn().isEmpty());

        // A rich document's template is read as RTF, not shown as its code.
        MainFormFixture::write(fx.work("options/klicheer/kliche.rtf"),
            "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0 Hej {\\b med dig}\\par}");
        w.newFromTemplate(TemplateRow { "Rich Text", "*.rtf", true });
        QVERIFY(w.activeDocument()->Edit()->isRich());
        QCOMPARE(w.activeDocument()->Edit()->text(), QString("Hej med dig"));
        // Loading the template does not count as a change.
        QVERIFY(!w.activeDocument()->Edit()->isModified());
        w.documents()->Luk(w.activeDocument());

        // Without the box ticked the template is not used.
        w.newFromTemplate(TemplateRow { "Hjemmeside", "*.html", false });
        QCOMPARE(w.activeDocument()->Edit()->text(), QString());

        // A missing template is made and opened beside the new document.
        w.newFromTemplate(TemplateRow { "Script", "*.vbs", true });
        // Four documents are open: the first html document, the html document made without a
        // template, the new vbs document, and the vbs template opened beside it. The rich document
        // was closed above.
        QCOMPARE(w.documents()->count(), 4);
        QVERIFY(QFile::exists(fx.work("options/klicheer/kliche.vbs")));
        // The template file is opened last, so it is the active document.
        QCOMPARE(w.activeDocument()->filnavn(), fx.work("options/klicheer/kliche.vbs"));
        QCOMPARE(fx.prompter.texts("information"),
            QStringList { "Der fandtes ikke nogen kliche til filtypen.\nDen er nu oprettet.\nSkriv "
                          "klicheen og gem filen." });

        // The row "Andet" has no type: a document without extension, and the template
        // "kliche" made beside it.
        w.newFromTemplate(TemplateRow { "Andet", "", true });
        const auto& docs = w.documents()->windows();
        // The new document is second to last, and its caption starts with "Dokument: " because the
        // row has no extension.
        QVERIFY(docs[docs.size() - 2]->capNavn().startsWith("Dokument: "));
        QCOMPARE(w.activeDocument()->filnavn(), fx.work("options/klicheer/kliche"));

        // A mask that leads out of the template folder makes nothing and says so.
        const int before = fx.prompter.texts("information").size();
        // The mask climbs out of the template folder. Neither of the two places it could reach
        // gets a file.
        w.newFromTemplate(TemplateRow { "Ud", "*/../../x.txt", true });
        QVERIFY(!QFile::exists(fx.work("x.txt")));
        QVERIFY(!QFile::exists(fx.work("options/x.txt")));
        const QStringList said = fx.prompter.texts("information").mid(before);
        QCOMPARE(said.size(), 1);
        QVERIFY2(said.first().startsWith("Klichenavnet"), qPrintable(said.first()));
    }

    void recentListsFollowClosing()
    {
        MainFormFixture fx;
        fx.makePersonalFolders();
        TMainForm& w = fx.start();
        w.actions().get("AIndforAuto")->trigger();
        const QString a = fx.dir.filePath("a.vbs");
        MainFormFixture::write(a, "x");
        // The panel's folder, not the folder of a.vbs, is what the recent-folder list shows as
        // "Scripts".
        w.filePanel()->setFolder(fx.work("anna/Scripts"));
        w.openWin(a);
        // Closing the document is what puts it on the recent list.
        w.Luk(w.activeDocument());
        RecentListsPart* recent = w.part<RecentListsPart>();
        QCOMPARE(recent->ReopenFiler.Antal(), 1);
        QCOMPARE(recent->ReopenFiler.GetCaption(0), QString("1. a.vbs"));
        QCOMPARE(recent->ReopenDir.GetCaption(0), QString("Scripts"));
        // Both lists are written with the other settings at the end.
        w.GemOpt();
        QVERIFY(MainFormFixture::read(fx.work("options/reopen.txt")).contains("a.vbs"));
        QVERIFY(MainFormFixture::read(fx.work("options/reopendir.txt")).contains("Scripts"));

        // The menu shows the entries; a vanished file opens a new document and leaves.
        recent->filesMenu()->MakeMenu();
        QCOMPARE(w.actions().recentFilesHeader()->text(), QString("Filliste"));
        QFile::remove(a);
        QAction* entry = nullptr;
        for (QAction* act : w.actions().recentFilesMenu()->actions()) {
            if (act->text() == "1. a.vbs")
                entry = act;
        }
        QVERIFY(entry);
        // The file is gone, so the entry opens an unnamed new document. The rebuilt menu then has
        // no entries left.
        entry->trigger();
        QCOMPARE(w.documents()->count(), 1);
        QVERIFY(w.activeDocument()->filnavn().isEmpty());
        recent->filesMenu()->MakeMenu();
        QCOMPARE(w.actions().recentFilesHeader()->text(), QString("Ingen dokumenter"));
    }
};

QTEST_MAIN(TestMainActions)
#include "tst_mainactions.moc"
