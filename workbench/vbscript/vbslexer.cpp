// SPDX-License-Identifier: GPL-3.0-or-later
#include "vbslexer.h"

#include <string_view>
#include <unordered_map>

namespace Vbs {

namespace {

bool isLineBreak(QChar c)
{
    return c == u'\n' || c == u'\r';
}

bool isBlank(QChar c)
{
    // The byte order mark U+FEFF counts as a blank, so a text that starts with one reads as if it
    // began with a space.
    return !isLineBreak(c) && (c.isSpace() || c == QChar(0xFEFF));
}

bool isWordStart(QChar c)
{
    // Letters only. Digits go to decimal(), and a '_' that is not a line continuation falls
    // through step() and ends as an Invalid token.
    return c.isLetter();
}

bool isWordChar(QChar c)
{
    return c.isLetterOrNumber() || c == u'_';
}

bool isHexDigit(QChar c)
{
    return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
}

bool isOctalDigit(QChar c)
{
    return c >= u'0' && c <= u'7';
}

// FNV-1a, as for the analysis's names: Qt's string hash costs more than the lookup here.
struct ViewHash {
    size_t operator()(std::u16string_view v) const noexcept
    {
        size_t h = size_t(14695981039346656037ULL);
        for (const char16_t c : v) {
            h ^= c;
            h *= size_t(1099511628211ULL);
        }
        return h;
    }
};

// Scans the text once from left to right, with m_pos as the cursor. Every call of step() consumes
// at least one character, so run() always ends, and it always ends with the End token.
class Lexer {
public:
    // m_lineStart starts negative so that the first line reports start.column: with column 5 it is
    // -4, and index 0 maps to 0 - (-4) + 1 = 5.
    Lexer(QStringView text, Position start)
        : m_text(text)
        , m_line(start.line)
        , m_lineStart(-(start.column - 1))
    { }

    std::vector<Token> run()
    {
        // Scripts run four to six characters a token: one allocation for nearly every text.
        m_tokens.reserve(size_t(m_text.size() / 4) + 1);
        while (m_pos < m_text.size())
            step();
        push(TokenKind::End, QString(), m_pos);
        return std::move(m_tokens);
    }

private:
    // Past the end it gives a null QChar, which none of the character tests here accept, so
    // lookahead needs no bounds check.
    QChar at(qsizetype i) const { return i < m_text.size() ? m_text[i] : QChar(); }

    Position positionOf(qsizetype i) const { return { m_line, int(i - m_lineStart) + 1 }; }

    // One shared copy of each word and sign: a script repeats its names and keywords
    // thousands of times, and a copy of a shared QString allocates nothing.
    QString intern(QStringView text)
    {
        const std::u16string_view key(text.utf16(), size_t(text.size()));
        const auto it = m_interned.find(key);
        if (it != m_interned.end())
            return it->second;
        // Keys compare code units exactly, so "Dim" and "dim" are interned as two separate
        // entries.
        QString copy = text.toString();
        m_interned.emplace(key, copy);
        return copy;
    }

    void push(TokenKind kind, QString text, qsizetype from)
    {
        m_tokens.push_back({ kind, std::move(text), positionOf(from), m_space });
        m_space = false;
    }

    // Any blank before the current position gives false. So in "a&17" the '&' joins, while in "a
    // &17" or "= &17" the text "&17" is read as a Number.
    bool lastIsOperand() const
    {
        if (m_tokens.empty() || m_space)
            return false;
        const Token& t = m_tokens.back();
        return t.kind == TokenKind::Name || t.kind == TokenKind::BracketName
            || t.kind == TokenKind::Number || t.kind == TokenKind::String
            || t.kind == TokenKind::Date || t.isSymbol(u")");
    }

    void newline()
    {
        const qsizetype from = m_pos;
        m_pos += (m_text[m_pos] == u'\r' && at(m_pos + 1) == u'\n') ? 2 : 1;
        // A line holding only a comment leaves no token, so it merges with the line breaks around
        // it into one Newline.
        if (m_tokens.empty() || m_tokens.back().kind != TokenKind::Newline)
            push(TokenKind::Newline, QString(), from);
        m_line++;
        m_lineStart = m_pos;
        m_space = false;
    }

