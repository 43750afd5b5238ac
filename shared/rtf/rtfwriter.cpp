// SPDX-License-Identifier: GPL-3.0-or-later
#include "rtf.h"
#include "shared/cp1252.h"

#include <algorithm>
#include <cmath>
#include <QHash>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextList>

namespace {

// A character format reduced to what RTF carries, with fonts and colours as table indexes.
struct RunFormat {
    // Index into m_fonts and into the written \fonttbl.
    int font = 0;
    // Size in half points, as \fs takes it; 24 is 12 pt.
    int halfPoints = 24;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strike = false;
    // Colour table index; 0 means no colour set, and then no \cf or \highlight is written.
    int foreground = 0;
    int background = 0;
    // 1 is superscript, -1 is subscript, and 0 is neither.
    int vertical = 0;
    // writeRunFormat compares with this to skip a run whose format matches the previous run in the
    // paragraph.
    bool operator==(const RunFormat&) const = default;
};

// Multiplies by 15, so 48 px becomes 720 twips. The clamp keeps the result within ±900000, well
// inside int.
int twips(qreal pixels)
{
    return int(std::lround(std::clamp(pixels, -60000.0, 60000.0) * 15.0));
}

bool isSymbolFont(const QString& family)
{
    return family.compare(u"Symbol", Qt::CaseInsensitive) == 0;
}

bool isBullet(QTextListFormat::Style style)
{
    return style == QTextListFormat::ListDisc || style == QTextListFormat::ListCircle
        || style == QTextListFormat::ListSquare;
}

// The values are written as \levelnfc. For non-bullet styles they also index the numbering array
// in writeListParagraph, in the order decimal, upper Roman, lower Roman, upper letter, lower
// letter. writeListLevel treats 23 as the bullet case.
int levelFormat(QTextListFormat::Style style)
{
    switch (style) {
    case QTextListFormat::ListUpperRoman:
        return 1;
    case QTextListFormat::ListLowerRoman:
        return 2;
    case QTextListFormat::ListUpperAlpha:
        return 3;
    case QTextListFormat::ListLowerAlpha:
        return 4;
    case QTextListFormat::ListDecimal:
        return 0;
    default:
        return 23;
    }
}

// Disc and every other style fall back to U+2022.
QString bulletText(QTextListFormat::Style style)
{
    switch (style) {
    case QTextListFormat::ListCircle:
        return QStringLiteral("\u25E6");
    case QTextListFormat::ListSquare:
        return QStringLiteral("\u25AA");
    default:
        return QStringLiteral("\u2022");
    }
}

// Single use: run() writes the body first and fills the font, colour and list tables as it meets
// them, and only then writes the header, because the tables are complete only at that point.
class Writer {
public:
    explicit Writer(const QTextDocument& document)
        : m_document(document)
        , m_defaultFont(document.defaultFont())
    { }

    QByteArray run()
    {
        // Registering the default family first gives it index 0, which the header's \deff0 names.
        fontIndex(m_defaultFont.family()); // \deff0
        for (QTextBlock b = m_document.begin(); b.isValid(); b = b.next())
            writeBlock(b);
        QByteArray head = header();
        head += m_out;
        // Closes the "{\rtf1" group that header() opens.
        head += "}\r\n";
        return head;
    }

private:
    // Sets m_needSpace so that a following letter or digit is split off from the word: word("b")
    // and then "old" gives "\b old", not "\bold".
    void word(const char* w)
    {
        m_out += '\\';
        m_out += w;
        m_needSpace = true;
    }
    // The number follows the name with no space: word("fs", 24) gives "\fs24".
    void word(const char* w, int n)
    {
        word(w);
        m_out += QByteArray::number(n);
    }
    // Used for braces and control symbols, which end any preceding control word on their own, so
    // no space is owed after them.
    void raw(const char* s)
    {
        m_out += s;
        m_needSpace = false;
    }
    // Writes the delimiting space only when a control word came just before.
    void literal(char c)
    {
        if (m_needSpace)
            m_out += ' ';
        m_needSpace = false;
        m_out += c;
    }

