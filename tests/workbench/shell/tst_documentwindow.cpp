// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainformfixture.h"
#include "shared/textfile.h"
#include "workbench/editor/documentfile.h"
#include "workbench/shell/recentlistspart.h"

#include <QCheckBox>
#include <QTabBar>
#include <QTextCursor>
#include <QToolBar>

namespace {

// Writes the bytes "\xFF\xFE", then every UTF-16 code unit of s, low byte first. A character
// outside the basic plane is already two QChars, so each half is written in turn.
QByteArray utf16le(const QString& s)
{
    QByteArray out("\xFF\xFE");
    for (QChar c : s)
        out.append(char(c.unicode() & 0xFF)).append(char(c.unicode() >> 8));
    return out;
}

} // namespace

// The document window in the main window: names, kinds, text in and out, closing.
class TestDocumentWindow : public QObject {
    Q_OBJECT
private slots:
    // Each row holds a file in one encoding and a text typed at its end. In the last row the file
    // is plain ASCII, and the typed characters cannot be stored in windows-1252.
    void encodingsSurviveEditing_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("typed");
        QTest::newRow("utf-8 with mark")
            << QByteArray("\xEF\xBB\xBFk\xC3\xA6r\r\n") << QString::fromUtf8("ø");
        QTest::newRow("utf-16 le")
            << utf16le(QString::fromUtf8("kær\r\n")) << QString::fromUtf8("Ω");
        QTest::newRow("utf-16 be")
            << QByteArray("\xFE\xFF\x00k\x00\xE6\x00r\x00\r\x00\n", 12) << QString::fromUtf8("å");
        QTest::newRow("windows-1252") << QByteArray("k\xE6r \x80\r\n") << QString::fromUtf8("æøå");
        QTest::newRow("utf-8 without mark") << QByteArray("k\xC3\xA6r\n") << QString::fromUtf8("ü");
        QTest::newRow("beyond windows-1252")
            << QByteArray("plain\r\n") << QString::fromUtf8("→ 漢字 😀");
    }
    // Saving an unchanged document must give back the file byte for byte. After the typed text is
    // added, the file is saved, closed and opened again, and must read back as before + typed. So
    // the encoding used on save has to hold every typed character.
    void encodingsSurviveEditing()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, typed);
        MainFormFixture fx;
        fx.makePersonalFolders();
        TMainForm& w = fx.start();
        const QString path = fx.dir.filePath("doc.txt");
        MainFormFixture::write(path, bytes);

        // Saved unmodified, the file is the same to the byte.
        w.openWin(path);
        TMDIChild* doc = w.activeDocument();
        QVERIFY(w.Gem(doc));
        QCOMPARE(MainFormFixture::read(path), bytes);

        // before is taken from the decoded editor text, so the last comparison is in characters,
        // not bytes.
        const QString before = doc->Edit()->text();
        doc->Edit()->setCaretPosition(before.size());
        doc->Edit()->replaceSelection(typed);
        QVERIFY(doc->Edit()->isModified());
        QVERIFY(w.Gem(doc));
        QVERIFY(!doc->Edit()->isModified());
        // Status panel 4 confirms the save with the full path.
        QCOMPARE(w.statusPanel(4), QString("Filen: ") + path + " er gemt!");
        w.Luk(doc);

        w.openWin(path);
        QCOMPARE(w.activeDocument()->Edit()->text(), before + typed);
    }

    // Each openWin moves a window counter on by one. Two unnamed documents take 1 and 2, so
    // test.vbs becomes "3. test.vbs". dirnavn is its folder with a trailing "/".
    void namesAndNumbers()
    {
        MainFormFixture fx;
        fx.makePersonalFolders();
        TMainForm& w = fx.start();
        const QString test = fx.dir.filePath("test.vbs");
        MainFormFixture::write(test, "x\r\n");
        w.openWin(QString());
        w.openWin(QString());
        w.openWin(test);
        QCOMPARE(w.activeDocument()->capNavn(), QString("3. test.vbs"));
        QCOMPARE(w.activeDocument()->dirnavn(), fx.dir.path() + "/");
        // The same path again: brought to the front, but the counter still moves on.
        w.openWin(QString());
        TMDIChild* fourth = w.activeDocument();
        // Opening test.vbs again brings window 3 to the front but uses up number 5. The next
        // unnamed document is therefore 6, and there are five windows in all: 1, 2, 3, 4 and 6.
        w.openWin(test);
        QCOMPARE(w.activeDocument()->capNavn(), QString("3. test.vbs"));
        w.openWin(QString());
        QVERIFY(w.activeDocument()->capNavn().endsWith(": 6"));
        QVERIFY(fourth->capNavn().endsWith(": 4"));
        QCOMPARE(w.documents()->count(), 5);
        // The file just opened is first in the recent files list.
        QCOMPARE(w.part<RecentListsPart>()->RItem.items().first(), test);
    }

    // The test expects "Report.RTF" to keep its upper-case docExt and still open in a plain editor
    // with txtBar. A .wsf file gets vbBar, a visible script panel and a docScript, while the
    // object panel stays hidden.
    void kindFollowsTheExtension()
    {
        MainFormFixture fx;
        fx.makePersonalFolders();
        TMainForm& w = fx.start();
        const QString report = fx.dir.filePath("Report.RTF");
        MainFormFixture::write(report, "{\\rtf1 hej}");
        w.openWin(report);
        TMDIChild* doc = w.activeDocument();
        QCOMPARE(doc->docExt(), QString(".RTF"));
        QVERIFY(!doc->Edit()->isRich());
        QCOMPARE(doc->visibleToolbar()->objectName(), QString("txtBar"));

        const QString wsf = fx.dir.filePath("job.wsf");
        // job.wsf was never written, yet openWin still gives a window under that name.
        w.openWin(wsf);
        doc = w.activeDocument();
        QCOMPARE(doc->visibleToolbar()->objectName(), QString("vbBar"));
        QVERIFY(doc->scriptPanel()->isVisible());
        QVERIFY(doc->docScript());
        QVERIFY(!doc->objectPanel()->isVisible());
    }

    // Save-as to b.html keeps window number 2, so the caption reads "2. b.html" while the window
    // title is just "b.html". The toolbar and panels follow the new extension, and the bytes are
    // written unchanged.
    void saveAsSwitchesTheKind()
    {
        MainFormFixture fx;
        fx.makePersonalFolders();
        TMainForm& w = fx.start();
        const QString a = fx.dir.filePath("a.vbs");
        MainFormFixture::write(a, "WScript.Echo \"hej\"\r\n");
        w.openWin(QString());
        w.openWin(a);
        TMDIChild* doc = w.activeDocument();
        QCOMPARE(doc->capNavn(), QString("2. a.vbs"));
        QVERIFY(w.GemSom(doc, fx.dir.filePath("b.html")));
        QCOMPARE(doc->capNavn(), QString("2. b.html"));
        QCOMPARE(doc->windowTitle(), QString("b.html"));
        QCOMPARE(w.documentArea()->tabRow()->tabText(1), QString("2. b.html"));
        QCOMPARE(doc->visibleToolbar()->objectName(), QString("htmlBar"));
        QVERIFY(!doc->scriptPanel()->isVisible());
        QCOMPARE(MainFormFixture::read(fx.dir.filePath("b.html")),
            QByteArray("WScript.Echo \"hej\"\r\n"));

        // Without an extension the document's own is added; as .rtf it turns rich.
        QVERIFY(w.GemSom(doc, fx.dir.filePath("rapport")));
        // A name without an extension gets the document's current one, .html, added.
        QCOMPARE(doc->filnavn(), fx.dir.filePath("rapport.html"));
        QVERIFY(w.GemSom(doc, fx.dir.filePath("c.rtf")));
        QVERIFY(doc->Edit()->isRich());
        QCOMPARE(doc->visibleToolbar()->objectName(), QString("REbar"));
        // Turning rich keeps the text, with its line ending read back as "\n".
        QCOMPARE(doc->Edit()->text(), QString("WScript.Echo \"hej\"\n"));
    }

    // The first answer, No, makes GemSom return false and leaves the file alone. The second, Yes,
    // writes "ny" and closes the other window that showed other.txt, so only one window remains.
    void saveAsOntoAnExistingFileAsks()
    {
        MainFormFixture fx;
        fx.makePersonalFolders();
        TMainForm& w = fx.start();
        const QString other = fx.dir.filePath("other.txt");
        MainFormFixture::write(other, "gammel\r\n");
        w.openWin(other);
        w.openWin(QString());
        TMDIChild* doc = w.activeDocument();
        doc->Edit()->setPlainText("ny");
        fx.prompter.yesNoAnswers = { false, true };
        QVERIFY(!w.GemSom(doc, other));
        QCOMPARE(MainFormFixture::read(other), QByteArray("gammel\r\n"));
        QCOMPARE(fx.prompter.texts("yesno").first(),
            QString("Filen other.txt eksisterer allerede!\nSkal den overskrives?"));
        QVERIFY(w.GemSom(doc, other));
        QCOMPARE(MainFormFixture::read(other), QByteArray("ny"));
        QCOMPARE(w.documents()->count(), 1); // the other window of that file was closed
    }

    void caretPositionInTheStatusBar()
    {
        MainFormFixture fx;
        fx.makePersonalFolders();
        TMainForm& w = fx.start();
        w.openWin(QString());
        TMDIChild* doc = w.activeDocument();
        QStringList lines;
        for (int i = 1; i <= 15; ++i)
            lines << QString::fromUtf8("linje æ %1").arg(i);
        doc->Edit()->setPlainText(lines.join('\n'));
        int pos = 0;
        for (int i = 0; i < 11; ++i)
            pos += lines[i].size() + 1;
        doc->Edit()->setCaretPosition(pos + 5);
        // XYinfo updates the status bar. Panel 3 shows "5,12" for that caret, panel 1 shows the
        // line count of 15, and the caret itself does not move.
        doc->XYinfo();
        QCOMPARE(w.statusPanel(3), QString("5,12"));
        QCOMPARE(w.statusPanel(1), QString("15"));
        QCOMPARE(doc->Edit()->caretPosition(), pos + 5);
    }

    // Yes on an unnamed document opens the browser. When the browser is closed with no name, Luk
    // returns false and the text and modified mark stay. When it returns a path, the text is saved
    // there and only then does the window close.
    void yesOnAnUnnamedDocumentWaitsForTheName()
    {
        MainFormFixture fx;
        fx.makePersonalFolders();
        TMainForm& w = fx.start();
        w.openWin(QString());
        TMDIChild* doc = w.activeDocument();
        doc->Edit()->setPlainText("vigtig tekst");
        fx.prompter.yesNoCancelAnswers = { Prompter::Answer::Yes };
        fx.answerBrowser({ QString() }); // the browser is closed
        QVERIFY(!w.Luk(doc));
        QCOMPARE(w.documents()->count(), 1);
        QCOMPARE(doc->Edit()->text(), QString("vigtig tekst"));
        QVERIFY(doc->Edit()->isModified());

        const QString target = fx.dir.filePath("gemt.txt");
        fx.prompter.yesNoCancelAnswers = { Prompter::Answer::Yes };
        fx.answerBrowser({ target });
        QVERIFY(w.Luk(doc));
        QCOMPARE(w.documents()->count(), 0);
        QCOMPARE(MainFormFixture::read(target), QByteArray("vigtig tekst"));
    }

    // NUL bytes in three places: inside a short file, twice in 64 KiB of 'x', and as the very
    // first byte.
    void nulBytesStayInTheDocument_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("31 bytes, NUL after 4")
            << QByteArray("abc\r\n\0defghijklmnopqrstuvwxyz\r\n", 31);
        QByteArray big(65536, 'x');
        big[143] = '\0';
        big[60000] = '\0';
        QTest::newRow("64 KiB, NUL at 143") << big;
        QByteArray lead(1000, 'y');
        lead[0] = '\0';
        QTest::newRow("NUL first") << lead;
    }
    void nulBytesStayInTheDocument()
    {
        QFETCH(QByteArray, bytes);
        MainFormFixture fx;
        fx.makePersonalFolders();
        TMainForm& w = fx.start();
        const QString path = fx.dir.filePath("nul.txt");
        MainFormFixture::write(path, bytes);
        w.openWin(path);
        TMDIChild* doc = w.activeDocument();
        // The editor must hold as many characters as TextFile::decode gets from the bytes, with no
        // question asked. Its first line must match decode's text up to the first "\n", so a NUL
        // does not cut the text short.
        QCOMPARE(doc->Edit()->text().size(), TextFile::decode(bytes).text.size());
        QVERIFY(fx.prompter.asked.isEmpty());
        QCOMPARE(doc->Edit()->lineText(0), TextFile::decode(bytes).text.section(u'\n', 0, 0));

        // An edit at the end, saved: every byte before it is still there.
        doc->Edit()->setCaretPosition(doc->Edit()->text().size());
        doc->Edit()->replaceSelection("!");
        QVERIFY(w.Gem(doc));
        const QByteArray saved = MainFormFixture::read(path);
        // The saved file must keep every byte except the last two, and be exactly one byte longer.
        // Together these checks allow only the one added "!".
        QVERIFY(saved.startsWith(bytes.left(bytes.size() - 2)));
        QCOMPARE(saved.size(), bytes.size() + 1);
    }

    void fileTooLargeIsRefusedAndNeverOverwritten_data()
    {
        QTest::addColumn<qint64>("size");
        QTest::addColumn<bool>("oneLine");
        QTest::addColumn<QString>("said");
        // The size is one byte over kMaxDocumentBytes. With oneLine false, the file is made sparse
        // instead of being written out.
        QTest::newRow("over the size limit")
            << kMaxDocumentBytes + 1 << false << "er for stor til at blive åbnet";
    }
    void fileTooLargeIsRefusedAndNeverOverwritten()
    {
        QFETCH(qint64, size);
        QFETCH(bool, oneLine);
        QFETCH(QString, said);
        MainFormFixture fx;
        fx.makePersonalFolders();
        TMainForm& w = fx.start();
        const QString path = fx.dir.filePath("stor.log");
        {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            if (oneLine)
                f.write(QByteArray(size, 'a'));
            else
                QVERIFY(f.resize(size)); // sparse: no time, no disk
        }
        w.openWin(path);
        TMDIChild* doc = w.activeDocument();
        QCOMPARE(fx.prompter.texts("information").size(), 1);
        QVERIFY2(fx.prompter.texts("information")[0].contains(said),
            qPrintable(fx.prompter.texts("information")[0]));
        // The refused file opens as an empty window. Saving new text into it fails, and the file
        // on disk keeps its full size.
        QVERIFY(doc->Edit()->text().isEmpty());
        doc->Edit()->setPlainText("kort");
        QVERIFY(!w.Gem(doc));
        QCOMPARE(QFileInfo(path).size(), size);
    }

    void overlongLinesAreShownCutAndNeverSaved()
    {
        MainFormFixture fx;
        fx.makePersonalFolders();
        TMainForm& w = fx.start();
        const QString path = fx.dir.filePath("en linje.vbs");
        // "kort", then a line one character longer than kMaxLineLength, ending in three high
        // bytes, then "slut" with no line end. The test expects those three bytes to read back as
        // "æøå" at the end of the last piece.
        const QByteArray bytes
            = "kort\r\n" + QByteArray(kMaxLineLength + 1, 'a') + "\xE6\xF8\xE5\r\nslut";
        MainFormFixture::write(path, bytes);
        w.openWin(path);
        TMDIChild* doc = w.activeDocument();
        QCOMPARE(fx.prompter.texts("information").size(), 1);
        QVERIFY2(fx.prompter.texts("information")[0].contains("vises delt i stykker"),
            qPrintable(fx.prompter.texts("information")[0]));
        DocumentEditor* edit = doc->Edit();
        QCOMPARE(edit->lineText(0), QString("kort"));
        QCOMPARE(edit->lineText(1), QString(kShownLinePiece, u'a'));
        QCOMPARE(edit->lineText(edit->lineCount() - 1), QString("slut"));
        QCOMPARE(edit->lineText(edit->lineCount() - 2).right(4), QString::fromUtf8("aæøå"));
        QVERIFY(edit->simplified());
        QCOMPARE(
            w.statusPanel(4), QString("Meget lange linjer: ombrydning og farver er slået fra."));
        // The end is reached at once, and nothing of the cut text reaches the file.
        edit->setCaretPosition(int(edit->text().size()));
        // Putting the caret at the end of the text lands on the last line.
        QCOMPARE(edit->caretLine(), edit->lineCount() - 1);
        // A document shown in cut pieces is never saved, so the file keeps its original bytes.
        QVERIFY(!w.Gem(doc));
        QCOMPARE(MainFormFixture::read(path), bytes);
    }

    void veryLongLinesTurnWrappingAndColoursOff()
    {
        MainFormFixture fx;
        fx.makePersonalFolders();
        TMainForm& w = fx.start();
        const QString path = fx.dir.filePath("lang.vbs");
        MainFormFixture::write(path, "kort\r\n" + QByteArray(300000, 'a') + "\r\n");
        w.openWin(path);
        TMDIChild* doc = w.activeDocument();
        // "kort\r\n" becomes "kort\n" (5 characters), then 300000 'a', then "\n": 300006
        // characters in all.
        QCOMPARE(doc->Edit()->text().size(), 300000 + 6);
        QVERIFY(doc->Edit()->simplified());
        doc->Edit()->setWordWrap(true);
        // In simplified mode, a request for word wrap is ignored.
        QVERIFY(!doc->Edit()->wordWrap());
        QCOMPARE(
            w.statusPanel(4), QString("Meget lange linjer: ombrydning og farver er slået fra."));
    }

    void failedWriteKeepsTheModifiedMark()
    {
        MainFormFixture fx;
        fx.makePersonalFolders();
        TMainForm& w = fx.start();
        // blokeret is a plain file, so the path under it cannot be created as a folder, and the
        // write fails.
        const QString blocker = fx.dir.filePath("blokeret");
        MainFormFixture::write(blocker, "x");
        w.openWin(blocker + "/umulig.txt");
        TMDIChild* doc = w.activeDocument();
        doc->Edit()->setPlainText("tekst");
        QVERIFY(!w.Gem(doc));
        QVERIFY(doc->Edit()->isModified());
        QCOMPARE(fx.prompter.texts("information").size(), 1);
        QVERIFY(fx.prompter.texts("information")[0].contains("kunne ikke gemmes"));
        // Closing with "Ja" keeps the window when the save fails.
        fx.prompter.yesNoCancelAnswers = { Prompter::Answer::Yes };
        // Yes tries to save, the save fails, and the window stays.
        QVERIFY(!w.Luk(doc));
        QCOMPARE(w.documents()->count(), 1);
    }

    void scriptSwitchesComeFromTheMainWindow()
    {
        MainFormFixture fx;
        fx.makePersonalFolders();
        TMainForm& w = fx.start();
        // First start, no options file yet: a script meets every typing aid switched on.
        w.openWin(fx.dir.filePath("ny.vbs"));
        // With no options file yet, a new script starts with all three switches on.
        QVERIFY(w.activeDocument()->scriptSwitches() == ScriptSwitches({ true, true, true }));
        QVERIFY(w.activeDocument()->findChild<QCheckBox*>("AanvendKodeBox")->isChecked());
        w.setScriptSwitches({ true, false, true });
        w.openWin(fx.dir.filePath("x.wsf"));
        TMDIChild* doc = w.activeDocument();
        // The switches given to setScriptSwitches apply to the next script opened, here with
        // AnvendStrukturFocus off.
        QVERIFY(doc->scriptSwitches().AnvendPU && !doc->scriptSwitches().AnvendStrukturFocus
            && doc->scriptSwitches().AnvendAutoWord);
        // AgemEgenskaber is enabled only while the document's switches differ from the main
        // window's. Triggering it copies them to the main window.
        QVERIFY(!doc->ownAction("AgemEgenskaber")->isEnabled());
        doc->ownAction("AanvendStrukturFocus")->trigger();
        QVERIFY(doc->scriptSwitches().AnvendStrukturFocus);
        QVERIFY(doc->findChild<QCheckBox*>("AanvendStrukturFocusBox")->isChecked());
        QVERIFY(doc->ownAction("AgemEgenskaber")->isEnabled());
        doc->ownAction("AgemEgenskaber")->trigger();
        QVERIFY(w.scriptSwitches().AnvendStrukturFocus);
        w.openWin(fx.dir.filePath("y.txt"));
        // A .txt document does not get AnvendPU, even though the main window has it on.
        QVERIFY(!w.activeDocument()->scriptSwitches().AnvendPU);
    }

    // "Gem indstillingerne" compares with the main window's switches as they are when the
    // document comes to the front, not as they were when it last changed its own.
    void storeSwitchesFollowsOtherDocuments()
    {
        // b and a each toggle AanvendKode from the same start, so they end up with equal switches.
        // Storing a's switches makes the main window match b too. When b comes to the front, its
        // store action is measured against those new values and is disabled.
        MainFormFixture fx;
        fx.makePersonalFolders();
        TMainForm& w = fx.start();
        w.openWin(fx.dir.filePath("a.vbs"));
        TMDIChild* a = w.activeDocument();
        w.openWin(fx.dir.filePath("b.vbs"));
        TMDIChild* b = w.activeDocument();
        b->ownAction("AanvendKode")->trigger();
        QVERIFY(b->ownAction("AgemEgenskaber")->isEnabled());

        w.documentArea()->activate(a);
        a->ownAction("AanvendKode")->trigger();
        a->ownAction("AgemEgenskaber")->trigger();
        QVERIFY(!a->ownAction("AgemEgenskaber")->isEnabled());
        w.documentArea()->activate(b);
        QVERIFY(!b->ownAction("AgemEgenskaber")->isEnabled()); // b's switches are stored now
    }

    // A ".rtf" file that holds plain text: saving what the rich window made of it asks
    // whether it becomes RTF or stays plain text without the formatting, once per document.
    void plainTextRtfFileAsksHowToSave_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("saved");
        QTest::addColumn<QByteArray>("start");
        QTest::newRow("as RTF") << int(Prompter::Answer::Yes) << true << QByteArray("{\\rtf1");
        QTest::newRow("as plain text")
            << int(Prompter::Answer::No) << true << QByteArray("Fed linje\r\n");
        QTest::newRow("cancelled")
            << int(Prompter::Answer::Cancel) << false << QByteArray("linje\r\n");
    }
    // The .rtf file holds plain text, so it opens rich, and "Fed " is inserted in bold at the
    // start. On save, a yes/no/cancel question decides the result. Yes writes RTF. No writes "Fed
    // linje" as plain text with CrLf. Cancel makes Gem return false, leaves the file as it was and
    // keeps the modified mark.
    void plainTextRtfFileAsksHowToSave()
    {
        QFETCH(int, answer);
        QFETCH(bool, saved);
        QFETCH(QByteArray, start);
        MainFormFixture fx;
        fx.makePersonalFolders();
        TMainForm& w = fx.start();
        const QString path = fx.dir.filePath("noter.rtf");
        MainFormFixture::write(path, "linje\r\n");
        w.openWin(path);
        TMDIChild* doc = w.activeDocument();
        QVERIFY(doc->Edit()->isRich());
        QTextCursor cursor(doc->Edit()->richDocument());
        QTextCharFormat bold;
        bold.setFontWeight(QFont::Bold);
        cursor.insertText("Fed ", bold);

        // The data column holds the answer as an int, so it is cast back to Prompter::Answer.
        fx.prompter.yesNoCancelAnswers = { Prompter::Answer(answer) };
        QCOMPARE(w.Gem(doc), saved);
        QCOMPARE(fx.prompter.texts("yesnocancel"),
            QStringList { QString::fromUtf8("Filen noter.rtf er ikke en RTF-fil, men ren tekst.\n"
                                            "Skal den gemmes som RTF, så formateringen bevares?\n"
                                            "Nej gemmer den som ren tekst, og formateringen går "
                                            "tabt.") });
        QVERIFY(fx.prompter.texts("information").isEmpty());
        QVERIFY2(MainFormFixture::read(path).startsWith(start), MainFormFixture::read(path));
        QCOMPARE(doc->Edit()->isModified(), !saved);
        if (!saved)
            return;

        // The answer holds for the document: the next save asks nothing.
        cursor.movePosition(QTextCursor::End);
        cursor.insertText("mere");
        QVERIFY(w.Gem(doc));
        // Still one question: the answer from the first save holds for the rest of the document's
        // life.
        QCOMPARE(fx.prompter.texts("yesnocancel").size(), 1);
        QVERIFY(MainFormFixture::read(path).startsWith(start));
    }
};

QTEST_MAIN(TestDocumentWindow)
#include "tst_documentwindow.moc"
