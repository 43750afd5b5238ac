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

Status writeRichDocument(
    const QString& path, const QTextDocument* document, const RichFileState& state)
{
    if (!state.wasRtf)
        return writePlainDocument(path, document->toPlainText(), state.plain);
    return TextFile::writeBytes(path, writeRtf(*document));
}