    void skipToLineEnd()
    {
        while (m_pos < m_text.size() && !isLineBreak(m_text[m_pos]))
            ++m_pos;
    }

    void step()
    {
        const QChar c = m_text[m_pos];
        if (isLineBreak(c))
            return newline();
        if (isBlank(c)) {
            ++m_pos;
            m_space = true;
            return;
        }
        if (c == u'\'')
            return skipToLineEnd();
        if (c == u'_' && continuation())
            return;
        if (isWordStart(c))
            return word();
        // A leading '.' starts a number only when a digit follows and no operand comes right
        // before: in "a = .5" it gives the Number ".5", while right after a name or ")" it stays
        // the member dot.
        if (c.isDigit() || (c == u'.' && at(m_pos + 1).isDigit() && !lastIsOperand()))
            return decimal();
        switch (c.unicode()) {
        case u'"':
            return string();
        case u'#':
            return delimited(u'#', TokenKind::Date, QStringLiteral("Forventede '#' efter datoen"));
        case u'[':
            return delimited(u']', TokenKind::BracketName, QStringLiteral("Forventede ']'"));
        case u'&':
            return ampersand();
        case u'<':
        case u'>':
            return comparison();
        case u'=':
            return equals();
        case u':':
            push(TokenKind::Colon, QString(), m_pos++);
            return;
        default:
            break;
        }
        if (QStringView(u"(),.+-*/\\^").contains(c)) {
            push(TokenKind::Symbol, intern(m_text.mid(m_pos, 1)), m_pos);
            ++m_pos;
            return;
        }
        push(TokenKind::Invalid, QStringLiteral("Ugyldigt tegn '%1'").arg(c), m_pos++);
    }

    // "_" followed by nothing but blanks up to the line break joins the next line.
    bool continuation()
    {
        qsizetype i = m_pos + 1;
        while (i < m_text.size() && isBlank(m_text[i]))
            ++i;
        // Anything other than blanks after '_' on the line means '_' is not a continuation. At the
        // end of the text it still counts as one, with no line to join.
        if (i < m_text.size() && !isLineBreak(m_text[i]))
            return false;
        m_pos = i;
        if (m_pos < m_text.size()) {
            m_pos += (m_text[m_pos] == u'\r' && at(m_pos + 1) == u'\n') ? 2 : 1;
            m_line++;
            m_lineStart = m_pos;
        }
        // The joined line break counts as white space, so the next token has spaceBefore set and
        // lastIsOperand is false across it.
        m_space = true;
        return true;
    }

    void word()
    {
        const qsizetype from = m_pos;
        while (m_pos < m_text.size() && isWordChar(m_text[m_pos]))
            ++m_pos;
        const QStringView w = m_text.mid(from, m_pos - from);
        // After "." a word spelled Rem is a member, as in obj.Rem, and does not start a comment.
        const bool afterDot = !m_tokens.empty() && m_tokens.back().isSymbol(u".");
        // Rem matches in any case but only as a whole word: "Remark" is read on by the loop above
        // and stays a Name.
        if (!afterDot && w.compare(u"rem", Qt::CaseInsensitive) == 0) {
            skipToLineEnd();
            return;
        }
        push(TokenKind::Name, intern(w), from);
    }

    void digits()
    {
        while (at(m_pos).isDigit())
            ++m_pos;
    }

    void decimal()
    {
        const qsizetype from = m_pos;
        digits();
        if (at(m_pos) == u'.') {
            ++m_pos;
            digits();
        }
        // The exponent is taken only when a digit follows 'e' or its sign, so "1e" gives the
        // Number "1" and then the Name "e".
        if ((at(m_pos) == u'e' || at(m_pos) == u'E')
            && (at(m_pos + 1).isDigit()
                || ((at(m_pos + 1) == u'+' || at(m_pos + 1) == u'-') && at(m_pos + 2).isDigit()))) {
            // Skips 'e' and then either its sign or its first digit, and digits() reads the rest:
            // in "1.5E+3" it skips "E+" and reads "3".
            m_pos += 2;
            digits();
        }
        push(TokenKind::Number, intern(m_text.mid(from, m_pos - from)), from);
    }

