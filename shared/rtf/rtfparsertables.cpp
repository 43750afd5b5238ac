// SPDX-License-Identifier: GPL-3.0-or-later
#include "rtfparser.h"

// The tables of the document head (fonts, colours, lists), the legacy list groups, field
// instructions, and the words that change character and paragraph formatting.

#include <algorithm>

namespace {

// Needs a trimmed instruction starting with HYPERLINK, in any case. The target is the text inside
// the first pair of quotes: HYPERLINK "a b" gives "a b". Without a closing quote it is the first
// word after the keyword: HYPERLINK target \l gives "target". An empty result means no link.
QString hyperlinkTarget(const QString& instruction)
{
    const QString inst = instruction.trimmed();
    if (!inst.startsWith(u"HYPERLINK", Qt::CaseInsensitive))
        return {};
    const qsizetype open = inst.indexOf(u'"');
    const qsizetype close = open < 0 ? -1 : inst.indexOf(u'"', open + 1);
    if (close > open)
        return inst.mid(open + 1, close - open - 1);
    return inst.mid(9).trimmed().section(u' ', 0, 0);
}

} // namespace

// Called when a group that set its own destination closes. top() is then already the parent group.
void RtfParser::commitGroup(const Group& closed)
{
    switch (closed.dest) {
    case Dest::List:
        // A list without a \listid (0) is not stored.
        if (m_listId != 0)
            m_tables.lists.insert(m_listId, m_list);
        break;
    case Dest::ListLevel:
        // Each level group advances the index, so their order gives the level number. Groups past
        // the ninth are counted but not kept.
        if (m_levelIndex < 9)
            m_list.levels[size_t(m_levelIndex)] = m_level;
        ++m_levelIndex;
        break;
    case Dest::LevelText:
        m_level.text = m_tableText.mid(1); // the first character is the length
        if (const qsizetype semi = m_level.text.lastIndexOf(u';'); semi >= 0)
            m_level.text.truncate(semi);
        break;
    case Dest::ListOverride:
        // An override with \ls 0 is ignored; otherwise \ls maps to the \listid it names.
        if (m_overrideLs != 0)
            m_tables.overrides.insert(m_overrideLs, m_overrideList);
        break;
    case Dest::Legacy:
        // The legacy list goes into the enclosing group's paragraph state and stays until \pard
        // resets it.
        top().para.legacy = m_legacy;
        break;
    case Dest::FieldInst: {
        const QString target = hyperlinkTarget(m_fieldInst);
        // Every hyperlink appends a new entry, even when the target repeats, and its index waits
        // for the following \fldrslt.
        m_fieldLink = -1;
        if (!target.isEmpty()) {
            m_tables.links.append(target);
            m_fieldLink = int(m_tables.links.size() - 1);
        }
        break;
    }
    default:
        break;
    }
}

// Returns true for every destination but the body and field results. Inside a table, words
// therefore fill only the table under construction.
bool RtfParser::applyTableWord(RtfWord word, const RtfToken& token)
{
    Group& g = top();
    const int p = token.param;
    switch (g.dest) {
    case Dest::FontTable:
        // Every word in the font table bumps the counter, so codePage() never uses a result cached
        // before the table changed.
        ++m_fontsChanged;
        if (word == RtfWord::F) {
            m_fontId = p;
            m_tableText.clear();
            // \fN starts an entry, replacing any earlier one with the same number.
            m_tables.fonts.insert(p, RtfFont {});
            g.chr.font = p; // its name is decoded in its own code page
        } else if (word == RtfWord::FontCharset && m_tables.fonts.contains(m_fontId)) {
            m_tables.fonts[m_fontId].charset = p;
        } else if (word == RtfWord::Cpg && m_tables.fonts.contains(m_fontId)) {
            m_tables.fonts[m_fontId].codePage = p;
        }
        return true;
    case Dest::ColorTable:
        // Components are clamped, so \red300 is stored as 255.
        if (word == RtfWord::Red)
            m_red = std::clamp(p, 0, 255);
        else if (word == RtfWord::Green)
            m_green = std::clamp(p, 0, 255);
        else if (word == RtfWord::Blue)
            m_blue = std::clamp(p, 0, 255);
        return true;
    case Dest::List:
        if (word == RtfWord::ListId)
            m_listId = p;
        return true;
    case Dest::ListLevel:
        if (word == RtfWord::LevelNfc)
            m_level.format = p;
        else if (word == RtfWord::F)
            m_level.font = p;
        return true;
    case Dest::ListOverride:
        if (word == RtfWord::ListId)
            m_overrideList = p;
        else if (word == RtfWord::Ls)
            m_overrideLs = p;
        return true;
    case Dest::Legacy:
        switch (word) {
        case RtfWord::PnLvlBlt:
            m_legacy.kind = RtfLegacyList::Bullet;
            break;
        case RtfWord::PnLvlBody:
            m_legacy.kind = RtfLegacyList::Number;
            break;
        case RtfWord::PnLvlCont:
            m_legacy.kind = RtfLegacyList::None;
            break;
        case RtfWord::PnLvl:
            // \pnlvl counts from 1 and is stored as 0..8: \pnlvl1 gives 0, \pnlvl12 gives 8.
            m_legacy.level = std::clamp(p - 1, 0, 8);
            break;
        case RtfWord::PnDec:
            m_legacy.format = 0;
            break;
        case RtfWord::PnUcRm:
            m_legacy.format = 1;
            break;
        case RtfWord::PnLcRm:
            m_legacy.format = 2;
            break;
        case RtfWord::PnUcLtr:
            m_legacy.format = 3;
            break;
        case RtfWord::PnLcLtr:
            m_legacy.format = 4;
            break;
        default:
            break;
        }
        return true;
    case Dest::Ignore:
    case Dest::ListTable:
    case Dest::LevelText:
    case Dest::ListOverrideTable:
    case Dest::FieldInst:
        return true;
    case Dest::Body:
    case Dest::FieldResult:
        return false;
    }
    return false;
}

