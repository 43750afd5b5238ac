// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainformfixture.h"

#include <QSignalSpy>

// The documents service as find, bookmarks and crash recovery see it: ids, texts, edits and
// the signals that follow a document's life.
class TestDocuments : public QObject {
    Q_OBJECT
private slots:
    // Opens a plain script, an RTF file and an unnamed document, in that order, and expects
    // documents() to list them in the same order, with the last one opened as the active one.
    // text() gives the editor's text with "\n" line endings, while format() still reports the
    // file's CrLf. For the RTF file, text() gives only the visible words, without the markup.
    void viewListsDocumentsInTabOrderWithStableIds()
    {
        MainFormFixture fx;
        fx.makePersonalFolders();
        TMainForm& w = fx.start();
        Documents& docs = *w.documents();
        // Before any window is open, activeId() reports -1.
        QCOMPARE(docs.activeId(), -1);
        MainFormFixture::write(fx.dir.filePath("a.vbs"), "x = 1\r\ny = 2\r\n");
        MainFormFixture::write(fx.dir.filePath("b.rtf"), "{\\rtf1 Fed {\\b tekst}\\par}");
        w.openWin(fx.dir.filePath("a.vbs"));
        w.openWin(fx.dir.filePath("b.rtf"));
        // An empty path opens an unnamed document, whose filnavn is empty.
        w.openWin(QString());

        const QList<OpenDocument> all = docs.documents();
        QCOMPARE(all.size(), 3);
        QCOMPARE(all[0].filnavn, fx.dir.filePath("a.vbs"));
        QCOMPARE(all[0].docExt, QString(".vbs"));
        QVERIFY(!all[0].rich);
        QVERIFY(all[1].rich);
        QVERIFY(all[2].filnavn.isEmpty());
        QCOMPARE(docs.activeId(), all[2].id);
        QCOMPARE(docs.text(all[0].id), QString("x = 1\ny = 2\n"));
        QCOMPARE(docs.text(all[1].id), QString("Fed tekst"));
        QCOMPARE(docs.format(all[0].id).lineEnding, LineEnding::CrLf);

        // Closing one keeps the others' ids; an id is never given again.
        QVERIFY(w.Luk(docs.window(all[1].id)));
        // Once a window is closed, text() on its id gives an empty string and select() on it
        // fails, so an old id does not reach another window.
        QCOMPARE(docs.text(all[1].id), QString());
        QVERIFY(!docs.select(all[1].id, 0, 1));
        // The new document fills the third place in the list but gets a fresh id, not the one the
        // closed window freed.
        w.openWin(QString());
        const QList<OpenDocument> after = docs.documents();
        QCOMPARE(after[0].id, all[0].id);
        QCOMPARE(after[1].id, all[2].id);
        QVERIFY(after[2].id != all[1].id);
    }

    // select(id, start, length) activates the given document and selects length characters from
    // start. In "en to tre", start 3 and length 2 select "to", even though a newer unnamed
    // document was active.
    void selectBringsTheDocumentForward()
    {
        MainFormFixture fx;
        fx.makePersonalFolders();
        TMainForm& w = fx.start();
        MainFormFixture::write(fx.dir.filePath("a.txt"), "en to tre");
        w.openWin(fx.dir.filePath("a.txt"));
        const int a = w.documents()->activeId();
        w.openWin(QString());
        QVERIFY(w.documents()->select(a, 3, 2));
        QCOMPARE(w.documents()->activeId(), a);
        QCOMPARE(w.activeDocument()->Edit()->selectedText(), QString("to"));
    }

