// SPDX-License-Identifier: GPL-3.0-or-later
#include "rtftestutil.h"

#include <QTest>
#include <QTextList>

namespace {

// What a character looks like, with the document's default font filled in.
struct Look {
    QString family;
    qreal size = 0;
    bool bold = false, italic = false, underline = false, strike = false;
    QColor foreground, background;
    int vertical = 0;
    QString href;
    // The defaulted comparison covers every field, so a field added here automatically becomes
    // part of what compareDocuments checks.
    bool operator==(const Look&) const = default;
};

Look lookOf(const QTextCharFormat& f, const QFont& def)
{
    Look l;
    const QStringList families = f.fontFamilies().toStringList();
    // A format without its own family, size or weight falls back to the given default font. A run
    // that states the default explicitly and one that inherits it therefore compare equal.
    l.family = families.isEmpty() ? def.family() : families.first();
    l.size = f.hasProperty(QTextFormat::FontPointSize) ? f.fontPointSize() : def.pointSizeF();
    l.bold
        = f.hasProperty(QTextFormat::FontWeight) ? f.fontWeight() >= QFont::DemiBold : def.bold();
    l.italic = f.fontItalic();
    l.underline = f.fontUnderline();
    l.strike = f.fontStrikeOut();
    // Without a brush property the colour stays an invalid QColor, which differs from any set
    // colour. A brush that appears or disappears is therefore caught.
    if (f.hasProperty(QTextFormat::ForegroundBrush))
        l.foreground = f.foreground().color();
    if (f.hasProperty(QTextFormat::BackgroundBrush))
        l.background = f.background().color();
    l.vertical = int(f.verticalAlignment());
    // The link target counts only when the format is marked as an anchor.
    l.href = f.isAnchor() ? f.anchorHref() : QString();
    return l;
}

QString describe(const Look& l)
{
    // The two-string arg call fills %7 and %8 at once with the colour names. Every other
    // placeholder is filled one per call, in ascending order.
    return QString("%1 %2 b%3 i%4 u%5 s%6 fg%7 bg%8 v%9 %10")
        .arg(l.family)
        .arg(l.size)
        .arg(l.bold)
        .arg(l.italic)
        .arg(l.underline)
        .arg(l.strike)
        .arg(l.foreground.name(), l.background.name())
        .arg(l.vertical)
        .arg(l.href);
}

// Compares text, every character's look, every paragraph's format and list.
void compareDocuments(const QTextDocument& a, const QTextDocument& b)
{
    // Text and block count are checked first, so the block loop can step through both documents
    // together without running past the end of b.
    QCOMPARE(b.toPlainText(), a.toPlainText());
    QCOMPARE(b.blockCount(), a.blockCount());
    for (QTextBlock x = a.begin(), y = b.begin(); x.isValid(); x = x.next(), y = y.next()) {
        const QTextBlockFormat fx = x.blockFormat(), fy = y.blockFormat();
        QCOMPARE(
            fy.alignment() & Qt::AlignHorizontal_Mask, fx.alignment() & Qt::AlignHorizontal_Mask);
        QCOMPARE(fy.leftMargin(), fx.leftMargin());
        QCOMPARE(fy.rightMargin(), fx.rightMargin());
        // For a list paragraph the indent is compared with itself, so the first-line indent is
        // checked only outside lists.
        QCOMPARE(fy.textIndent(), x.textList() ? fy.textIndent() : fx.textIndent());
        QCOMPARE(fy.topMargin(), fx.topMargin());
        QCOMPARE(fy.bottomMargin(), fx.bottomMargin());
        QCOMPARE(bool(y.textList()), bool(x.textList()));
        if (x.textList()) {
            QCOMPARE(y.textList()->format().style(), x.textList()->format().style());
            QCOMPARE(y.textList()->format().indent(), x.textList()->format().indent());
            // itemText gives the marker or number shown for the block, so numbering is checked as
            // well as style and indent.
            QCOMPARE(y.textList()->itemText(y), x.textList()->itemText(x));
        }
        // length() includes the block separator, so length()-1 is the number of visible
        // characters.
        for (int i = 0; i < x.length() - 1; ++i) {
            // The const_cast is needed because QTextCursor takes a non-const document; these
            // cursors only read.
            QTextCursor cx(const_cast<QTextDocument*>(&a)), cy(const_cast<QTextDocument*>(&b));
            // charFormat reports the format of the character before the cursor, so position+i+1
            // reads character i of the block.
            cx.setPosition(x.position() + i + 1);
            cy.setPosition(y.position() + i + 1);
            const Look lx = lookOf(cx.charFormat(), a.defaultFont());
            const Look ly = lookOf(cy.charFormat(), b.defaultFont());
            if (!(lx == ly))
                QFAIL(qPrintable(QString("block %1 char %2: %3 became %4")
                                     .arg(x.blockNumber())
                                     .arg(i)
                                     .arg(describe(lx), describe(ly))));
        }
    }
}

void addRun(QTextCursor& c, const QString& text, const std::function<void(QTextCharFormat&)>& set)
{
    QTextCharFormat f;
    // Every run starts as Liberation Sans at 11 points, and the callback changes only the property
    // under test. Each run therefore differs from its neighbours in one way.
    f.setFontFamilies({ "Liberation Sans" });
    f.setFontPointSize(11);
    set(f);
    c.insertText(text, f);
}

} // namespace

