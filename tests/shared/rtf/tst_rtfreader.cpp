// SPDX-License-Identifier: GPL-3.0-or-later
#include "rtftestutil.h"

#include <QTemporaryDir>
#include <QTest>
#include <QTextList>

class TestRtfReader : public QObject {
    Q_OBJECT
private slots:
    void text_data();
    void text();
    void notRtf();
    void characterFormats();
    void paragraphFormats();
    void modernLists();
    void legacyLists();
    void longListsKeepTheirMarkers();
    void hyperlink();
    void richTextFile();
};

// rtfFile wraps each body in a minimal header unless it already starts with {\rtf, so most rows
// are bare bodies read with default settings.
void TestRtfReader::text_data()
{
    QTest::addColumn<QByteArray>("rtf");
    QTest::addColumn<QString>("expected");

    // Syntax.
    QTest::newRow("escapes") << QByteArray("a\\\\b\\{c\\}") << QString("a\\b{c}");
    // The first space after \b only ends the control word. The second space is text.
    QTest::newRow("one delimiting space eaten") << QByteArray("{\\b  two}") << QString(" two");
    // The digit 1 is \b's parameter and ends at x. After \b0 the space is eaten again, so the text
    // is "xy".
    QTest::newRow("word ended by digit and text") << QByteArray("\\b1x\\b0 y") << QString("xy");
    // Raw CR and LF bytes in the file are not text.
    QTest::newRow("line breaks in the file are not text")
        << QByteArray("a\r\nb\nc") << QString("abc");
    // A group opened with \* and an unknown word is skipped whole, nested groups included. An
    // unknown word without \* leaves its group's text in place.
    QTest::newRow("unknown starred destination skipped")
        << QByteArray("a{\\*\\foo b{\\c d}}e") << QString("ae");
    QTest::newRow("unknown plain group keeps its text")
        << QByteArray("a{\\foo b}c") << QString("abc");
    // Document info, the font, colour and style tables, and pictures are destinations whose
    // content is never text.
    QTest::newRow("info, pictures and tables skipped")
        << QByteArray("{\\info{\\title T}{\\author A}}{\\fonttbl{\\f0 Arial;}}{\\colortbl;\\red1;}"
                      "{\\stylesheet{\\s0 Normal;}}{\\pict\\pngblip 89504e47{\\bin}}x")
        << QString("x");
    QTest::newRow("picture with binary data keeps the text around it")
        << QByteArray("a{\\pict\\bin6 {}}\\\\b}c") << QString("ac");
    QTest::newRow("bin in the body") << QByteArray("a\\bin3 {}\\b", 11) << QString("ab");
    // listtext and pntext hold list markers, which are skipped so that they do not appear in the
    // text.
    QTest::newRow("marker texts skipped")
        << QByteArray("{\\listtext\\'95\\tab}{\\pntext 1.\\tab}x") << QString("x");
    QTest::newRow("hidden text") << QByteArray("a{\\v hidden}b") << QString("ab");
    // Only the first top-level group is read.
    QTest::newRow("text after the outer group") << QByteArray("{\\rtf1 a}b") << QString("a");
    // The field's instruction is dropped and its result is kept as text.
    QTest::newRow("field result is text")
        << QByteArray("{\\field{\\*\\fldinst HYPERLINK \"http://x\"}{\\fldrslt link}}")
        << QString("link");

    // Unicode and its fallbacks.
    QTest::newRow("uc1 default") << QByteArray("\\u248?x") << QString("øx");
    QTest::newRow("uc2") << QByteArray("\\uc2\\u248??x") << QString("øx");
    QTest::newRow("uc0") << QByteArray("\\uc0\\u248 x") << QString("øx");
    // One hex escape or one control word counts as one fallback character, so \'f8 and \tab are
    // skipped here.
    QTest::newRow("hex byte counts as one") << QByteArray("\\u248\\'f8x") << QString("øx");
    QTest::newRow("control word counts as one") << QByteArray("\\u248\\tab x") << QString("øx");
    QTest::newRow("uc changes mid-paragraph")
        << QByteArray("\\uc2\\u248\\'f8\\'f8{\\uc1\\u229?}\\u230??x") << QString("øåæx");
    QTest::newRow("fallback ends at a group") << QByteArray("{\\uc3\\u248 a}b") << QString("øb");
    // Negative values wrap by 65536: -3913 + 65536 = 61623 = 0xF0B7.
    QTest::newRow("negative value") << QByteArray("\\u-3913?") << QString(QChar(0xF0B7));
    // -10179 and -8704 become 0xD83D and 0xDE00, a high and a low surrogate that join into one
    // character.
    QTest::newRow("surrogate pair joined")
        << QByteArray("\\u-10179?\\u-8704?") << QString::fromUtf8("😀");
    QTest::newRow("surrogates split by uc change")
        << QByteArray("\\uc0 \\u55357\\uc1 \\u56832\\'3f") << QString::fromUtf8("😀");
    // A high surrogate without its partner becomes U+FFFD.
    QTest::newRow("lone surrogate") << QByteArray("\\u-10179?x") << QString("\uFFFDx");

    // Code pages.
    QTest::newRow("ansicpg1251") << QByteArray("{\\rtf1\\ansi\\ansicpg1251 \\'c6\\'e8}")
                                 << QString::fromUtf8("Жи");
    // Without \ansicpg, bytes decode as Windows-1252, including 0x80 to 0x9F, where it differs
    // from Latin-1.
    QTest::newRow("1252 by default")
        << QByteArray("\\'e6\\'f8\\'e5\\'80\\'93") << QString::fromUtf8("æøå€“");
    // Bytes above 0x7F outside escapes are decoded with the same code page.
    QTest::newRow("raw high bytes") << QByteArray("r\xF8"
                                                  "d")
                                    << QString::fromUtf8("rød");
    // A font's \fcharset overrides the document code page while that font is selected. So \f0,
    // with charset 0, decodes as 1252 although the document says 1251.
    QTest::newRow("font charsets")
        << QByteArray("{\\rtf1\\ansi\\ansicpg1251{\\fonttbl{\\f0\\fcharset0 Arial;}"
                      "{\\f1\\fcharset161 Greek;}{\\f2\\fcharset204 Cyr;}{\\f3\\fcharset238 CE;}"
                      "{\\f4\\fcharset162 Tr;}{\\f5\\fcharset177 He;}{\\f6\\fcharset186 Balt;}}"
                      "\\f1\\'e1\\f2\\'e1\\f3\\'b9\\f4\\'fe\\f5\\'e0\\f6\\'e0\\f0\\'e6}")
        << QString::fromUtf8("αбąşאąæ");
    // Under these East Asian charsets, two hex escapes make one character.
    QTest::newRow("east asian double bytes") << QByteArray(
        "{\\rtf1\\ansi{\\fonttbl{\\f0\\fcharset128 MS Mincho;}{\\f1\\fcharset134 SimSun;}"
        "{\\f2\\fcharset136 MingLiU;}{\\f3\\fcharset129 Gulim;}}"
        "\\f0\\'82\\'a0\\f1\\'d6\\'d0\\f2\\'a4\\'a4\\f3\\'c7\\'d1}")
                                             << QString::fromUtf8("あ中中한");
    QTest::newRow("symbol font") << QByteArray(
        "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}{\\f1\\fcharset2 Symbol;}}"
        "\\f1 abg\\'b7\\u-3913?\\f0 a}")
                                 << QString::fromUtf8("αβγ••a");
    // The pair \'ff\'ff, which the charset cannot decode, gives two U+FFFD.
    QTest::newRow("undecodable double bytes")
        << QByteArray("{\\rtf1{\\fonttbl{\\f0\\fcharset128 X;}}\\f0 \\'ff\\'ff a}")
        << QString("\uFFFD\uFFFD a");
    // Control bytes in the font entry do not stop \fcharset2 from applying, so a is read as alpha.
    QTest::newRow("control bytes in a font name")
        << QByteArray("{\\rtf1{\\fonttbl{\\f1\\'11\\fcharset2 Sym\\'01bol;}}\\f1 a}")
        << QString::fromUtf8("α");
    // \mac selects the Mac Roman code page.
    QTest::newRow("mac roman") << QByteArray("{\\rtf1\\mac \\'8a}") << QString::fromUtf8("ä");
    QTest::newRow("unknown code page falls back to 1252")
        << QByteArray("{\\rtf1\\ansi\\ansicpg99999 \\'e6}") << QString::fromUtf8("æ");
    // A font name is table content, not text, even when written in the font's own charset.
    QTest::newRow("font name in its charset")
        << QByteArray("{\\rtf1\\ansi{\\fonttbl{\\f0\\fcharset134 \\'cb\\'ce\\'cc\\'e5;}}\\f0 x}")
        << QString("x");

    // Special characters.
    QTest::newRow("named characters")
        << QByteArray("\\tab\\emdash\\endash\\bullet\\lquote\\rquote\\ldblquote\\rdblquote\\-\\_")
        << QString::fromUtf8("\t—–•‘’“”\u00AD\u2011");
    // \~ is read as a non-breaking space, which toPlainText returns as an ordinary space.
    QTest::newRow("non-breaking space reads as space in plain text")
        << QByteArray("a\\~b") << QString("a b");
    // \line breaks the line within the paragraph, and plain text shows it as a newline.
    QTest::newRow("line") << QByteArray("a\\line b") << QString("a\nb");
    QTest::newRow("literal tab") << QByteArray("a\tb") << QString("a\tb");
    // Control bytes such as 0x01 and 0x1F are dropped, while a literal tab is kept.
    QTest::newRow("control bytes dropped") << QByteArray("a\x01\x1f"
                                                         "b")
                                           << QString("ab");
    QTest::newRow("unicode paragraph mark stays inside its paragraph")
        << QByteArray("a\\u8233?b\\u13?c") << QString("a\nb\nc");

    // Paragraphs.
    QTest::newRow("final par ends the last paragraph")
        << QByteArray("a\\par b\\par") << QString("a\nb");
    // Two \par at the end leave one empty last paragraph.
    QTest::newRow("empty last paragraph") << QByteArray("a\\par\\par") << QString("a\n");
    QTest::newRow("empty first paragraph") << QByteArray("\\par a") << QString("\na");
    // A backslash before a raw line feed acts as \par.
    QTest::newRow("backslash line break is a par") << QByteArray("a\\\nb") << QString("a\nb");
    QTest::newRow("sect ends a paragraph, page does not")
        << QByteArray("a\\sect b\\page c") << QString("a\nbc");
    // \cell ends a cell with a tab and \row ends the row, so b's cell leaves a tab before the
    // newline.
    QTest::newRow("table cells") << QByteArray("\\trowd a\\cell b\\cell\\row c")
                                 << QString("a\tb\t\nc");
    // A file with no text gives an empty document.
    QTest::newRow("empty file") << QByteArray("{\\rtf1}") << QString();
}

