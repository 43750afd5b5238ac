// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainformfixture.h"
#include "shared/widgets/fontsizebox.h"
#include "shared/widgets/print/tprintform.h"
#include "workbench/shell/fonttools.h"
#include "workbench/shell/mainactions.h"

#include <QFontComboBox>
#include <QFontDatabase>
#include <QProcess>
#include <Qsci/qsciscintilla.h>
#include <QStandardPaths>
#include <QTextEdit>

// The font boxes and actions of the main window, and printing the active document.
class TestFontsAndPrint : public QObject {
    Q_OBJECT
private slots:
    void fontNameWithoutADocumentChangesNoSetting()
    {
        MainFormFixture fx;
        fx.makePersonalFolders();
        TMainForm& w = fx.start();
        const QString family = QStringLiteral("DejaVu Sans");
        // The test fails, rather than skips, when DejaVu Sans is not installed.
        QVERIFY(QFontDatabase::families().contains(family));
        w.fontBox()->setCurrentText(family);
        // With no document open, a name change fills the size box with 16 sizes and selects the
        // stored size 10, but leaves the stored name as Courier New.
        w.fontTools().FontNameXChange();
        QCOMPARE(w.sizeBox()->count(), 16);
        QCOMPARE(w.sizeBox()->currentText(), QString("10")); // optsize
        QCOMPARE(w.options().optname, QString("Courier New"));

        w.sizeBox()->setCurrentText("14");
        // Only ASaetFont stores the boxes: the name and 14 go into the options, and a document
        // opened afterwards starts with them.
        w.actions().get("ASaetFont")->trigger();
        QCOMPARE(w.options().optname, family);
        QCOMPARE(w.options().optsize, 14);
        w.openWin(QString());
        QCOMPARE(w.activeDocument()->Edit()->currentFont().family(), family);
        QCOMPARE(w.activeDocument()->Edit()->currentFont().pointSize(), 14);
    }

    void chosenFontGoesToTheWholePlainTextOrTheSelection()
    {
        MainFormFixture fx;
        fx.makePersonalFolders();
        TMainForm& w = fx.start();
        QFont big("DejaVu Serif", 20);
        w.openWin(fx.dir.filePath("a.txt"));
        w.activeDocument()->Edit()->setPlainText("en to tre");
        // The prompter hands this font back instead of showing the font dialog.
        fx.prompter.fontAnswers = { big };
        w.updateActions();
        w.actions().get("AVaelgFont")->trigger();
        // In plain text the chosen font covers the whole document, and the size box follows it to
        // 20.
        QCOMPARE(w.activeDocument()->Edit()->currentFont().family(), QString("DejaVu Serif"));
        QCOMPARE(w.sizeBox()->currentText(), QString("20"));

        w.openWin(fx.dir.filePath("b.rtf"));
        TMDIChild* rich = w.activeDocument();
        rich->Edit()->setPlainText("en to tre");
        // select(3, 2) covers "to". A cursor at 4 reports the format of the character before it,
        // the "t" inside the selection; at 1 it reports the "e" outside it.
        rich->Edit()->select(3, 2);
        fx.prompter.fontAnswers = { big };
        fx.prompter.colorAnswers = { QColor(Qt::red) };
        w.updateActions();
        w.actions().get("AVaelgFont")->trigger();
        w.actions().get("AVaelgFarve")->trigger();
        auto* edit = static_cast<QTextEdit*>(rich->Edit()->widget());
        QTextCursor at(edit->document());
        at.setPosition(4);
        QCOMPARE(at.charFormat().font().pointSize(), 20);
        QCOMPARE(at.charFormat().foreground().color(), QColor(Qt::red));
        at.setPosition(1);
        QVERIFY(at.charFormat().font().pointSize() != 20);
    }

