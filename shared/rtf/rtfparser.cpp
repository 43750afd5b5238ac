// SPDX-License-Identifier: GPL-3.0-or-later
#include "rtfparser.h"

#include "rtfcodepage.h"
#include "rtfwords.h"

#include <algorithm>

namespace {

// Deeper groups than this share the state of the deepest kept one; real files stay far
// below it, and it keeps a file of a million '{' from costing a gigabyte.
constexpr size_t kMaxDepth = 4096;

// Field results are shown text just like the body. Both of them take paragraph words and reach the
// sink, while every other destination fills a table or is dropped.
bool isBodyLike(RtfParser::Dest d)
{
    return d == RtfParser::Dest::Body || d == RtfParser::Dest::FieldResult;
}

// Characters that go into a document as they are, tested first as nearly all text is.
inline bool plainChar(char32_t c)
{
    // Passes printable ASCII and everything from U+00A0 up to, but not including, U+2028. For
    // example 'A' (0x41) and 0xE9 pass, while 0x85, 0x2029 and any surrogate half (0xD800 and up)
    // fall through to cleanChar.
    return (c >= 0x20 && c < 0x7F) || (c >= 0xA0 && c < 0x2028);
}

// Characters that would change the document's structure if they reached a QTextDocument
// as text: paragraph and frame marks. Controls other than tab carry no text.
inline char32_t cleanChar(char32_t c)
{
    if (plainChar(c))
        return c;
    if (c == '\t')
        return c;
    // Line breaks and U+2029 become U+2028, a line separator, so the break stays inside the
    // paragraph the sink is building.
    if (c == '\n' || c == '\r' || c == 0x2029)
        return 0x2028;
    // Other C0 controls and DEL give 0, which callers take as "drop this character".
    if (c < 0x20 || c == 0x7F)
        return 0;
    // These are kept as U+FFFD instead of vanishing, so one character in still gives one character
    // out.
    if (c == 0xFDD0 || c == 0xFDD1 || c == 0xFFFC)
        return 0xFFFD;
    return c;
}

// Cleans text from position from on.
void cleanText(QString& text, qsizetype from = 0)
{
    // Compacts in place. The leading plain run is skipped untouched, then out trails i and each
    // kept character is written back at out, so the string only shrinks. Example: "a\x01b" from 0
    // stops out at 1, drops 0x01, writes 'b' at 1 and truncates to "ab".
    qsizetype out = from;
    while (out < text.size() && plainChar(text.at(out).unicode()))
        ++out;
    for (qsizetype i = out; i < text.size(); ++i) {
        char32_t c = text.at(i).unicode();
        // 0x1A alone among the controls turns into U+FFFD here instead of being dropped. Surrogate
        // halves pass unchanged, so pairs from the decoder survive.
        c = c == 0x1A ? 0xFFFD : cleanChar(c);
        if (c)
            text[out++] = QChar(char16_t(c));
    }
    text.truncate(out);
}

} // namespace

// The sink is held by reference, so it must outlive the parser's run().
RtfParser::RtfParser(QByteArrayView bytes, RtfSink& sink)
    : m_tokens(bytes)
    , m_sink(sink)
{ }

bool RtfParser::looksLikeRtf(QByteArrayView bytes)
{
    // A UTF-8 byte-order mark is stripped first. At most 1024 leading white-space bytes are
    // skipped, so 2000 spaces before "{\rtf" give false.
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes = bytes.sliced(3);
    qsizetype i = 0;
    while (i < bytes.size() && i < 1024
        && (bytes[i] == ' ' || bytes[i] == '\t' || bytes[i] == '\r' || bytes[i] == '\n'))
        ++i;
    return bytes.sliced(i).startsWith("{\\rtf");
}

void RtfParser::run()
{
    m_stack.reserve(64);
    // The outer group of the file.
    for (RtfToken t = m_tokens.next(); t.kind != RtfToken::End; t = m_tokens.next()) {
        if (t.kind == RtfToken::GroupOpen) {
            m_stack.push_back(Group {});
            break;
        }
    }
    // Stops at the end of input or once the outer group has closed. A file missing its last '}'
    // simply runs out of tokens with groups still open.
    while (!m_done && !m_stack.empty()) {
        const RtfToken token = m_tokens.next();
        if (token.kind == RtfToken::End)
            break;
        handleToken(token);
    }
    // The order matters. Undecoded bytes join m_pending first, a lone high surrogate then becomes
    // U+FFFD, and only then is the run handed over. Calling flushText earlier would leave the last
    // bytes unsent.
    flushBytes();
    resolveSurrogate();
    flushText();
    m_sink.finish(m_stack.empty() ? RtfParaState {} : top().para);
}

