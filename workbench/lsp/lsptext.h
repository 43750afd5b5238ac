// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Places in a document as the protocol gives them: a 0-based line and a 0-based character
// counted in UTF-16 code units, which is what QString counts. A line ends at "\r\n", "\n"
// or "\r".
namespace Lsp {

struct TextPosition {
    int line = 0;
    int character = 0;
    bool operator==(const TextPosition&) const = default;
};

struct TextRange {
    TextPosition start;
    TextPosition end;
    bool operator==(const TextRange&) const = default;
};

// The offset in text of a position. A character past its line's end means the line's end,
// a line past the last means the end of the text, as the protocol asks; negative values
// count as 0.
qsizetype offsetAt(const QString& text, TextPosition position);

// The position of an offset (clamped to the text).
TextPosition positionAt(const QString& text, qsizetype offset);

// Replaces the range with newText. A range whose end lies before its start is taken the
// other way round.
void replaceRange(QString& text, TextRange range, const QString& newText);

} // namespace Lsp