    // The colour of a plain text is the window's, not the file's: it stays when "Gem som"
    // gives the document another kind, and a text that turns rich is coloured with it.
    void chosenColourSurvivesSaveAsAnotherKind()
    {
        MainFormFixture fx;
        fx.makePersonalFolders();
        TMainForm& w = fx.start();
        w.openWin(fx.dir.filePath("a.vbs"));
        TMDIChild* doc = w.activeDocument();
        doc->Edit()->setPlainText("x = 1");
        fx.prompter.colorAnswers = { QColor(Qt::red) };
        w.updateActions();
        w.actions().get("AVaelgFarve")->trigger();
        // The colour of ordinary text as the editor draws it (Scintilla keeps BGR).
        auto shown = [doc] {
            auto* sci = static_cast<QsciScintilla*>(doc->Edit()->widget());
            // Style 0 is the default text style; red sits in the lowest byte, so pure red reads
            // back as 0x0000FF.
            const long bgr = sci->SendScintilla(QsciScintillaBase::SCI_STYLEGETFORE, 0UL);
            return QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF));
        };
        QCOMPARE(shown(), QColor(Qt::red));

        // Saving as .txt or .html keeps the plain editor and the window's colour.
        QVERIFY(w.GemSom(doc, fx.dir.filePath("a.txt")));
        QCOMPARE(shown(), QColor(Qt::red));
        QVERIFY(w.GemSom(doc, fx.dir.filePath("a.html")));
        QCOMPARE(shown(), QColor(Qt::red));

        // Saving as .rtf turns the document rich; its text must carry the red, and the written
        // file's colour table must hold 255, 0, 0.
        QVERIFY(w.GemSom(doc, fx.dir.filePath("a.rtf")));
        QVERIFY(doc->Edit()->isRich());
        QTextCursor at(doc->Edit()->richDocument());
        at.setPosition(2);
        QCOMPARE(at.charFormat().foreground().color(), QColor(Qt::red));
        QVERIFY(
            MainFormFixture::read(fx.dir.filePath("a.rtf")).contains("\\red255\\green0\\blue0"));
    }

    // The name box changes only the family of a rich selection, the size box only its size:
    // bold, italic, underline and the other sizes inside it stay.
    void fontBoxesKeepTheSelectionsFormatting()
    {
        MainFormFixture fx;
        fx.makePersonalFolders();
        TMainForm& w = fx.start();
        w.openWin(fx.dir.filePath("blandet.rtf"));
        TMDIChild* rich = w.activeDocument();
        auto* edit = static_cast<QTextEdit*>(rich->Edit()->widget());
        QTextCursor c(edit->document());
        // Two runs with different formats: "fed" is bold at 12 pt (positions 0–3), and "kursiv" is
        // italic and underlined at 16 pt (3–9); select(0, 9) covers both.
        QTextCharFormat fed;
        fed.setFontWeight(QFont::Bold);
        fed.setFontPointSize(12);
        c.insertText("fed", fed);
        QTextCharFormat kursiv;
        kursiv.setFontItalic(true);
        kursiv.setFontUnderline(true);
        kursiv.setFontPointSize(16);
        c.insertText("kursiv", kursiv);
        rich->Edit()->select(0, 9);

        w.fontBox()->setCurrentText("DejaVu Serif");
        w.fontTools().FontNameXChange();
        auto formatAt = [edit](int pos) {
            QTextCursor at(edit->document());
            at.setPosition(pos);
            return at.charFormat();
        };
        // Position 2 reads a letter of "fed" and position 8 a letter of "kursiv", so each run is
        // checked separately.
        QCOMPARE(formatAt(2).fontFamilies().toStringList().value(0), QString("DejaVu Serif"));
        QCOMPARE(formatAt(8).fontFamilies().toStringList().value(0), QString("DejaVu Serif"));
        QCOMPARE(formatAt(2).fontWeight(), int(QFont::Bold));
        QVERIFY(formatAt(8).fontItalic() && formatAt(8).fontUnderline());
        QCOMPARE(formatAt(8).fontPointSize(), 16.0);

        // The selection is made again before the size change, so both runs are in it.
        rich->Edit()->select(0, 9);
        w.sizeBox()->setCurrentText("20");
        w.fontTools().SizboxXChange();
        QCOMPARE(formatAt(2).fontPointSize(), 20.0);
        QCOMPARE(formatAt(8).fontPointSize(), 20.0);
        QCOMPARE(formatAt(2).fontWeight(), int(QFont::Bold));
        QVERIFY(formatAt(8).fontItalic() && formatAt(8).fontUnderline());
        QCOMPARE(formatAt(8).fontFamilies().toStringList().value(0), QString("DejaVu Serif"));
    }

    void plainDocumentPrintsToPdf()
    {
        // The PDF is checked by extracting its text, so without pdftotext there is nothing to
        // compare against.
        if (QStandardPaths::findExecutable("pdftotext").isEmpty())
            QSKIP("pdftotext is missing");
        MainFormFixture fx;
        fx.makePersonalFolders();
        TMainForm& w = fx.start();
        w.openWin(fx.dir.filePath("rapport.vbs"));
        w.activeDocument()->Edit()->setPlainText(
            QString::fromUtf8("WScript.Echo \"Rød grød\"\nLinje to"));
        // Printing goes to this PDF file rather than a printer.
        w.printform()->setPdfPath(fx.dir.filePath("rapport.pdf"));
        QVERIFY(w.printActive(*w.printform()));
        QProcess text;
        text.start("pdftotext", { fx.dir.filePath("rapport.pdf"), "-" });
        QVERIFY(text.waitForFinished(60000));
        const QString out = QString::fromUtf8(text.readAllStandardOutput());
        // "Rød grød" checks that the non-ASCII letters survive printing and extraction.
        QVERIFY2(out.contains(QString::fromUtf8("Rød grød")), qPrintable(out));
        QVERIFY(out.contains("Linje to"));
    }
};

QTEST_MAIN(TestFontsAndPrint)
#include "tst_fontsandprint.moc"