    // In a symbol font, readers map bytes through the font's own table; writing every
    // character as \uN keeps ours.
    void writeText(QStringView text, bool allUnicode = false)
    {
        for (QChar ch : text) {
            const char16_t c = ch.unicode();
            // Even in a symbol font, control characters, line separators and object characters
            // still go through the switch below.
            if (allUnicode && c >= 0x20 && c != 0x2028 && c != 0xFFFC) {
                writeUnicode(c);
                continue;
            }
            switch (c) {
            case u'\\':
                raw("\\\\");
                break;
            case u'{':
                raw("\\{");
                break;
            case u'}':
                raw("\\}");
                break;
            case u'\t':
                word("tab");
                break;
            case 0x2028:
                word("line");
                break;
            case 0x00A0:
                raw("\\~");
                break;
            case 0x00AD:
                raw("\\-");
                break;
            case 0x2011:
                raw("\\_");
                break;
            case 0xFFFC:
                break; // pictures are not written
            default:
                // Control characters below 0x20 other than tab fall through both branches and are
                // dropped.
                if (c >= 0x20 && c < 0x80)
                    literal(char(c));
                else if (c >= 0x80)
                    writeUnicode(c);
            }
        }
    }

    // \uN with a Windows-1252 fallback for readers that do not know Unicode.
    void writeUnicode(char16_t c)
    {
        word("u", c > 0x7FFF ? int(c) - 0x10000 : int(c));
        const QChar qc(c);
        if (Cp1252::canEncode(QStringView(&qc, 1))) {
            const auto byte = static_cast<unsigned char>(Cp1252::encode(QStringView(&qc, 1)).at(0));
            static const char hex[] = "0123456789abcdef";
            m_out += "\\'";
            m_out += hex[byte >> 4];
            m_out += hex[byte & 15];
        } else {
            m_out += '?';
        }
        // The fallback ends the control word, so a following letter needs no space.
        m_needSpace = false;
    }

    // First sight of a family appends it, and its index never changes afterwards, so earlier \f
    // numbers stay valid.
    int fontIndex(const QString& family)
    {
        const auto it = m_fontIndex.constFind(family);
        if (it != m_fontIndex.constEnd())
            return *it;
        m_fonts.append(family);
        m_fontIndex.insert(family, int(m_fonts.size() - 1));
        return int(m_fonts.size() - 1);
    }

    // Index 0 is reserved for no brush or an invalid colour. rgb() carries no alpha, so colours
    // that differ only in alpha share an entry.
    int colorIndex(const QBrush& brush)
    {
        if (brush.style() == Qt::NoBrush || !brush.color().isValid())
            return 0;
        const QRgb rgb = brush.color().rgb();
        const auto it = m_colorIndex.constFind(rgb);
        if (it != m_colorIndex.constEnd())
            return *it;
        m_colors.append(rgb);
        const int index = int(m_colors.size()); // index 0 is the automatic colour
        m_colorIndex.insert(rgb, index);
        return index;
    }

    // Linear search by pointer; the \ls number written is this index plus 1.
    int listIndex(QTextList* list)
    {
        const qsizetype i = m_lists.indexOf(list);
        if (i >= 0)
            return int(i);
        m_lists.append(list);
        return int(m_lists.size() - 1);
    }