// Each row must come out the same from readRtf into a document and from rtfToPlainText.
void TestRtfReader::text()
{
    QFETCH(QByteArray, rtf);
    QFETCH(QString, expected);
    const QByteArray file = rtfFile(rtf);
    QTextDocument doc;
    QVERIFY(readRtf(file, doc));
    QCOMPARE(doc.toPlainText(), expected);
    // The fast path gives exactly what the document shows.
    QCOMPARE(rtfToPlainText(file), expected);
}

void TestRtfReader::notRtf()
{
    // isRtf allows a UTF-8 byte order mark and whitespace before {\rtf, but it needs the whole
    // prefix.
    QVERIFY(isRtf("{\\rtf1 x}"));
    QVERIFY(isRtf("\xEF\xBB\xBF  \r\n{\\rtf1 x}"));
    QVERIFY(!isRtf("rtf1 x"));
    QVERIFY(!isRtf("{\\rt"));
    QVERIFY(!isRtf(""));

    QTextDocument doc;
    doc.setPlainText("kept");
    // readRtf on a file that is not RTF returns false and leaves the document as it was.
    QVERIFY(!readRtf("Bare tekst, ikke {\\rtf", doc));
    QCOMPARE(doc.toPlainText(), QString("kept"));
    // Plain files come out as their text, decoded as text files are.
    QCOMPARE(rtfToPlainText("r\xF8"
                            "d\r\ngr\xF8"
                            "d"),
        QString::fromUtf8("rød\ngrød"));
    // A byte order mark marks UTF-8, so the two bytes after it decode as one character. The file
    // before it is not valid UTF-8, so its \xF8 was decoded as a single byte and its CRLF became
    // \n.
    QCOMPARE(rtfToPlainText("\xEF\xBB\xBF"
                            "\xC3\xA6"),
        QString::fromUtf8("æ"));
}