void RtfParser::handleToken(const RtfToken& token)
{
    if (token.kind == RtfToken::GroupOpen || token.kind == RtfToken::GroupClose)
        m_skip = 0;
    if (m_skip > 0) {
        // Fallback characters of the last \u: a hex byte, a control word or symbol counts as one.
        if (token.kind == RtfToken::Text) {
            const qsizetype n = std::min<qsizetype>(m_skip, token.text.size());
            m_skip -= int(n);
            if (n < token.text.size())
                addBytes(token.text.sliced(n));
            return;
        }
        // Any other token, such as a hex byte, word or symbol, counts as one fallback character. A
        // \binN also has its N raw bytes skipped, so binary data is not read as tokens.
        --m_skip;
        if (token.kind == RtfToken::Word && token.word == "bin" && token.hasParam)
            m_tokens.skipBytes(token.param);
        return;
    }
    switch (token.kind) {
    case RtfToken::Text:
        // Text between "\*" and the next word cancels the mark.
        m_star = false;
        addBytes(token.text);
        return;
    case RtfToken::Hex: {
        m_star = false;
        // A \'hh byte joins the byte run, so a double-byte character written as two hex escapes
        // decodes as one.
        const char b = static_cast<char>(token.byte);
        addBytes(QByteArrayView(&b, 1));
        return;
    }
    case RtfToken::GroupOpen:
        openGroup();
        return;
    case RtfToken::GroupClose:
        closeGroup();
        return;
    case RtfToken::Word:
        handleWord(token);
        return;
    case RtfToken::Symbol:
        handleSymbol(token.symbol);
        return;
    case RtfToken::End:
        return;
    }
}

void RtfParser::openGroup()
{
    flushBytes();
    m_star = false;
    // Beyond kMaxDepth nothing is pushed. m_overflow counts the excess opens so that the matching
    // closes are absorbed first, and the groups in between share the deepest kept state.
    if (m_stack.size() >= kMaxDepth) {
        ++m_overflow;
        return;
    }
    // A new group starts from a copy of the enclosing state. Closing it pops back to the outer
    // formatting.
    Group g = top();
    m_stack.push_back(g);
}

void RtfParser::closeGroup()
{
    flushBytes();
    m_star = false;
    if (m_overflow > 0) {
        --m_overflow;
        return;
    }
    const Group closed = top();
    m_stack.pop_back();
    if (m_stack.empty()) {
        m_done = true; // the file's outer group is closed; anything after it is not RTF
        // The outer group is pushed back so that top() stays valid for the final flushes and
        // finish(), which receives its paragraph state.
        m_stack.push_back(closed);
        return;
    }
    // A font entry whose ';' was missing gets its name at its group's close. Other groups are
    // committed only when they set a destination of their own. In {\listlevel {\leveltext ..}} the
    // leveltext group commits because its parent is ListLevel, while a plain {\b x} nested inside
    // leveltext commits nothing.
    if (closed.dest == Dest::FontTable)
        finishFontName();
    else if (closed.dest != top().dest)
        commitGroup(closed);
}

void RtfParser::skipGroup()
{
    flushBytes();
    // The tokenizer passes over the rest of the group, and closeGroup then pops the state pushed
    // at its '{' as if its '}' had been read.
    m_tokens.skipGroup();
    closeGroup();
}

void RtfParser::handleSymbol(char symbol)
{
    if (symbol == '*') {
        m_star = true;
        return;
    }
    m_star = false;
    switch (symbol) {
    case '\\':
    case '{':
    case '}': {
        // Escaped braces and backslash are literal text bytes and decode with the rest of the run.
        addBytes(QByteArrayView(&symbol, 1));
        return;
    }
    case '~':
        return addChar(0x00A0);
    case '-':
        return addChar(0x00AD);
    case '_':
        return addChar(0x2011);
    case '\n':
    case '\r':
        return endParagraph(); // a backslash before a line break is a \par
    case '\t':
        return addChar('\t');
    default:
        // Flushing here keeps the byte runs on either side of the symbol from joining.
        flushBytes();
        return; // \| \: and the like carry no text
    }
}