    // Every property the format lacks falls back to the document's default font.
    RunFormat resolve(const QTextCharFormat& f)
    {
        RunFormat r;
        QString family;
        if (f.hasProperty(QTextFormat::FontFamilies)) {
            const QStringList families = f.fontFamilies().toStringList();
            if (!families.isEmpty())
                family = families.first();
        }
        if (family.isEmpty() && f.hasProperty(QTextFormat::FontFamily))
            family = f.property(QTextFormat::FontFamily).toString();
        r.font = fontIndex(family.isEmpty() ? m_defaultFont.family() : family);
        // A font set in pixels is converted at 0.75 points per pixel, so 16 px is 12 pt.
        qreal points = m_defaultFont.pointSizeF() > 0 ? m_defaultFont.pointSizeF()
                                                      : m_defaultFont.pixelSize() * 0.75;
        if (f.hasProperty(QTextFormat::FontPointSize))
            points = f.fontPointSize();
        else if (f.hasProperty(QTextFormat::FontPixelSize))
            points = f.intProperty(QTextFormat::FontPixelSize) * 0.75;
        // Example: 10.5 pt becomes 21 half points. The range 2–3276 keeps \fs at 1 to 1638 points.
        r.halfPoints = std::clamp(int(std::lround(points * 2)), 2, 3276);
        r.bold = f.hasProperty(QTextFormat::FontWeight) ? f.fontWeight() >= QFont::DemiBold
                                                        : m_defaultFont.bold();
        r.italic = f.hasProperty(QTextFormat::FontItalic) ? f.fontItalic() : m_defaultFont.italic();
        // An explicit underline style alone also counts as underline being set.
        r.underline = f.hasProperty(QTextFormat::FontUnderline)
                || f.hasProperty(QTextFormat::TextUnderlineStyle)
            ? f.fontUnderline()
            : m_defaultFont.underline();
        r.strike = f.hasProperty(QTextFormat::FontStrikeOut) ? f.fontStrikeOut()
                                                             : m_defaultFont.strikeOut();
        if (f.hasProperty(QTextFormat::ForegroundBrush))
            r.foreground = colorIndex(f.foreground());
        if (f.hasProperty(QTextFormat::BackgroundBrush))
            r.background = colorIndex(f.background());
        if (f.verticalAlignment() == QTextCharFormat::AlignSuperScript)
            r.vertical = 1;
        else if (f.verticalAlignment() == QTextCharFormat::AlignSubScript)
            r.vertical = -1;
        return r;
    }

    // \plain resets every character property, so each change writes the full set again instead of
    // a difference from the previous run.
    void writeRunFormat(const RunFormat& r)
    {
        if (m_haveRun && r == m_run)
            return;
        word("plain");
        word("f", r.font);
        word("fs", r.halfPoints);
        if (r.bold)
            word("b");
        if (r.italic)
            word("i");
        if (r.underline)
            word("ul");
        if (r.strike)
            word("strike");
        if (r.foreground)
            word("cf", r.foreground);
        if (r.background)
            word("highlight", r.background);
        if (r.vertical)
            word(r.vertical > 0 ? "super" : "sub");
        m_run = r;
        m_haveRun = true;
    }

    void writeParagraphFormat(const QTextBlock& block)
    {
        const QTextBlockFormat f = block.blockFormat();
        // \pard resets paragraph properties, so the previous paragraph's indents and alignment do
        // not carry over.
        word("pard");
        const Qt::Alignment a = visualAlignment(f.alignment());
        if (a & Qt::AlignHCenter)
            word("qc");
        else if (a & Qt::AlignRight)
            word("qr");
        else if (a & Qt::AlignJustify)
            word("qj");
        else
            word("ql");
        QTextList* list = block.textList();
        int left = twips(f.leftMargin());
        int first = twips(f.textIndent());
        int level = 0;
        // List paragraphs ignore the block's own left margin step and indent: a list indent of 2
        // gives level 1, \li1440 and \fi-360, matching writeListLevel.
        if (list) {
            level = std::clamp(list->format().indent() - 1, 0, 8);
            left += 720 * (level + 1);
            first = -360;
        }
        if (left)
            word("li", left);
        if (const int right = twips(f.rightMargin()))
            word("ri", right);
        if (first)
            word("fi", first);
        if (const int before = twips(f.topMargin()))
            word("sb", before);
        if (const int after = twips(f.bottomMargin()))
            word("sa", after);
        if (list)
            writeListParagraph(block, list, level);
    }

    static Qt::Alignment visualAlignment(Qt::Alignment a)
    {
        // Leading and trailing are left and right in the left-to-right text we write.
        if (a & Qt::AlignTrailing && !(a & Qt::AlignAbsolute))
            return Qt::AlignRight;
        return a;
    }