void TestRtfReader::characterFormats()
{
    // \deff1 makes Arial the font of text with no \f. Colour table entry 0 is empty (the leading
    // ;), so \cf1 is red, \cf2 blue and \highlight3 yellow, while \cf0 means automatic colour.
    const QByteArray rtf
        = "{\\rtf1\\ansi\\deff1{\\fonttbl{\\f0\\froman Times New Roman;}{\\f1\\fswiss Arial;}}"
          "{\\colortbl;\\red255\\green0\\blue0;\\red0\\green0\\blue255;\\red255\\green255\\blue0;}"
          "plain {\\f0\\fs40 big} {\\b bold} {\\b\\b0 unbold} {\\i italic} {\\ul under\\ulnone  "
          "nounder} {\\uldb double} {\\strike strike} {\\cf1 red} {\\cf1\\cf0 auto} "
          "{\\highlight3 yellow} {\\chcbpat2 bluebg} {\\cb1 redbg} {\\super sup} {\\sub sub} "
          "{\\b\\i\\cf2\\plain reset} after}";
    QTextDocument doc;
    QVERIFY(readRtf(rtf, doc));

    QCOMPARE(formatOf(doc, "plain").fontFamilies().toStringList(), QStringList { "Arial" });
    // Text with no \fs is expected at 12 points. \fs counts half points, so \fs40 is 20.
    QCOMPARE(formatOf(doc, "plain").fontPointSize(), 12.0);
    QCOMPARE(formatOf(doc, "big").fontFamilies().toStringList(), QStringList { "Times New Roman" });
    QCOMPARE(formatOf(doc, "big").fontPointSize(), 20.0);
    QCOMPARE(formatOf(doc, "bold").fontWeight(), int(QFont::Bold));
    QCOMPARE(formatOf(doc, "unbold").fontWeight(), int(QFont::Normal));
    QVERIFY(formatOf(doc, "italic").fontItalic());
    QVERIFY(formatOf(doc, "under").fontUnderline());
    QVERIFY(!formatOf(doc, "nounder").fontUnderline());
    QVERIFY(formatOf(doc, "double").fontUnderline());
    QVERIFY(formatOf(doc, "strike").fontStrikeOut());
    QCOMPARE(formatOf(doc, "red").foreground().color(), QColor(Qt::red));
    // Automatic colour leaves no foreground property at all rather than setting black.
    QVERIFY(!formatOf(doc, "auto").hasProperty(QTextFormat::ForegroundBrush));
    QCOMPARE(formatOf(doc, "yellow").background().color(), QColor(Qt::yellow));
    QCOMPARE(formatOf(doc, "bluebg").background().color(), QColor(Qt::blue));
    QCOMPARE(formatOf(doc, "redbg").background().color(), QColor(Qt::red));
    QCOMPARE(formatOf(doc, "sup").verticalAlignment(), QTextCharFormat::AlignSuperScript);
    QCOMPARE(formatOf(doc, "sub").verticalAlignment(), QTextCharFormat::AlignSubScript);
    // \plain resets the character formatting inside the group, undoing the bold, italic and colour
    // set before it.
    const QTextCharFormat reset = formatOf(doc, "reset");
    QVERIFY(reset.fontWeight() == QFont::Normal && !reset.fontItalic());
    QVERIFY(!reset.hasProperty(QTextFormat::ForegroundBrush));
    // Leaving a group gives back the format from before it.
    QCOMPARE(formatOf(doc, "after").fontPointSize(), 12.0);
    QCOMPARE(formatOf(doc, "after").fontWeight(), int(QFont::Normal));
}

