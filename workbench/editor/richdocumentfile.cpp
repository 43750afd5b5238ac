// SPDX-License-Identifier: GPL-3.0-or-later
#include "richdocumentfile.h"

#include "shared/rtf/rtf.h"

#include <QTextDocument>

Status readRichDocument(const QString& path, QTextDocument* document, RichFileState* state)
{
    if (Status s = checkDocumentSize(path, kMaxRichDocumentBytes); !s)
        return s;
    auto bytes = TextFile::readBytes(path);
    if (!bytes)
        return Status::failure(bytes.error());
    if (isRtf(*bytes) && readRtf(*bytes, *document)) {
        *state = {};
        return {};
    }
    const DecodedText plain = TextFile::decode(*bytes);
    document->setPlainText(plain.text);
    state->wasRtf = false;
    state->plain = { plain.encoding, plain.lineEnding };
    return {};
}

namespace {

// The document's text with its breaks as '\n'. Unlike toPlainText() it keeps non-breaking
// spaces, which a plain file read into the rich window may hold.
QString plainText(const QTextDocument& document)
{
    QString text = document.toRawText();
    for (QChar& c : text) {
        // Paragraph and line breaks, and the marks around a table's cells.
        if (c == QChar::ParagraphSeparator || c == QChar::LineSeparator || c == QChar(0xFDD0)
            || c == QChar(0xFDD1))
            c = u'\n';
    }
    return text;
}

} // namespace

Status writeRichDocument(
    const QString& path, const QTextDocument* document, const RichFileState& state)
{
    if (!state.wasRtf)
        return writePlainDocument(path, plainText(*document), state.plain);
    return TextFile::writeBytes(path, writeRtf(*document));
}
