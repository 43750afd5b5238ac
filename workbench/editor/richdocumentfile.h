// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "documentfile.h"

#include <optional>

class QTextDocument;

// How a ".rtf" document was found: as RTF, or as plain text that only has the name.
struct RichFileState {
    bool wasRtf = true; // a new document is written as RTF
    PlainFormat plain; // the encoding of a file that was not RTF
    // For a file that was not RTF: the user's answer whether saving makes it RTF (keeping
    // the formatting) or keeps it plain text (dropping it); asked once per document.
    std::optional<bool> saveAsRtf;
};

// Reads a ".rtf" file into the rich-text editor's document. A file whose content is not
// RTF is shown as plain text and written back the same way, so nothing is rewritten into
// a format it never had.
Status readRichDocument(const QString& path, QTextDocument* document, RichFileState* state);
Status writeRichDocument(
    const QString& path, const QTextDocument* document, const RichFileState& state);