void TestRtfReader::paragraphFormats()
{
    // \pard resets paragraph formatting, so each paragraph has only its own settings.
    const QByteArray rtf = "{\\rtf1\\ansi \\pard\\qc centre\\par \\pard\\qr right\\par"
                           "\\pard\\qj justified\\par \\pard\\li720\\ri360\\fi-360\\sb120\\sa240 "
                           "indented\\par \\pard plain\\par}";
    QTextDocument doc;
    QVERIFY(readRtf(rtf, doc));
    QCOMPARE(doc.blockCount(), 5);
    QCOMPARE(blockOf(doc, "centre").blockFormat().alignment(), Qt::AlignHCenter);
    QCOMPARE(blockOf(doc, "right").blockFormat().alignment(), Qt::AlignRight);
    QCOMPARE(blockOf(doc, "justified").blockFormat().alignment(), Qt::AlignJustify);
    const QTextBlockFormat f = blockOf(doc, "indented").blockFormat();
    QCOMPARE(f.leftMargin(), 48.0); // twips / 15 = pixels at 96 dpi
    QCOMPARE(f.rightMargin(), 24.0);
    QCOMPARE(f.textIndent(), -24.0);
    QCOMPARE(f.topMargin(), 8.0);
    QCOMPARE(f.bottomMargin(), 16.0);
    const QTextBlockFormat p = blockOf(doc, "plain").blockFormat();
    QCOMPARE(p.alignment(), Qt::AlignLeft);
    QCOMPARE(p.leftMargin(), 0.0);

    // What holds at \par decides, whatever the paragraph's first text had.
    const QByteArray late
        = "{\\rtf1\\ansi \\pard\\qc one\\par \\pard\\qc two{\\b b}\\ql\\li720  l\\par "
          "{\\pard\\qr three\\par}four\\par \\qc{\\ql five}\\par}";
    // Trace: "two" starts centred, but \ql and \li720 come before its \par, so the block is left
    // aligned at 48; its text reads "twob l". "three" sits in a group with its own \pard, so it is
    // right aligned with no indent. Leaving that group restores \ql\li720 for "four". For "five",
    // \ql is undone when its group ends, so \qc holds at \par.
    QTextDocument lateDoc;
    QVERIFY(readRtf(late, lateDoc));
    const struct {
        const char* text;
        Qt::Alignment align;
        qreal left;
    } cases[] = { { "one", Qt::AlignHCenter, 0 }, { "twob", Qt::AlignLeft, 48 },
        { "three", Qt::AlignRight, 0 }, { "four", Qt::AlignLeft, 48 },
        { "five", Qt::AlignHCenter, 48 } };
    for (const auto& c : cases) {
        const QTextBlockFormat format = blockOf(lateDoc, c.text).blockFormat();
        QCOMPARE(format.alignment(), c.align);
        QCOMPARE(format.leftMargin(), c.left);
    }
}