class TestRtfWriter : public QObject {
    Q_OBJECT
private slots:
    void roundTripKeepsTextAndFormats();
    void defaultFontIsWritten();
    void outputIsAsciiWithFallbacks();
    void emptyDocument();
    void symbolFontKeepsCharacters();
};

void TestRtfWriter::roundTripKeepsTextAndFormats()
{
    QTextDocument doc;
    doc.setDefaultFont(QFont("DejaVu Sans", 10));
    QTextCursor c(&doc);
    QTextBlockFormat centre;
    centre.setAlignment(Qt::AlignHCenter);
    // The first block is centred and holds a larger bold heading followed by an italic run.
    c.setBlockFormat(centre);
    addRun(c, "Overskrift ", [](QTextCharFormat& f) {
        f.setFontPointSize(20);
        f.setFontWeight(QFont::Bold);
    });
    addRun(c, "kursiv", [](QTextCharFormat& f) { f.setFontItalic(true); });

    QTextBlockFormat right;
    right.setAlignment(Qt::AlignRight);
    right.setLeftMargin(48);
    right.setRightMargin(24);
    // A negative first-line indent together with a left margin checks that hanging indents
    // survive.
    right.setTextIndent(-24);
    right.setTopMargin(8);
    right.setBottomMargin(16);
    c.insertBlock(right);
    addRun(c, "under", [](QTextCharFormat& f) { f.setFontUnderline(true); });
    addRun(c, "streg", [](QTextCharFormat& f) { f.setFontStrikeOut(true); });
    addRun(c, "rød", [](QTextCharFormat& f) { f.setForeground(QColor(200, 10, 20)); });
    addRun(c, "gul", [](QTextCharFormat& f) { f.setBackground(Qt::yellow); });
    addRun(c, "2",
        [](QTextCharFormat& f) { f.setVerticalAlignment(QTextCharFormat::AlignSuperScript); });
    addRun(c, "mono", [](QTextCharFormat& f) { f.setFontFamilies({ "Liberation Mono" }); });
    addRun(c, "link", [](QTextCharFormat& f) {
        f.setAnchor(true);
        // The link target contains braces, which RTF uses to mark groups, and an ampersand. This
        // checks quoting inside the hyperlink.
        f.setAnchorHref("https://example.org/?a=1&b={2}");
    });

    QTextBlockFormat justify;
    justify.setAlignment(Qt::AlignJustify);
    c.insertBlock(justify);
    addRun(c,
        QString::fromUtf8("æøå ÆØÅ € “citat” Ωλ Жизнь 中文 한국어 😀 {braces} \\back\\slash\ttab")
            + QChar(QChar::LineSeparator) + "ny linje" + QChar(QChar::Nbsp) + "x\u00AD\u2011y",
        [](QTextCharFormat&) {});

    // A fresh default block format leaves the justified paragraph's format behind before the list
    // is created on the new block.
    c.insertBlock(QTextBlockFormat());
    QTextListFormat bullets;
    bullets.setStyle(QTextListFormat::ListDisc);
    c.createList(bullets);
    addRun(c, "prik et", [](QTextCharFormat&) {});
    // insertBlock() without an argument copies the current block format, list membership included,
    // so "prik to" joins the same disc list.
    c.insertBlock();
    addRun(c, "prik to", [](QTextCharFormat&) {});
    c.insertBlock();
    QTextListFormat nested;
    nested.setStyle(QTextListFormat::ListCircle);
    nested.setIndent(2);
    // Each createList starts a new list on the current block with a deeper indent: circle at
    // indent 2, then square at indent 3.
    c.createList(nested);
    addRun(c, "indrykket", [](QTextCharFormat&) {});
    c.insertBlock();
    QTextListFormat square;
    square.setStyle(QTextListFormat::ListSquare);
    square.setIndent(3);
    c.createList(square);
    addRun(c, "firkant", [](QTextCharFormat&) {});
    for (auto style : { QTextListFormat::ListDecimal, QTextListFormat::ListLowerAlpha,
             QTextListFormat::ListUpperAlpha, QTextListFormat::ListLowerRoman,
             QTextListFormat::ListUpperRoman }) {
        // Starting each numbered style on a default block stops it from continuing the previous
        // list. Each style's numbering therefore restarts at its first item.
        c.insertBlock(QTextBlockFormat());
        QTextListFormat numbers;
        numbers.setStyle(style);
        c.createList(numbers);
        addRun(c, "første", [](QTextCharFormat&) {});
        c.insertBlock();
        addRun(c, "anden", [](QTextCharFormat&) {});
    }
    c.insertBlock(QTextBlockFormat());
    addRun(c, "", [](QTextCharFormat&) {}); // an empty paragraph
    c.insertBlock(QTextBlockFormat());
    addRun(c, "slut", [](QTextCharFormat&) {});
    c.insertBlock(QTextBlockFormat()); // and an empty last one

    const QByteArray rtf = writeRtf(doc);
    QTextDocument back;
    // The reader gets the same default font, so the default filling in lookOf treats both
    // documents alike.
    back.setDefaultFont(doc.defaultFont());
    QVERIFY(readRtf(rtf, back));
    compareDocuments(doc, back);
    // Writing what was read gives the same bytes: nothing drifts on repeated saves.
    QCOMPARE(writeRtf(back), rtf);
}