    void replaceAppliesEditsAsOneUndoStep_data()
    {
        QTest::addColumn<QString>("file");
        QTest::newRow("plain") << "a.txt";
        QTest::newRow("rich") << "a.rtf";
    }
    // Each edit is {start, length, new text}, measured in the unedited text. In "kat og hund og
    // kat", {0,3} and {15,3} replace both "kat" to give "missekat og hund og killing". The caret
    // at 9 moves on by the 5 characters "missekat" adds in front of it, which gives 14. A single
    // undo brings back the whole original text.
    void replaceAppliesEditsAsOneUndoStep()
    {
        QFETCH(QString, file);
        MainFormFixture fx;
        fx.makePersonalFolders();
        TMainForm& w = fx.start();
        w.openWin(QString());
        w.GemSom(w.activeDocument(), fx.dir.filePath(file));
        DocumentEditor* edit = w.activeDocument()->Edit();
        edit->setPlainText("kat og hund og kat");
        edit->setCaretPosition(9); // in "hu|nd"
        const int id = w.documents()->activeId();
        // Positions are those of the text before any edit, however long the replacements.
        QVERIFY(w.documents()->replace(id, { { 0, 3, "missekat" }, { 15, 3, "killing" } }));
        QCOMPARE(w.documents()->text(id), QString("missekat og hund og killing"));
        // The caret stays where the user left it, moved along with the text before it.
        QCOMPARE(edit->caretPosition(), 14);
        QVERIFY(!edit->hasSelection());
        QVERIFY(edit->isModified());
        edit->undo();
        QCOMPARE(w.documents()->text(id), QString("kat og hund og kat"));
        // An id that no open document has makes replace return false, even with an empty list of
        // edits.
        QVERIFY(!w.documents()->replace(id + 100, {}));
    }

    // Follows one document from open to close. documentOpened fires once with its id, and
    // documentChanged carries the id. documentSaved fires once when the unnamed document is saved
    // through the browser. documentClosing fires only for a close that goes through, while info()
    // still knows the file name, and documentClosed follows with the id. After the last close,
    // activeId() reports -1.
    void signalsFollowADocumentsLife()
    {
        MainFormFixture fx;
        fx.makePersonalFolders();
        TMainForm& w = fx.start();
        Documents& docs = *w.documents();
        QSignalSpy opened(&docs, &Documents::documentOpened);
        QSignalSpy changed(&docs, &Documents::documentChanged);
        QSignalSpy saved(&docs, &Documents::documentSaved);
        QSignalSpy closing(&docs, &Documents::documentClosing);
        QSignalSpy closed(&docs, &Documents::documentClosed);
        QList<QString> namesWhileClosing;
        // The slot reads info(id) during documentClosing, which shows that the document's data is
        // still there while that signal runs.
        connect(&docs, &Documents::documentClosing, this,
            [&](int id) { namesWhileClosing << docs.info(id).filnavn; });

        w.openWin(QString());
        const int id = docs.activeId();
        QCOMPARE(opened.size(), 1);
        QCOMPARE(opened[0][0].toInt(), id);
        // Clearing the spy here means only signals from the edit below are counted.
        changed.clear();
        w.activeDocument()->Edit()->setPlainText("tekst");
        QVERIFY(!changed.isEmpty());
        QCOMPARE(changed.last()[0].toInt(), id);

        // The document has no name, so Gem gets its path from the file browser. answerBrowser
        // queues the path the browser will return.
        fx.answerBrowser({ fx.dir.filePath("ny.txt") });
        QVERIFY(w.Gem(w.activeDocument()));
        QCOMPARE(saved.size(), 1);
        QCOMPARE(docs.info(id).filnavn, fx.dir.filePath("ny.txt"));

        // A close the user cancels is no close.
        w.activeDocument()->Edit()->setPlainText("mere");
        fx.prompter.yesNoCancelAnswers = { Prompter::Answer::Cancel };
        // With Cancel, Luk returns false and documentClosing is not sent at all.
        QVERIFY(!w.Luk(w.activeDocument()));
        QCOMPARE(closing.size(), 0);
        fx.prompter.yesNoCancelAnswers = { Prompter::Answer::No };
        QVERIFY(w.Luk(w.activeDocument()));
        QCOMPARE(closing.size(), 1);
        QCOMPARE(namesWhileClosing, QList<QString>({ fx.dir.filePath("ny.txt") }));
        QCOMPARE(closed.size(), 1);
        QCOMPARE(closed[0][0].toInt(), id);
        QCOMPARE(docs.activeId(), -1);
    }
};

QTEST_MAIN(TestDocuments)
#include "tst_documents.moc"