void TestRtfReader::modernLists()
{
    // The shape LibreOffice and Word write: a list table, overrides, \ls and \ilvl.
    const QByteArray rtf
        = "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}{\\f1\\fcharset2 Symbol;}}"
          "{\\*\\listtable{\\list\\listtemplateid1"
          "{\\listlevel\\levelnfc23{\\leveltext\\'01\\u-3913 "
          "?;}{\\levelnumbers;}\\f1\\fi-360\\li720}"
          "{\\listlevel\\levelnfc23{\\leveltext\\'01o;}{\\levelnumbers;}\\fi-360\\li1440}\\listid7}"
          "{\\list\\listtemplateid2{\\listlevel\\levelnfc4{\\leveltext\\'02\\'00);}"
          "{\\levelnumbers\\'01;}\\fi-360\\li720}\\listid8}}"
          "{\\*\\listoverridetable{\\listoverride\\listid7\\listoverridecount0\\ls1}"
          "{\\listoverride\\listid8\\listoverridecount0\\ls2}}"
          "\\pard{\\listtext\\f1\\'b7\\tab}\\ls1\\ilvl0\\fi-360\\li720 one\\par"
          "\\pard{\\listtext o\\tab}\\ls1\\ilvl1\\fi-360\\li1440 nested\\par"
          "\\pard{\\listtext\\f1\\'b7\\tab}\\ls1\\ilvl0\\fi-360\\li720 two\\par"
          "\\pard{\\listtext a)\\tab}\\ls2\\fi-360\\li720 alpha\\par"
          "\\pard{\\listtext b)\\tab}\\ls2\\fi-360\\li720 beta\\par"
          "\\pard after\\par}";
    // \ls picks a list through the override table (\ls1 to \listid7, \ls2 to \listid8), and \ilvl
    // picks the level within it. The test expects levelnfc23 levels as bullets, the "o" level as a
    // circle, and levelnfc4 as lower-case letters with ")" as the suffix.
    QTextDocument doc;
    QVERIFY(readRtf(rtf, doc));
    // The \listtext markers do not reach the text.
    QCOMPARE(doc.toPlainText(), QString("one\nnested\ntwo\nalpha\nbeta\nafter"));

    QTextList* one = blockOf(doc, "one").textList();
    QVERIFY(one);
    QCOMPARE(one->format().style(), QTextListFormat::ListDisc);
    QCOMPARE(one->format().indent(), 1);
    // "two" returns to the list of "one" after the nested item.
    QCOMPARE(blockOf(doc, "two").textList(), one);
    QCOMPARE(blockOf(doc, "one").blockFormat().leftMargin(), 0.0); // the list indents
    QTextList* nested = blockOf(doc, "nested").textList();
    QVERIFY(nested && nested != one);
    QCOMPARE(nested->format().style(), QTextListFormat::ListCircle);
    // Level \ilvl1 gives indent 2.
    QCOMPARE(nested->format().indent(), 2);
    QTextList* alpha = blockOf(doc, "alpha").textList();
    QVERIFY(alpha);
    QCOMPARE(alpha->format().style(), QTextListFormat::ListLowerAlpha);
    QCOMPARE(alpha->format().numberSuffix(), QString(")"));
    QCOMPARE(blockOf(doc, "beta").textList(), alpha);
    QCOMPARE(alpha->itemText(blockOf(doc, "beta")), QString("b)"));
    // \pard without \ls ends the list.
    QVERIFY(!blockOf(doc, "after").textList());
}