    // The legacy form comes first: LibreOffice lets a later \pn override \ls, and older
    // RichEdit readers know only \pn. List readers skip the marker text in \listtext.
    void writeListParagraph(const QTextBlock& block, QTextList* list, int level)
    {
        const QTextListFormat::Style style = list->format().style();
        raw("{\\*");
        word("pn");
        // The bullet marker uses the Symbol font, which puts that font in the table; the header
        // then marks it \ftech with \fcharset2.
        if (isBullet(style)) {
            word("pnlvlblt");
            word("pnf", fontIndex(QStringLiteral("Symbol")));
            word("pnindent", 0);
            raw("{\\pntxtb\\'b7}}");
        } else {
            static const char* const numbering[]
                = { "pndec", "pnucrm", "pnlcrm", "pnucltr", "pnlcltr" };
            word("pnlvlbody");
            word("pnindent", 0);
            word("pnstart", 1);
            // Example: ListUpperRoman gives 1 and so "pnucrm".
            word(numbering[levelFormat(style)]);
            raw("{\\pntxta .}}");
        }
        // The marker, followed by a tab, sits inside \listtext, and \ls is 1-based to match the
        // override table.
        raw("{");
        word("listtext");
        word("pard");
        word("plain");
        writeText(isBullet(style) ? bulletText(style) : list->itemText(block));
        word("tab");
        raw("}");
        word("ls", listIndex(list) + 1);
        word("ilvl", level);
    }