    void string()
    {
        const qsizetype from = m_pos++;
        QString value;
        while (m_pos < m_text.size() && !isLineBreak(m_text[m_pos])) {
            // For a doubled quote the first quote is skipped here and the second is appended
            // below, so "a""b" gives a"b.
            if (m_text[m_pos] == u'"') {
                if (at(m_pos + 1) != u'"') {
                    ++m_pos;
                    push(TokenKind::String, value, from);
                    return;
                }
                ++m_pos;
            }
            value += m_text[m_pos++];
        }
        // m_pos is left at the line break, so newline() follows and the next line is read as
        // usual.
        push(TokenKind::Invalid, QStringLiteral("Forventede '\"' før linjens slutning"), from);
    }

    void delimited(QChar close, TokenKind kind, const QString& missing)
    {
        const qsizetype from = m_pos++;
        while (m_pos < m_text.size() && !isLineBreak(m_text[m_pos]) && m_text[m_pos] != close)
            ++m_pos;
        // A close sign missing before the end of the text also gives the Invalid token, because
        // at() returns null there.
        if (at(m_pos) != close) {
            push(TokenKind::Invalid, missing, from);
            return;
        }
        push(kind, m_text.mid(from + 1, m_pos - from - 1).toString(), from);
        ++m_pos;
    }

    // &H1F and &O17 are numbers; so is &17 where no operand comes before it. Anything else
    // is the joining sign.
    void ampersand()
    {
        const qsizetype from = m_pos;
        const QChar next = at(m_pos + 1);
        qsizetype end = from + 1;
        // Each prefix needs at least one digit after it. "&Hx" is the join sign followed by the
        // Name "Hx".
        if ((next == u'h' || next == u'H') && isHexDigit(at(m_pos + 2))) {
            end = m_pos + 2;
            while (isHexDigit(at(end)))
                ++end;
        } else if ((next == u'o' || next == u'O') && isOctalDigit(at(m_pos + 2))) {
            end = m_pos + 2;
            while (isOctalDigit(at(end)))
                ++end;
        } else if (isOctalDigit(next) && !lastIsOperand()) {
            end = m_pos + 1;
            while (isOctalDigit(at(end)))
                ++end;
        } else {
            push(TokenKind::Symbol, QStringLiteral("&"), m_pos++);
            return;
        }
        // For example "&HFF&" gives the single Number "&HFF&".
        if (at(end) == u'&')
            ++end; // the long-integer suffix
        m_pos = end;
        push(TokenKind::Number, m_text.mid(from, end - from).toString(), from);
    }

    // "<", ">", "<=", ">=", "<>". The reversed forms "=<", "=>" and "><" are read as those
    // too: older Basics took them, and where the engine's view is unclear we stay quiet.
    void comparison()
    {
        const qsizetype from = m_pos;
        const QChar c = m_text[m_pos++];
        QString text(c);
        // After the first sign, '=' joins either sign and '<' also joins '>', giving "<=", ">="
        // and "<>". ">" followed by "<" is normalised to "<>".
        if (at(m_pos) == u'=' || (c == u'<' && at(m_pos) == u'>')) {
            text += at(m_pos++);
        } else if (c == u'>' && at(m_pos) == u'<') {
            text = QStringLiteral("<>");
            ++m_pos;
        }
        push(TokenKind::Symbol, text, from);
    }

    void equals()
    {
        const qsizetype from = m_pos++;
        if (at(m_pos) == u'<' || at(m_pos) == u'>') {
            // "=<" and "=>" are pushed reversed, as "<=" and ">=", so the parser sees only one
            // spelling of each.
            push(TokenKind::Symbol, at(m_pos) + QStringLiteral("="), from);
            ++m_pos;
            return;
        }
        push(TokenKind::Symbol, QStringLiteral("="), from);
    }

    QStringView m_text;
    qsizetype m_pos = 0;
    int m_line;
    // For a "\n" at index 40 this becomes 41, so index 44 is column 4.
    qsizetype m_lineStart; // the index where the current line's column 1 would be
    // Set by blanks and continuations and cleared by every push and every line break. It feeds
    // spaceBefore and lastIsOperand.
    bool m_space = false;
    std::vector<Token> m_tokens;
    // Keys point into m_text, which outlives the lexer.
    std::unordered_map<std::u16string_view, QString, ViewHash> m_interned;
};

} // namespace

std::vector<Token> tokenize(QStringView text, Position start)
{
    return Lexer(text, start).run();
}

} // namespace Vbs
