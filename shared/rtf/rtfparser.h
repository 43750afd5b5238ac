// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "rtftokenizer.h"
#include "rtfwords.h"

#include <array>
#include <QByteArray>
#include <QColor>
#include <QHash>
#include <QList>
#include <QString>
#include <vector>

// Character formatting in effect at a point of an RTF text. Colours are indexes into the
// colour table, 0 meaning the automatic colour; font -1 is the document's default font.
struct RtfCharState {
    int font = -1;
    int halfPoints = 24;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strike = false;
    bool hidden = false;
    int vertical = 0; // 1 superscript, -1 subscript
    int foreground = 0;
    int background = 0;
    int link = -1; // index into RtfTables::links
    bool operator==(const RtfCharState&) const = default;
};

inline size_t qHash(const RtfCharState& s, size_t seed = 0)
{
    return qHashMulti(seed, s.font, s.halfPoints, s.bold, s.italic, s.underline, s.strike, s.hidden,
        s.vertical, s.foreground, s.background, s.link);
}

// Legacy (\pn) list paragraph: the kind of marker and, for numbers, the style.
struct RtfLegacyList {
    enum Kind { None, Bullet, Number };
    Kind kind = None;
    int format = 0; // as \levelnfc: 0 decimal, 1 upper roman, 2 lower roman, 3/4 upper/lower letter
    int level = 0;
};

struct RtfParaState {
    enum Align { Left, Centre, Right, Justify };
    Align align = Left;
    int leftIndent = 0; // twips
    int rightIndent = 0;
    int firstIndent = 0;
    int spaceBefore = 0;
    int spaceAfter = 0;
    int listOverride = 0; // \ls, 0 for none
    int listLevel = 0; // \ilvl
    RtfLegacyList legacy;

    // The same look apart from any list.
    bool sameLayout(const RtfParaState& o) const
    {
        return align == o.align && leftIndent == o.leftIndent && rightIndent == o.rightIndent
            && firstIndent == o.firstIndent && spaceBefore == o.spaceBefore
            && spaceAfter == o.spaceAfter;
    }
};

struct RtfFont {
    QString name;
    int charset = -1;
    int codePage = 0; // 0: the document's
};

struct RtfListLevel {
    int format = 23; // \levelnfc; 23 is a bullet, 255 no marker
    QString text; // \leveltext without its length character
    int font = -1;
};

struct RtfListDefinition {
    std::array<RtfListLevel, 9> levels;
};

// The tables read from the document head, handed to the sink with each call.
struct RtfTables {
    QHash<int, RtfFont> fonts;
    int defaultFont = 0;
    QList<QColor> colors; // invalid colour: the automatic one
    QHash<int, RtfListDefinition> lists; // by \listid
    QHash<int, int> overrides; // \ls -> \listid
    QStringList links; // hyperlink targets
};

// Receives the text of the body. Text never holds paragraph breaks; every \par is one
// paragraph() call, so a file ending in \par has no empty paragraph after it.
class RtfSink {
public:
    virtual ~RtfSink() = default;
    // para is the paragraph's state when the text is handed over; the one that holds for the
    // paragraph comes with paragraph() or finish().
    virtual void text(const QString& text, const RtfCharState& format, const RtfParaState& para)
        = 0;
    virtual void paragraph(const RtfParaState& format) = 0;
    // The last paragraph when it has no \par of its own.
    virtual void finish(const RtfParaState& format) = 0;
};

// Reads RTF without recursion, so nesting depth costs heap memory only, and in one pass,
// so the time is linear in the size of the input.
class RtfParser {
public:
    RtfParser(QByteArrayView bytes, RtfSink& sink);
    void run();
    const RtfTables& tables() const { return m_tables; }

    // "{\rtf" at the start, after an optional byte-order mark and white space.
    static bool looksLikeRtf(QByteArrayView bytes);

    enum class Dest : quint8 {
        Body,
        Ignore, // text goes nowhere, words still count (stylesheet entries and the like)
        FontTable,
        ColorTable,
        ListTable,
        List,
        ListLevel,
        LevelText,
        ListOverrideTable,
        ListOverride,
        Legacy,
        FieldInst,
        FieldResult,
    };
    struct Group {
        RtfCharState chr;
        RtfParaState para;
        Dest dest = Dest::Body;
        int uc = 1;
    };

private:
    void handleToken(const RtfToken& token);
    void openGroup();
    void closeGroup();
    void skipGroup();
    void handleWord(const RtfToken& token);
    void handleSymbol(char symbol);
    void addBytes(QByteArrayView bytes);
    void addBodyBytes(QByteArrayView bytes);
    void flushBytes();
    void addChar(char32_t c);
    void addText(QStringView text);
    void beginPending(const RtfCharState& chr);
    void flushText();
    void endParagraph();
    void resolveSurrogate();
    int codePage() const;
    int fontCodePage(int font) const;
    bool applyCharWord(RtfWord word, const RtfToken& token);
    bool applyParaWord(RtfWord word, const RtfToken& token);
    bool applyTableWord(RtfWord word, const RtfToken& token);
    void commitGroup(const Group& closed);
    void addTableText(QStringView text);
    void finishFontName();
    Group& top() { return m_stack.back(); }
    const Group& top() const { return m_stack.back(); }

    RtfTokenizer m_tokens;
    RtfSink& m_sink;
    RtfTables m_tables;
    std::vector<Group> m_stack;
    qint64 m_overflow = 0; // groups deeper than we keep state for
    int m_documentCodePage = 1252;
    int m_skip = 0; // fallback characters still to skip after \u
    bool m_star = false;
    bool m_done = false;
    char16_t m_highSurrogate = 0;

    // The code page of the last font asked for, until the font table or the document's
    // code page changes.
    mutable int m_cacheFont = 0;
    mutable int m_cacheDocument = 0;
    mutable quint32 m_cacheChanges = ~0u;
    mutable int m_cacheCodePage = 0;
    quint32 m_fontsChanged = 0;

    QByteArray m_bytes; // undecoded text bytes
    QString m_decoded; // room for decoding them, kept between runs
    int m_bytesCodePage = 1252;
    QString m_pending; // decoded body text not yet given to the sink
    RtfCharState m_pendingFormat;

    // Tables under construction.
    int m_fontId = -1;
    QString m_tableText;
    int m_red = -1, m_green = -1, m_blue = -1;
    RtfListDefinition m_list;
    int m_listId = 0;
    int m_levelIndex = 0;
    RtfListLevel m_level;
    int m_overrideList = 0;
    int m_overrideLs = 0;
    RtfLegacyList m_legacy;
    QString m_fieldInst;
    int m_fieldLink = -1;
};