    void writeBlock(const QTextBlock& block)
    {
        writeParagraphFormat(block);
        // Each paragraph starts with a full character format.
        m_haveRun = false;
        bool wroteText = false;
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.isValid())
                continue;
            const QTextCharFormat f = fragment.charFormat();
            const QString href = f.isAnchor() ? f.anchorHref() : QString();
            if (!href.isEmpty()) {
                // A link becomes {\field{\*\fldinst HYPERLINK "href"}{\fldrslt text}}. The run is
                // rewritten inside the field result, because the field's groups reset what the
                // reader has in force.
                raw("{");
                word("field");
                raw("{\\*");
                word("fldinst");
                // The space ends \fldinst before the instruction text.
                literal(' ');
                writeText(QStringLiteral("HYPERLINK \"%1\"").arg(href));
                raw("}{");
                word("fldrslt");
                m_haveRun = false;
            }
            const RunFormat run = resolve(f);
            writeRunFormat(run);
            writeText(fragment.text(), isSymbolFont(m_fonts.at(run.font)));
            wroteText = true;
            if (!href.isEmpty()) {
                raw("}}");
                // Closing the field group restores the formatting from before it, so the next run
                // must be written out in full again.
                m_haveRun = false;
            }
        }
        if (!wroteText)
            writeRunFormat(resolve(block.charFormat())); // an empty line keeps its height
        word("par");
        // Readers ignore raw CR and LF, so the line break only makes the output easier to read.
        raw("\r\n");
    }

    QByteArray header()
    {
        QByteArray body;
        // Swapping out the body lets the same word and raw helpers write the header into an empty
        // m_out. The two swaps at the end hand the body back to m_out and return the header.
        body.swap(m_out);
        raw("{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1\\deflang1030\r\n{");
        word("fonttbl");
        for (qsizetype i = 0; i < m_fonts.size(); ++i) {
            raw("{");
            word("f", int(i));
            const bool symbol = isSymbolFont(m_fonts.at(i));
            word(symbol ? "ftech" : "fnil");
            word("fcharset", symbol ? 2 : 0);
            writeText(m_fonts.at(i));
            raw(";}");
        }
        raw("}\r\n{");
        word("colortbl");
        // The empty first entry is colour 0, the automatic colour, which is why colorIndex starts
        // at 1.
        raw(";");
        for (QRgb c : std::as_const(m_colors)) {
            word("red", qRed(c));
            word("green", qGreen(c));
            word("blue", qBlue(c));
            raw(";");
        }
        raw("}\r\n");
        writeListTables();
        raw("{\\*\\generator Ravnpen;}\\viewkind4\r\n");
        QByteArray head;
        head.swap(m_out);
        m_out.swap(body);
        return head;
    }

    void writeListTables()
    {
        // With no lists in the document, neither table is written.
        if (m_lists.isEmpty())
            return;
        raw("{\\*\\listtable\r\n");
        for (qsizetype i = 0; i < m_lists.size(); ++i) {
            const QTextListFormat f = m_lists.at(i)->format();
            raw("{");
            word("list");
            // Each QTextList gets one \list whose nine levels all share its style. The list id and
            // the \ls number are both its index plus 1.
            word("listtemplateid", int(i + 1));
            for (int level = 0; level < 9; ++level)
                writeListLevel(f, level);
            raw("{\\listname ;}");
            word("listid", int(i + 1));
            raw("}\r\n");
        }
        raw("}\r\n{\\*\\listoverridetable");
        for (qsizetype i = 0; i < m_lists.size(); ++i) {
            raw("{");
            word("listoverride");
            word("listid", int(i + 1));
            word("listoverridecount", 0);
            word("ls", int(i + 1));
            raw("}");
        }
        raw("}\r\n");
    }

    // \leveltext starts with a length byte and holds the placeholder \'0N for level N.
    // \levelnumbers gives the 1-based position of that placeholder.
    void writeListLevel(const QTextListFormat& f, int level)
    {
        const int nfc = levelFormat(f.style());
        raw("{");
        word("listlevel");
        word("levelnfc", nfc);
        word("levelnfcn", nfc);
        word("leveljc", 0);
        word("levelfollow", 0);
        word("levelstartat", 1);
        raw("{");
        word("leveltext");
        static const char hex[] = "0123456789abcdef";
        if (nfc == 23) {
            raw("\\'01");
            writeText(bulletText(f.style()));
            raw(";}{\\levelnumbers;}");
        } else {
            const QString prefix = f.numberPrefix().left(8);
            // Without a suffix of its own a Qt list shows "1.", so that is what we write.
            const QString suffix = f.hasProperty(QTextFormat::ListNumberSuffix)
                ? f.numberSuffix().left(8)
                : QStringLiteral(".");
            // Example: prefix "(" and suffix ")" give length 3, the text \'03(\'0N) and
            // \levelnumbers \'02. Prefix and suffix are capped at 8 characters, so the length
            // never exceeds 17 and fits in two hex digits.
            const qsizetype length = prefix.size() + 1 + suffix.size();
            m_out += "\\'";
            m_out += hex[(length >> 4) & 15];
            m_out += hex[length & 15];
            m_needSpace = false;
            writeText(prefix);
            m_out += "\\'0";
            // level is 0 to 8, so hex[level] is always a single digit.
            m_out += hex[level];
            m_needSpace = false;
            writeText(suffix);
            raw(";}{\\levelnumbers\\'");
            m_out += hex[((prefix.size() + 1) >> 4) & 15];
            m_out += hex[(prefix.size() + 1) & 15];
            raw(";}");
        }
        // These indents are the same ones writeParagraphFormat writes for list paragraphs.
        word("fi", -360);
        word("li", 720 * (level + 1));
        raw("}\r\n");
    }

    // A reference: the document must outlive the Writer.
    const QTextDocument& m_document;
    const QFont m_defaultFont;
    QByteArray m_out;
    bool m_needSpace = false;
    QStringList m_fonts;
    QHash<QString, int> m_fontIndex;
    QList<QRgb> m_colors;
    QHash<QRgb, int> m_colorIndex;
    QList<QTextList*> m_lists;
    // The last character format written; it counts only while m_haveRun is true.
    RunFormat m_run;
    bool m_haveRun = false;
};

} // namespace

// A new Writer for each call, so no tables are carried from one document to the next.
QByteArray writeRtf(const QTextDocument& document)
{
    return Writer(document).run();
}
