// SPDX-License-Identifier: GPL-3.0-or-later
#include "rtfdocumentbuilder.h"

#include <algorithm>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextList>

namespace {

constexpr int kBulletListPart = 64;
constexpr qsizetype kKeptFormats = 4096; // formats kept for reuse, a bound for odd files

// Twips to the document's pixels at 96 dots per inch; the writer does the reverse.
qreal pixels(int twips)
{
    return twips / 15.0;
}

QTextListFormat::Style numberStyle(int format)
{
    switch (format) {
    case 1:
        return QTextListFormat::ListUpperRoman;
    case 2:
        return QTextListFormat::ListLowerRoman;
    case 3:
        return QTextListFormat::ListUpperAlpha;
    case 4:
        return QTextListFormat::ListLowerAlpha;
    default:
        return QTextListFormat::ListDecimal;
    }
}

QTextListFormat::Style bulletStyle(QStringView text)
{
    if (text.isEmpty())
        return QTextListFormat::ListDisc;
    char16_t c = text.at(0).unicode();
    if (c >= 0xF000 && c <= 0xF0FF)
        c -= 0xF000; // a symbol font's private-use character: look at its byte
    switch (c) {
    case u'o':
    case 0x25E6:
    case 0x25CB:
        return QTextListFormat::ListCircle;
    case 0xA7: // a square in Wingdings
    case 0x25AA:
    case 0x25A0:
    case 0x25FE:
        return QTextListFormat::ListSquare;
    default:
        return QTextListFormat::ListDisc;
    }
}

// The text before the first and after the last number place of a level text.
void numberAffixes(const QString& text, QTextListFormat& format)
{
    qsizetype first = -1, last = -1;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i).unicode() < 9) {
            if (first < 0)
                first = i;
            last = i;
        }
    }
    if (first < 0)
        return;
    format.setNumberPrefix(text.left(first));
    format.setNumberSuffix(text.mid(last + 1));
}

} // namespace

RtfDocumentBuilder::RtfDocumentBuilder(QTextDocument& document)
    : m_document(document)
    , m_cursor(&document)
{
    // Inside an edit block the cursor does not lay out the paragraph after every insert,
    // which would make a long paragraph of many runs quadratic.
    m_cursor.beginEditBlock();
}

RtfDocumentBuilder::~RtfDocumentBuilder()
{
    m_cursor.endEditBlock();
}

void RtfDocumentBuilder::startBlockIfPending(const RtfParaState& para)
{
    if (!m_pendingBlock)
        return;
    // The layout a paragraph has at its first text is mostly the one it ends with, which
    // then needs no change at its end. The new block's own character format is that of
    // the text before it.
    const QTextBlockFormat& layout = layoutFormat(para);
    m_cursor.insertBlock(layout, m_haveFormat ? m_lastFormat : m_cursor.charFormat());
    m_blockStartFormat = layout;
    m_pendingBlock = false;
    m_blockHasText = false;
}

void RtfDocumentBuilder::text(
    const QString& text, const RtfCharState& format, const RtfParaState& para)
{
    startBlockIfPending(para);
    m_cursor.insertText(text, charFormat(format));
    m_blockHasText = true;
}

void RtfDocumentBuilder::paragraph(const RtfParaState& format)
{
    startBlockIfPending(format);
    applyBlock(format);
    m_pendingBlock = true;
}

void RtfDocumentBuilder::finish(const RtfParaState& format)
{
    if (!m_pendingBlock && m_blockHasText)
        applyBlock(format);
}

const QTextBlockFormat& RtfDocumentBuilder::layoutFormat(const RtfParaState& a)
{
    const bool inList = a.listOverride > 0 || a.legacy.kind != RtfLegacyList::None;
    const int level = !inList ? 0 : a.listOverride > 0 ? a.listLevel : a.legacy.level;
    // Paragraphs mostly repeat the layout of the one before; building a format costs more
    // than comparing the states it comes from.
    if (!m_haveLayout || !a.sameLayout(m_layoutState) || inList != m_layoutInList
        || level != m_layoutLevel) {
        m_layout = blockFormat(a, inList, level);
        m_layoutState = a;
        m_layoutInList = inList;
        m_layoutLevel = level;
        m_haveLayout = true;
    }
    return m_layout;
}

void RtfDocumentBuilder::applyBlock(const RtfParaState& a)
{
    const QTextBlockFormat& layout = layoutFormat(a);
    if (layout != m_blockStartFormat)
        m_cursor.setBlockFormat(layout);
    m_blockStartFormat = layout;
    applyList(a);
}

QTextBlockFormat RtfDocumentBuilder::blockFormat(const RtfParaState& a, bool inList, int level)
{
    QTextBlockFormat f;
    switch (a.align) {
    case RtfParaState::Left:
        f.setAlignment(Qt::AlignLeft);
        break;
    case RtfParaState::Centre:
        f.setAlignment(Qt::AlignHCenter);
        break;
    case RtfParaState::Right:
        f.setAlignment(Qt::AlignRight);
        break;
    case RtfParaState::Justify:
        f.setAlignment(Qt::AlignJustify);
        break;
    }
    if (inList) {
        // The list draws the marker in its own indent; only extra indent is the block's.
        f.setLeftMargin(pixels(std::max(0, a.leftIndent - 720 * (level + 1))));
    } else {
        f.setLeftMargin(pixels(std::max(0, a.leftIndent)));
        f.setTextIndent(pixels(a.firstIndent));
    }
    f.setRightMargin(pixels(std::max(0, a.rightIndent)));
    f.setTopMargin(pixels(a.spaceBefore));
    f.setBottomMargin(pixels(a.spaceAfter));
    return f;
}