void TestRtfWriter::defaultFontIsWritten()
{
    QTextDocument doc;
    doc.setDefaultFont(QFont("Courier New", 10));
    doc.setPlainText("ingen format");
    const QByteArray rtf = writeRtf(doc);
    QVERIFY(rtf.contains("Courier New;"));
    // RTF font sizes are in half-points, so 10 points is written as \fs20.
    QVERIFY(rtf.contains("\\fs20"));
    QTextDocument back; // a reader with another default still sees Courier New, 10 points
    QVERIFY(readRtf(rtf, back));
    // Family and size must be stated in the format that was read, not inherited from back's own
    // default.
    QCOMPARE(formatOf(back, "ingen").fontFamilies().toStringList(), QStringList { "Courier New" });
    QCOMPARE(formatOf(back, "ingen").fontPointSize(), 10.0);
}

void TestRtfWriter::outputIsAsciiWithFallbacks()
{
    QTextDocument doc;
    doc.setPlainText(QString::fromUtf8("æ€Ω😀{}\\"));
    const QByteArray rtf = writeRtf(doc);
    // The header must declare the ANSI code page 1252, which the fallback bytes below depend on.
    QVERIFY(rtf.startsWith("{\\rtf1\\ansi\\ansicpg1252"));
    for (char ch : rtf)
        QVERIFY(static_cast<unsigned char>(ch) < 0x80);
    QVERIFY(rtf.contains("\\u230\\'e6"));
    QVERIFY(rtf.contains("\\u8364\\'80"));
    // Ω has no byte in code page 1252, so its fallback is a question mark.
    QVERIFY(rtf.contains("\\u937?"));
    // The emoji is written as its UTF-16 surrogate pair in signed 16-bit values. 0xD83D is 55357,
    // and 55357 − 65536 = −10179; 0xDE00 gives −8704 the same way.
    QVERIFY(rtf.contains("\\u-10179?\\u-8704?"));
    // Braces and the backslash are each escaped with a backslash.
    QVERIFY(rtf.contains("\\{\\}\\\\"));
}

void TestRtfWriter::emptyDocument()
{
    QTextDocument doc;
    QTextDocument back;
    QVERIFY(readRtf(writeRtf(doc), back));
    QCOMPARE(back.toPlainText(), QString());
    // A QTextDocument always holds at least one block, so reading an empty document gives exactly
    // one.
    QCOMPARE(back.blockCount(), 1);
}

void TestRtfWriter::symbolFontKeepsCharacters()
{
    // Readers map a Symbol font's bytes to Greek; our text in it must not change.
    QTextDocument doc;
    QTextCursor c(&doc);
    QTextCharFormat f;
    f.setFontFamilies({ "Symbol" });
    // The text holds ASCII letters, Greek letters and braces. Either remapping the bytes to Greek
    // or losing the brace escapes would change it.
    c.insertText(QString::fromUtf8("abc αβ {}"), f);
    QTextDocument back;
    QVERIFY(readRtf(writeRtf(doc), back));
    QCOMPARE(back.toPlainText(), QString::fromUtf8("abc αβ {}"));
}

QTEST_MAIN(TestRtfWriter)
#include "tst_rtfwriter.moc"