bool RtfParser::applyCharWord(RtfWord word, const RtfToken& token)
{
    RtfCharState& c = top().chr;
    const int p = token.param;
    // A word without a parameter, or with a nonzero one, turns the property on; \b0 turns it off.
    const bool on = !token.hasParam || p != 0;
    switch (word) {
    case RtfWord::Plain: {
        // \plain keeps the link, so text in a field result stays linked after it.
        const int link = c.link;
        c = RtfCharState {};
        c.link = link;
        return true;
    }
    case RtfWord::F:
        c.font = p;
        return true;
    case RtfWord::Fs:
        // A bare \fs resets to 24 half-points; others are clamped to 2..3276.
        c.halfPoints = token.hasParam ? std::clamp(p, 2, 3276) : 24;
        return true;
    case RtfWord::B:
        c.bold = on;
        return true;
    case RtfWord::I:
        c.italic = on;
        return true;
    case RtfWord::Ul:
        c.underline = on;
        return true;
    case RtfWord::UlNone:
        c.underline = false;
        return true;
    case RtfWord::Strike:
    case RtfWord::StrikeD:
        c.strike = on;
        return true;
    case RtfWord::Cf:
        // A negative index is clamped to 0, the automatic colour.
        c.foreground = std::max(p, 0);
        return true;
    case RtfWord::Cb:
    case RtfWord::Highlight:
    case RtfWord::ChCbPat:
        c.background = std::max(p, 0);
        return true;
    case RtfWord::Super:
        c.vertical = on ? 1 : 0;
        return true;
    case RtfWord::Sub:
        c.vertical = on ? -1 : 0;
        return true;
    case RtfWord::NoSuperSub:
        c.vertical = 0;
        return true;
    case RtfWord::V:
        c.hidden = on;
        return true;
    default:
        return false;
    }
}

bool RtfParser::applyParaWord(RtfWord word, const RtfToken& token)
{
    RtfParaState& a = top().para;
    // Indents beyond a few metres are nonsense; clamping keeps later arithmetic sane.
    const int p = std::clamp(token.param, -1000000, 1000000);
    switch (word) {
    case RtfWord::Pard:
        a = RtfParaState {};
        return true;
    case RtfWord::Ql:
        a.align = RtfParaState::Left;
        return true;
    case RtfWord::Qc:
        a.align = RtfParaState::Centre;
        return true;
    case RtfWord::Qr:
        a.align = RtfParaState::Right;
        return true;
    case RtfWord::Qj:
        a.align = RtfParaState::Justify;
        return true;
    case RtfWord::Li:
        a.leftIndent = p;
        return true;
    case RtfWord::Ri:
        a.rightIndent = p;
        return true;
    case RtfWord::Fi:
        a.firstIndent = p;
        return true;
    case RtfWord::Sb:
        // Spacing cannot go below zero, though indents may.
        a.spaceBefore = std::max(p, 0);
        return true;
    case RtfWord::Sa:
        a.spaceAfter = std::max(p, 0);
        return true;
    case RtfWord::Ls:
        a.listOverride = std::max(p, 0);
        return true;
    case RtfWord::Ilvl:
        // The level indexes the nine-entry levels array, hence the 0..8 range.
        a.listLevel = std::clamp(p, 0, 8);
        return true;
    default:
        return false;
    }
}

void RtfParser::addTableText(QStringView text)
{
    switch (top().dest) {
    case Dest::FontTable:
        // Each ';' ends a font name. Text after the last one waits in m_tableText until the group
        // closes.
        for (QChar ch : text) {
            if (ch == u';')
                finishFontName();
            else
                m_tableText += ch;
        }
        return;
    case Dest::ColorTable:
        for (QChar ch : text) {
            if (ch != u';')
                continue;
            // Example: ';' with no component gives an invalid, automatic colour, while only
            // \red255 gives (255,0,0). Components reset after each entry.
            if (m_red < 0 && m_green < 0 && m_blue < 0)
                m_tables.colors.append(QColor());
            else
                m_tables.colors.append(
                    QColor(std::max(m_red, 0), std::max(m_green, 0), std::max(m_blue, 0)));
            m_red = m_green = m_blue = -1;
        }
        return;
    case Dest::LevelText:
        m_tableText += text;
        return;
    case Dest::FieldInst:
        // Appending stops once the instruction reaches 4096 characters, though a single append may
        // pass that size.
        if (m_fieldInst.size() < 4096)
            m_fieldInst += text;
        return;
    default:
        return;
    }
}

// Ends a font's name at its ';', or at the end of its group when the ';' is missing.
void RtfParser::finishFontName()
{
    // Control characters are no part of a name, and a writer would drop them anyway.
    m_tableText.removeIf([](QChar c) { return c.unicode() < 0x20; });
    const QString name = m_tableText.trimmed();
    m_tableText.clear();
    // An empty name leaves the entry's name as it was. An entry already closed by ';' meets this
    // again at its group's close with empty text, and only the counter changes.
    if (!name.isEmpty() && m_tables.fonts.contains(m_fontId))
        m_tables.fonts[m_fontId].name = name;
    ++m_fontsChanged;
}