void RtfDocumentBuilder::applyList(const RtfParaState& a)
{
    QTextListFormat lf;
    qint64 key = 0;
    int level = 0;
    if (a.listOverride > 0 && m_tables) {
        level = a.listLevel;
        const int id = m_tables->overrides.value(a.listOverride, -1);
        const auto def = m_tables->lists.constFind(id);
        const RtfListLevel lv
            = def != m_tables->lists.constEnd() ? def->levels[size_t(level)] : RtfListLevel {};
        if (lv.format == 255)
            return; // a list level without a marker
        if (lv.format == 23) {
            lf.setStyle(bulletStyle(lv.text));
        } else {
            lf.setStyle(numberStyle(lv.format));
            numberAffixes(lv.text, lf);
        }
        key = (qint64(a.listOverride) << 8) | level;
        m_lastWasLegacy = false;
    } else if (a.legacy.kind != RtfLegacyList::None) {
        level = a.legacy.level;
        lf.setStyle(a.legacy.kind == RtfLegacyList::Bullet ? QTextListFormat::ListDisc
                                                           : numberStyle(a.legacy.format));
        key = -((qint64(a.legacy.kind) << 16) | (qint64(a.legacy.format) << 8) | level) - 1;
        m_lastWasLegacy = true;
    } else {
        // Legacy lists have no identity; a paragraph outside them ends them.
        if (m_lastWasLegacy) {
            for (auto it = m_lists.begin(); it != m_lists.end();)
                it = it.key() < 0 ? m_lists.erase(it) : std::next(it);
        }
        m_lastWasLegacy = false;
        return;
    }
    // A new item at this level restarts the numbering of the levels below it.
    for (int deeper = level + 1; deeper < 9; ++deeper)
        m_lists.remove(key + (key > 0 ? 1 : -1) * (deeper - level));
    lf.setIndent(level + 1);
    QTextList*& list = m_lists[key];
    // Every item added to a list makes the document look at all the list's items again.
    // A bullet list shows the same split in parts, so a long one is; numbers stay whole.
    const bool bullets = lf.style() == QTextListFormat::ListDisc
        || lf.style() == QTextListFormat::ListCircle || lf.style() == QTextListFormat::ListSquare;
    if (!list || list->format().style() != lf.style()
        || (bullets && list->count() >= kBulletListPart))
        list = m_cursor.createList(lf);
    else
        list->add(m_cursor.block());
}

QColor RtfDocumentBuilder::color(int index) const
{
    if (!m_tables || index <= 0 || index >= m_tables->colors.size())
        return {};
    return m_tables->colors.at(index);
}

QTextCharFormat RtfDocumentBuilder::newCharFormat(const RtfCharState& s)
{
    // A colour or a link is added to a copy of the same format without it: copying one is
    // cheaper than building it, and a document of many colours needs it again and again.
    if (s.foreground != 0 || s.background != 0 || s.link >= 0) {
        RtfCharState plain = s;
        plain.foreground = plain.background = 0;
        plain.link = -1;
        auto base = m_plainFormats.constFind(plain);
        if (base == m_plainFormats.constEnd()) {
            if (m_plainFormats.size() >= kKeptFormats)
                m_plainFormats.clear();
            base = m_plainFormats.insert(plain, newCharFormat(plain));
        }
        QTextCharFormat f = *base;
        if (const QColor fg = color(s.foreground); fg.isValid())
            f.setForeground(fg);
        if (const QColor bg = color(s.background); bg.isValid())
            f.setBackground(bg);
        if (m_tables && s.link >= 0 && s.link < m_tables->links.size()) {
            f.setAnchor(true);
            f.setAnchorHref(m_tables->links.at(s.link));
        }
        return f;
    }
    QTextCharFormat f;
    if (m_tables) {
        const int id = s.font < 0 ? m_tables->defaultFont : s.font;
        const auto font = m_tables->fonts.constFind(id);
        if (font != m_tables->fonts.constEnd() && !font->name.isEmpty())
            f.setFontFamilies({ font->name });
    }
    f.setFontPointSize(s.halfPoints / 2.0);
    f.setFontWeight(s.bold ? QFont::Bold : QFont::Normal);
    f.setFontItalic(s.italic);
    f.setFontUnderline(s.underline);
    f.setFontStrikeOut(s.strike);
    if (s.vertical != 0)
        f.setVerticalAlignment(
            s.vertical > 0 ? QTextCharFormat::AlignSuperScript : QTextCharFormat::AlignSubScript);
    return f;
}

const QTextCharFormat& RtfDocumentBuilder::charFormat(const RtfCharState& s)
{
    if (m_haveFormat && s == m_lastState)
        return m_lastFormat;
    // Runs switch among a few formats again and again; building one costs more than
    // inserting its text.
    if (const auto known = m_formats.constFind(s); known != m_formats.constEnd()) {
        m_lastState = s;
        m_lastFormat = *known;
        return m_lastFormat;
    }
    if (m_formats.size() >= kKeptFormats) {
        m_formats.clear();
        m_formats.reserve(kKeptFormats);
    }
    QTextCharFormat f = newCharFormat(s);
    m_lastState = s;
    m_lastFormat = f;
    m_haveFormat = true;
    m_formats.insert(s, f);
    return m_lastFormat;
}
