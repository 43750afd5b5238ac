// SPDX-License-Identifier: GPL-3.0-or-later
#include "rtftokenizer.h"

#include <limits>

namespace {

// Only ASCII letters count, so the result does not depend on the locale and bytes of 0x80 and
// above are never taken as part of a control word name.
bool isLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Returns -1 for any byte that is not a hex digit, and readControl needs both digits to be 0 or
// more before it treats the escape as a byte.
int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Control word names are at most 32 letters; longer runs are cut so a file of letters
// after a backslash cannot make a giant name.
constexpr qsizetype kMaxWordLength = 32;

// Only the kind is set; the other fields keep their defaults, so callers fill in just the field
// that belongs to that kind.
RtfToken make(RtfToken::Kind kind)
{
    RtfToken t;
    t.kind = kind;
    return t;
}

} // namespace

// Bare CR and LF bytes between tokens are skipped. A text run stops at any brace, backslash or
// line break, so "ab\ncd" gives two Text tokens, "ab" and "cd".
RtfToken RtfTokenizer::next()
{
    const qsizetype size = m_data.size();
    const char* d = m_data.data();
    while (m_pos < size) {
        const char c = d[m_pos];
        if (c == '{') {
            ++m_pos;
            return make(RtfToken::GroupOpen);
        }
        if (c == '}') {
            ++m_pos;
            return make(RtfToken::GroupClose);
        }
        // readControl consumes the backslash itself, so m_pos must still point at it here.
        if (c == '\\')
            return readControl();
        if (c == '\r' || c == '\n') {
            ++m_pos;
            continue;
        }
        const qsizetype start = m_pos;
        while (m_pos < size) {
            const char t = d[m_pos];
            if (t == '{' || t == '}' || t == '\\' || t == '\r' || t == '\n')
                break;
            ++m_pos;
        }
        RtfToken token = make(RtfToken::Text);
        // The token's text is a view into the bytes the tokenizer was built on, so those bytes
        // must outlive every token taken from them.
        token.text = m_data.sliced(start, m_pos - start);
        return token;
    }
    // A default RtfToken has kind End, and once m_pos reaches the size every later call returns
    // End again.
    return {};
}

// Precondition: m_pos is on a backslash. On return m_pos is past the whole control, including its
// parameter and one delimiting space.
RtfToken RtfTokenizer::readControl()
{
    const qsizetype size = m_data.size();
    const char* d = m_data.data();
    ++m_pos; // the backslash
    // A backslash as the last byte ends the input instead of giving a Symbol.
    if (m_pos >= size)
        return {};
    const char c = d[m_pos];
    // Any non-letter after the backslash makes a one-byte control symbol, for example "\{", "\\",
    // "\~" or "\*".
    if (!isLetter(c)) {
        ++m_pos;
        if (c == '\'') {
            const int hi = m_pos < size ? hexValue(d[m_pos]) : -1;
            const int lo = m_pos + 1 < size ? hexValue(d[m_pos + 1]) : -1;
            // Example: "\'e6" gives hi 14 and lo 6, so the byte is 14*16+6 = 230. With fewer than
            // two hex digits the token is an empty Text and reading resumes right after the quote.
            if (hi >= 0 && lo >= 0) {
                m_pos += 2;
                RtfToken token = make(RtfToken::Hex);
                token.byte = static_cast<unsigned char>(hi * 16 + lo);
                return token;
            }
            // A broken escape is dropped; what follows is read as usual.
            return make(RtfToken::Text);
        }
        RtfToken token = make(RtfToken::Symbol);
        token.symbol = c;
        return token;
    }
    const qsizetype start = m_pos;
    while (m_pos < size && isLetter(d[m_pos]))
        ++m_pos;
    RtfToken token = make(RtfToken::Word);
    // The loop has already consumed every letter, so the bytes cut from an overlong name are not
    // read again as text.
    token.word = m_data.sliced(start, std::min(m_pos - start, kMaxWordLength));
    bool negative = false;
    // A minus counts only when a digit follows it, so "\li-x" leaves "-x" to be read as text.
    if (m_pos + 1 < size && d[m_pos] == '-' && isDigit(d[m_pos + 1])) {
        negative = true;
        ++m_pos;
    }
    if (m_pos < size && isDigit(d[m_pos])) {
        qint64 value = 0;
        while (m_pos < size && isDigit(d[m_pos])) {
            // Saturate instead of overflowing; the digits are still consumed.
            if (value < std::numeric_limits<int>::max())
                value = value * 10 + (d[m_pos] - '0');
            ++m_pos;
        }
        // Once the value reaches INT_MAX the loop adds no more digits, but one step can still pass
        // it (214748364 followed by 9 gives 2147483649), so it is clamped here. A negative value
        // therefore bottoms out at -INT_MAX.
        value = std::min<qint64>(value, std::numeric_limits<int>::max());
        token.param = static_cast<int>(negative ? -value : value);
        token.hasParam = true;
    }
    // Only one space is taken, so "\b  x" leaves a single space of text.
    if (m_pos < size && d[m_pos] == ' ')
        ++m_pos; // the space that ends a control word belongs to it
    return token;
}

// A zero or negative count does nothing, and a count past the end stops at the size.
void RtfTokenizer::skipBytes(qint64 n)
{
    if (n <= 0)
        return;
    m_pos += std::min<qint64>(n, m_data.size() - m_pos);
}

// Precondition: the group's opening brace has already been read, which is why the depth starts at
// 1. A group that is never closed runs to the end of the data.
void RtfTokenizer::skipGroup()
{
    const qsizetype size = m_data.size();
    const char* d = m_data.data();
    qint64 depth = 1;
    while (m_pos < size) {
        const char c = d[m_pos];
        if (c == '{') {
            ++depth;
            ++m_pos;
        } else if (c == '}') {
            ++m_pos;
            if (--depth == 0)
                return;
        } else if (c == '\\') {
            if (m_pos + 1 < size && isLetter(d[m_pos + 1])) {
                const RtfToken token = readControl();
                // Raw \bin data may hold brace or backslash bytes, so it is jumped over; counting
                // those bytes as braces would throw off the depth.
                if (token.word == "bin" && token.hasParam)
                    skipBytes(token.param);
            } else {
                // Control symbols and \'hh escapes take two bytes here. The hex digits of \'hh are
                // then read as plain bytes, which cannot change the depth.
                m_pos += 2; // an escaped brace or backslash is not structure
            }
        } else {
            ++m_pos;
        }
    }
    // A backslash as the very last byte moves m_pos one past the end, and this puts it back to the
    // size.
    m_pos = size;
}
