// SPDX-License-Identifier: GPL-3.0-or-later
#include "rtf.h"

#include "rtfdocumentbuilder.h"
#include "rtfparser.h"

#include <QTextDocument>

namespace {

// Collects the text the way QTextDocument::toPlainText() shows it: paragraphs joined by
// '\n', line breaks as '\n', non-breaking spaces as spaces.
class PlainTextSink : public RtfSink {
public:
    QString result;

    void text(const QString& text, const RtfCharState&, const RtfParaState&) override
    {
        // A paragraph mark only sets m_pendingBreak. Its '\n' is written before the next text or
        // mark, so the last paragraph gives no trailing newline. Text "a", two marks, then text
        // "b" gives "a\n\nb".
        if (m_pendingBreak) {
            result += u'\n';
            m_pendingBreak = false;
        }
        const qsizetype start = result.size();
        result += text;
        // Only the part just appended is rewritten, in place.
        for (QChar* c = result.data() + start; c != result.data() + result.size(); ++c) {
            if (*c == QChar::LineSeparator)
                *c = u'\n';
            else if (*c == QChar::Nbsp)
                *c = u' ';
        }
    }
    void paragraph(const RtfParaState&) override
    {
        if (m_pendingBreak)
            result += u'\n';
        m_pendingBreak = true;
    }
    void finish(const RtfParaState&) override { }

private:
    bool m_pendingBreak = false;
};

} // namespace

bool isRtf(QByteArrayView bytes)
{
    return RtfParser::looksLikeRtf(bytes);
}

bool readRtf(QByteArrayView bytes, QTextDocument& document)
{
    if (!isRtf(bytes))
        return false;
    // Loading is kept out of the undo history, and the caller's setting is put back afterwards.
    const bool undo = document.isUndoRedoEnabled();
    document.setUndoRedoEnabled(false);
    document.clear();
    {
        RtfDocumentBuilder builder(document);
        RtfParser parser(bytes, builder);
        builder.setTables(&parser.tables()); // filled as the head of the file is read
        parser.run();
    }
    document.setUndoRedoEnabled(undo);
    document.setModified(false);
    return true;
}

QString rtfToPlainText(QByteArrayView bytes)
{
    // Bytes that are not RTF are decoded as a text file, without building a parser.
    if (!isRtf(bytes))
        return TextFile::decode(bytes).text;
    PlainTextSink sink;
    RtfParser parser(bytes, sink);
    parser.run();
    return sink.result;
}

Result<RichTextRead> readRichTextFile(const QString& path, QTextDocument& document)
{
    const Result<QByteArray> bytes = TextFile::readBytes(path);
    // A read error returns before the document is touched.
    if (!bytes)
        return Result<RichTextRead>::failure(bytes.error());
    // A default RichTextRead means the file was RTF; the plain-text path records the encoding it
    // found.
    if (readRtf(*bytes, document))
        return RichTextRead {};
    const DecodedText plain = TextFile::decode(*bytes);
    document.setPlainText(plain.text);
    document.setModified(false);
    return RichTextRead { false, plain.encoding };
}

Status writeRichTextFile(const QString& path, const QTextDocument& document)
{
    return TextFile::writeBytes(path, writeRtf(document));
}
