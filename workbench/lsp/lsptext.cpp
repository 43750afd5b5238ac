// SPDX-License-Identifier: GPL-3.0-or-later
#include "lsptext.h"

#include <utility>

namespace Lsp {

// Walks line by line. For each line before the wanted one it moves to that line's break, counts
// "\r\n" as one break and steps past it. If no break remains, it returns the text's size. For
// example, {1, 5} in "ab\r\ncd" skips "ab\r\n" to offset 4, then stops at the end, 6.
qsizetype offsetAt(const QString& text, TextPosition position)
{
    const qsizetype size = text.size();
    qsizetype at = 0;
    for (int line = 0; line < position.line; ++line) {
        while (at < size && text[at] != u'\n' && text[at] != u'\r')
            ++at;
        if (at == size)
            return size;
        // Without this step the "\n" of a "\r\n" would count as a second, empty line.
        if (text[at] == u'\r' && at + 1 < size && text[at + 1] == u'\n')
            ++at;
        ++at;
    }
    const qsizetype lineStart = at;
    // A negative character makes this condition false at once, so the result stays at the line's
    // start.
    while (
        at < size && text[at] != u'\n' && text[at] != u'\r' && at - lineStart < position.character)
        ++at;
    return at;
}

TextPosition positionAt(const QString& text, qsizetype offset)
{
    offset = qBound<qsizetype>(0, offset, text.size());
    TextPosition p;
    qsizetype lineStart = 0;
    // A '\r' directly before '\n' is skipped here, so the pair raises the line count once.
    for (qsizetype i = 0; i < offset; ++i) {
        const QChar c = text[i];
        if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
            continue; // the "\n" ends the line
        if (c == u'\n' || c == u'\r') {
            ++p.line;
            lineStart = i + 1;
        }
    }
    p.character = int(offset - lineStart);
    return p;
}

void replaceRange(QString& text, TextRange range, const QString& newText)
{
    // Both ends pass through offsetAt, so positions beyond a line or the text are clamped before
    // the replace.
    qsizetype from = offsetAt(text, range.start);
    qsizetype to = offsetAt(text, range.end);
    if (to < from)
        std::swap(from, to);
    text.replace(from, to - from, newText);
}

} // namespace Lsp