void TestRtfReader::legacyLists()
{
    // The shape WordPad-style RichEdit writers use: \pn groups, marker text in \pntext.
    const QByteArray rtf
        = "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}{\\f1\\fcharset2 Symbol;}}"
          "\\pard{\\pntext\\f1\\'B7\\tab}{\\*\\pn\\pnlvlblt\\pnf1\\pnindent0{\\pntxtb\\'B7}}"
          "\\fi-360\\li720 dot one\\par{\\pntext\\f1\\'B7\\tab}dot two\\par"
          "\\pard between\\par"
          "\\pard{\\pntext\\f0 1.\\tab}{\\*\\pn\\pnlvlbody\\pnf0\\pnindent0\\pnstart1\\pndec"
          "{\\pntxta.}}\\fi-360\\li720 num one\\par{\\pntext\\f0 2.\\tab}num two\\par"
          "\\pard{\\pntext\\f0 I.\\tab}{\\*\\pn\\pnlvlbody\\pnucrm{\\pntxta.}}roman\\par}";
    // \pnlvlblt gives a bullet list, while \pnlvlbody gives a decimal list with \pndec and an
    // upper-case roman list with \pnucrm. The \pntext markers are skipped.
    QTextDocument doc;
    QVERIFY(readRtf(rtf, doc));
    QCOMPARE(doc.toPlainText(), QString("dot one\ndot two\nbetween\nnum one\nnum two\nroman"));
    QTextList* dots = blockOf(doc, "dot one").textList();
    QVERIFY(dots);
    QCOMPARE(dots->format().style(), QTextListFormat::ListDisc);
    // "dot two" has no \pard or \pn of its own, so the paragraph properties of "dot one", its list
    // included, carry over.
    QCOMPARE(blockOf(doc, "dot two").textList(), dots);
    QVERIFY(!blockOf(doc, "between").textList());
    QTextList* numbers = blockOf(doc, "num one").textList();
    QVERIFY(numbers);
    QCOMPARE(numbers->format().style(), QTextListFormat::ListDecimal);
    QCOMPARE(numbers->itemText(blockOf(doc, "num two")), QString("2."));
    QCOMPARE(blockOf(doc, "roman").textList()->format().style(), QTextListFormat::ListUpperRoman);
}