void RtfParser::handleWord(const RtfToken& token)
{
    // A word may change the font and so the code page, so the bytes gathered so far are decoded
    // first with the old one.
    flushBytes();
    const RtfWord word = rtfWord(token.word);
    const bool star = m_star;
    m_star = false;
    const int p = token.param;
    Group& g = top();
    switch (word) {
    // An unknown word without "\*" is ignored, and the text of its group goes on as usual.
    case RtfWord::Unknown:
        if (star)
            skipGroup(); // "\*" marks a destination a reader may skip when it does not know it
        return;
    case RtfWord::SkipDestination:
        return skipGroup();
    case RtfWord::Bin:
        m_tokens.skipBytes(token.hasParam ? p : 0);
        return;
    case RtfWord::U: {
        const qint64 v = p < 0 ? qint64(p) + 65536 : qint64(p);
        addChar(v >= 0 && v <= 0x10FFFF ? char32_t(v) : char32_t(0xFFFD));
        m_skip = g.uc;
        return;
    }
    case RtfWord::Uc:
        g.uc = std::clamp(token.hasParam ? p : 1, 0, 16);
        return;
    case RtfWord::Ansi:
        m_documentCodePage = 1252;
        return;
    case RtfWord::Mac:
        m_documentCodePage = 10000;
        return;
    case RtfWord::Pc:
        m_documentCodePage = 437;
        return;
    case RtfWord::Pca:
        m_documentCodePage = 850;
        return;
    case RtfWord::AnsiCpg:
        // Only a positive value replaces the document code page; \ansicpg0 keeps the current one.
        if (token.hasParam && p > 0)
            m_documentCodePage = p;
        return;
    case RtfWord::Deff:
        m_tables.defaultFont = p;
        // \deff changes what font -1 resolves to, so the counter bump makes codePage() recompute.
        ++m_fontsChanged;
        return;
    case RtfWord::FontTable:
        g.dest = Dest::FontTable;
        m_tableText.clear();
        return;
    case RtfWord::ColorTable:
        g.dest = Dest::ColorTable;
        // -1 marks a component as not given. An entry with none of the three becomes the automatic
        // colour.
        m_red = m_green = m_blue = -1;
        return;
    case RtfWord::Stylesheet:
        g.dest = Dest::Ignore;
        return;
    case RtfWord::ListTable:
        g.dest = Dest::ListTable;
        return;
    case RtfWord::List:
        // \list counts only inside \listtable; elsewhere its group keeps the destination it
        // inherited.
        if (g.dest == Dest::ListTable) {
            g.dest = Dest::List;
            m_list = {};
            m_listId = 0;
            m_levelIndex = 0;
        }
        return;
    case RtfWord::ListLevel:
        if (g.dest == Dest::List) {
            g.dest = Dest::ListLevel;
            m_level = {};
        }
        return;
    case RtfWord::LevelText:
        if (g.dest == Dest::ListLevel) {
            g.dest = Dest::LevelText;
            m_tableText.clear();
        } else {
            // A \leveltext outside a list level is skipped as a whole group.
            skipGroup();
        }
        return;
    case RtfWord::ListOverrideTable:
        g.dest = Dest::ListOverrideTable;
        return;
    case RtfWord::ListOverride:
        if (g.dest == Dest::ListOverrideTable) {
            g.dest = Dest::ListOverride;
            m_overrideList = m_overrideLs = 0;
        }
        return;
    case RtfWord::Pn:
        g.dest = Dest::Legacy;
        // A \pn group starts as a decimal number list at level 0. On close, commitGroup stores it
        // in the enclosing paragraph state.
        m_legacy = { RtfLegacyList::Number, 0, 0 };
        return;
    case RtfWord::FldInst:
        g.dest = Dest::FieldInst;
        m_fieldInst.clear();
        return;
    case RtfWord::FldRslt:
        g.dest = Dest::FieldResult;
        // Result text takes the link index left by the instruction group closed before it, or -1
        // when that was no hyperlink.
        g.chr.link = m_fieldLink;
        return;
    case RtfWord::Field:
        // Reset so that a field without a hyperlink instruction does not inherit the previous
        // field's link.
        m_fieldLink = -1;
        return;
    case RtfWord::ListText:
    case RtfWord::PnText:
        return skipGroup(); // the marker text; lists draw their own
    default:
        break;
    }
    // Table words go first, because applyTableWord claims every word inside a table destination.
    // Character and paragraph words therefore change group state only in the body and in field
    // results.
    if (applyTableWord(word, token) || applyCharWord(word, token) || applyParaWord(word, token))
        return;
    if (!isBodyLike(g.dest))
        return;
    switch (word) {
    case RtfWord::Par:
    // \sect and \row end paragraphs too, and \cell below becomes a tab, so tables flatten to
    // tab-separated lines.
    case RtfWord::Sect:
    case RtfWord::Row:
        return endParagraph();
    case RtfWord::Line:
        return addChar(0x2028);
    case RtfWord::Tab:
    case RtfWord::Cell:
        return addChar('\t');
    case RtfWord::EmDash:
        return addChar(0x2014);
    case RtfWord::EnDash:
        return addChar(0x2013);
    case RtfWord::EmSpace:
        return addChar(0x2003);
    case RtfWord::EnSpace:
        return addChar(0x2002);
    case RtfWord::QmSpace:
        return addChar(0x2005);
    case RtfWord::Bullet:
        return addChar(0x2022);
    case RtfWord::LQuote:
        return addChar(0x2018);
    case RtfWord::RQuote:
        return addChar(0x2019);
    case RtfWord::LDblQuote:
        return addChar(0x201C);
    case RtfWord::RDblQuote:
        return addChar(0x201D);
    case RtfWord::Zwj:
        return addChar(0x200D);
    case RtfWord::Zwnj:
        return addChar(0x200C);
    case RtfWord::LtrMark:
        return addChar(0x200E);
    case RtfWord::RtlMark:
        return addChar(0x200F);
    default:
        return;
    }
}

