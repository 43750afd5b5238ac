#include "richdocumentfile.h"

#include <QTextDocument>

Status readRichDocument(const QString& path, QTextDocument* document, PlainFormat* format)
{
    auto plain = readPlainDocument(path);
    if (!plain)
        return Status::failure(plain.error());
    document->setPlainText(plain->text);
    *format = plain->format;
    return {};
}

Status writeRichDocument(const QString& path, const QTextDocument* document,
    const PlainFormat* format)
{
    return writePlainDocument(path, document->toPlainText(), *format);
}