void TestRtfReader::longListsKeepTheirMarkers()
{
    // Long lists with ordinary paragraphs between their items: numbers run on through the
    // whole list, bullets look the same however the list is held.
    QByteArray body = "{\\*\\listtable{\\list{\\listlevel\\levelnfc23{\\leveltext\\'01-;}}"
                      "\\listid1}{\\list{\\listlevel\\levelnfc0{\\leveltext\\'02\\'00.;}}"
                      "\\listid2}}{\\*\\listoverridetable{\\listoverride\\listid1\\ls1}"
                      "{\\listoverride\\listid2\\ls2}}";
    // 700 rounds give 2100 paragraphs: a bullet item, a numbered item and a plain paragraph each
    // time, so both lists are interrupted 700 times.
    constexpr int kItems = 700;
    for (int i = 0; i < kItems; ++i) {
        body += "\\pard\\ls1 b" + QByteArray::number(i) + "\\par\\pard\\ls2 n"
            + QByteArray::number(i) + "\\par\\pard x\\par";
    }
    QTextDocument doc;
    QVERIFY(readRtf(rtfFile(body), doc));
    QTextList* numbers = nullptr;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        const QString text = b.text();
        // Each bullet paragraph needs a disc list, not necessarily the same one.
        if (text.startsWith('b')) {
            QVERIFY2(b.textList(), qPrintable(text));
            QCOMPARE(b.textList()->format().style(), QTextListFormat::ListDisc);
        } else if (text.startsWith('n')) {
            // All numbered paragraphs must share the first one's list, and n<i> must show i + 1,
            // so n0 is "1." and n699 is "700.".
            if (!numbers)
                numbers = b.textList();
            QCOMPARE(b.textList(), numbers);
            QCOMPARE(numbers->itemText(b), QString::number(text.mid(1).toInt() + 1) + '.');
        } else {
            QVERIFY(!b.textList());
        }
    }
    QVERIFY(numbers);
    // Only the numbered items belong to that list, so it holds exactly kItems entries.
    QCOMPARE(numbers->count(), kItems);
}

void TestRtfReader::hyperlink()
{
    QTextDocument doc;
    // The quoted URL keeps its space. The field result becomes an anchor, and the anchor ends with
    // the field.
    QVERIFY(readRtf("{\\rtf1 see {\\field{\\*\\fldinst HYPERLINK \"https://example.org/a b\"}"
                    "{\\fldrslt the page}} now}",
        doc));
    QCOMPARE(doc.toPlainText(), QString("see the page now"));
    QVERIFY(formatOf(doc, "the page").isAnchor());
    QCOMPARE(formatOf(doc, "the page").anchorHref(), QString("https://example.org/a b"));
    QVERIFY(!formatOf(doc, "now").isAnchor());
}

void TestRtfReader::richTextFile()
{
    QTemporaryDir dir;
    const QString rtfPath = dir.filePath("a.rtf"), plainPath = dir.filePath("b.rtf");
    // The second file starts with text rather than {\rtf, and \xF8 on its own is not valid UTF-8.
    QVERIFY(TextFile::writeBytes(rtfPath, "{\\rtf1 {\\b fed}}"));
    QVERIFY(TextFile::writeBytes(plainPath,
        "R\xF8"
        "d {\\b ikke rtf}"));

    QTextDocument doc;
    const Result<RichTextRead> rich = readRichTextFile(rtfPath, doc);
    // Result converts to true on success, and wasRtf tells which reader was used.
    QVERIFY(rich && rich->wasRtf);
    QCOMPARE(doc.toPlainText(), QString("fed"));

    const Result<RichTextRead> plain = readRichTextFile(plainPath, doc);
    QVERIFY(plain && !plain->wasRtf);
    QCOMPARE(plain->encoding, TextEncoding::Ansi);
    // The braces and backslash of a file that is not RTF stay as literal text.
    QCOMPARE(doc.toPlainText(), QString::fromUtf8("Rød {\\b ikke rtf}"));

    doc.setPlainText("gammel");
    // A missing file fails and leaves the document unchanged.
    QVERIFY(!readRichTextFile(dir.filePath("mangler.rtf"), doc));
    QCOMPARE(doc.toPlainText(), QString("gammel"));

    QVERIFY(writeRichTextFile(dir.filePath("c.rtf"), doc));
    // Writing fails when the folder does not exist.
    QVERIFY(!writeRichTextFile(dir.filePath("no/such/folder/c.rtf"), doc));
}

QTEST_MAIN(TestRtfReader)
#include "tst_rtfreader.moc"