// Font -1 resolves to \deff. An unknown font falls back to the document code page, and an explicit
// \cpg wins over the charset. Charset 2 or the name "Symbol" selects a symbol page: Symbol for
// that name or an empty one, SymbolPrivate for any other name with charset 2.
int RtfParser::fontCodePage(int font) const
{
    const auto it = m_tables.fonts.constFind(font < 0 ? m_tables.defaultFont : font);
    if (it == m_tables.fonts.constEnd())
        return m_documentCodePage;
    if (it->codePage > 0)
        return it->codePage;
    if (it->charset == 2 || it->name.compare(u"Symbol", Qt::CaseInsensitive) == 0)
        return it->name.compare(u"Symbol", Qt::CaseInsensitive) == 0 || it->name.isEmpty()
            ? RtfCodePage::Symbol
            : RtfCodePage::SymbolPrivate;
    // A missing charset (-1), or one forCharset maps to 0, falls back to the document code page.
    const int cp = it->charset >= 0 ? RtfCodePage::forCharset(it->charset) : 0;
    return cp ? cp : m_documentCodePage;
}

int RtfParser::codePage() const
{
    const int font = top().chr.font;
    // The cache is keyed on the font, the document code page and the font-table change count.
    // m_cacheChanges starts at ~0u, so the first call always computes.
    if (font != m_cacheFont || m_documentCodePage != m_cacheDocument
        || m_fontsChanged != m_cacheChanges) {
        m_cacheFont = font;
        m_cacheDocument = m_documentCodePage;
        m_cacheChanges = m_fontsChanged;
        m_cacheCodePage = fontCodePage(font);
    }
    return m_cacheCodePage;
}

void RtfParser::addBytes(QByteArrayView bytes)
{
    int cp = codePage();
    // Names in the tables are plain text even when the font they name is a symbol font.
    if (!isBodyLike(top().dest) && (cp == RtfCodePage::Symbol || cp == RtfCodePage::SymbolPrivate))
        cp = m_documentCodePage;
    // A change of code page ends the run gathered so far, so every run decodes in a single code
    // page.
    if (cp != m_bytesCodePage)
        flushBytes();
    m_bytesCodePage = cp;
    // Table text keeps every byte, control bytes included, and is decoded whole in flushBytes.
    if (!isBodyLike(top().dest)) {
        m_bytes.append(bytes); // list level texts hold their number places as \'00..\'08
        return;
    }
    // Runs of text go in whole; control bytes other than tab carry no text.
    const char* run = bytes.data();
    const char* end = run + bytes.size();
    // Each byte below 0x20 splits the run: the bytes before it go in and the control byte itself
    // is dropped, except a tab, which is added as a character. "ab\tcd" gives "ab", a tab, then
    // "cd".
    for (const char* b = run; b != end; ++b) {
        if (static_cast<unsigned char>(*b) >= 0x20)
            continue;
        addBodyBytes(QByteArrayView(run, b - run));
        run = b + 1;
        if (*b == '\t') {
            flushBytes();
            addChar('\t');
        }
    }
    addBodyBytes(QByteArrayView(run, end - run));
}

void RtfParser::addBodyBytes(QByteArrayView bytes)
{
    if (bytes.isEmpty())
        return;
    // Only a double-byte code page needs to see the bytes that follow; the others decode
    // byte by byte, straight into the pending run.
    if (!m_bytes.isEmpty() || RtfCodePage::isDoubleByte(m_bytesCodePage)) {
        // Once m_bytes holds anything, new bytes must join it so their order is kept.
        m_bytes.append(bytes);
        return;
    }
    resolveSurrogate();
    const Group& g = top();
    // Hidden (\v) text is dropped before any decoding.
    if (g.chr.hidden)
        return;
    beginPending(g.chr);
    const qsizetype start = m_pending.size();
    RtfCodePage::decodeAppend(m_bytesCodePage, bytes, m_pending);
    // Cleaning from start leaves the earlier, already cleaned part of the run unscanned.
    cleanText(m_pending, start); // a decoder marks bytes it cannot map with a control character
}

void RtfParser::flushBytes()
{
    if (m_bytes.isEmpty())
        return;
    resolveSurrogate();
    m_decoded.truncate(0);
    RtfCodePage::decodeAppend(m_bytesCodePage, m_bytes, m_decoded);
    m_bytes.truncate(0);
    // Table destinations keep control characters, since level texts carry their number places as
    // \'00..\'08.
    if (isBodyLike(top().dest))
        cleanText(m_decoded); // a decoder marks bytes it cannot map with a control character
    addText(m_decoded);
}

void RtfParser::resolveSurrogate()
{
    // A high surrogate with no low half right after it becomes U+FFFD.
    if (m_highSurrogate) {
        m_highSurrogate = 0;
        const QChar replacement(0xFFFD);
        addText(QStringView(&replacement, 1));
    }
}

void RtfParser::addChar(char32_t c)
{
    flushBytes();
    // A high surrogate waits for the next character. An earlier unpaired one is turned into U+FFFD
    // first.
    if (c >= 0xD800 && c <= 0xDBFF) {
        resolveSurrogate();
        m_highSurrogate = char16_t(c);
        return;
    }
    if (c >= 0xDC00 && c <= 0xDFFF) {
        if (!m_highSurrogate) {
            c = 0xFFFD;
        } else {
            const QChar pair[2] = { QChar(m_highSurrogate), QChar(char16_t(c)) };
            m_highSurrogate = 0;
            addText(QStringView(pair, 2));
            return;
        }
    }
    resolveSurrogate();
    // Under a Symbol font, private-use code points U+F020..U+F0FF are mapped back through
    // symbolFromPrivateUse. SymbolPrivate fonts keep them as they are.
    if (c >= 0xF020 && c <= 0xF0FF && codePage() == RtfCodePage::Symbol)
        c = RtfCodePage::symbolFromPrivateUse(char16_t(c));
    c = cleanChar(c);
    if (c == 0)
        return;
    // Code points above U+FFFF are split into a surrogate pair, since QString holds UTF-16.
    if (c > 0xFFFF) {
        const QChar pair[2] = { QChar::highSurrogate(c), QChar::lowSurrogate(c) };
        addText(QStringView(pair, 2));
        return;
    }
    const QChar one { char16_t(c) };
    addText(QStringView(&one, 1));
}

void RtfParser::addText(QStringView text)
{
    if (text.isEmpty())
        return;
    const Group& g = top();
    // Table destinations take every character, hidden text included; only the body drops \v text.
    if (!isBodyLike(g.dest)) {
        addTableText(text);
        return;
    }
    if (g.chr.hidden)
        return;
    beginPending(g.chr);
    m_pending += text;
}

// Text in another format than the pending run's ends that run first.
void RtfParser::beginPending(const RtfCharState& chr)
{
    if (!m_pending.isEmpty() && !(m_pendingFormat == chr))
        flushText();
    if (m_pending.isEmpty())
        m_pendingFormat = chr;
}

void RtfParser::flushText()
{
    if (m_pending.isEmpty())
        return;
    // The paragraph state handed over is the one current at this moment, which may still change
    // before the \par.
    m_sink.text(m_pending, m_pendingFormat, m_stack.empty() ? RtfParaState {} : top().para);
    m_pending.truncate(0); // keeps its room for the next run
}

void RtfParser::endParagraph()
{
    flushBytes();
    resolveSurrogate();
    // Outside the body a \par only settles pending bytes, which flushBytes sends to the table
    // text.
    if (!isBodyLike(top().dest))
        return;
    // Text is handed over before paragraph(), so the sink sees the run in its paragraph and then
    // the break with the state current at the \par.
    flushText();
    m_sink.paragraph(top().para);
}
