#pragma once

#include "documentfile.h"

class QTextDocument;

// Reading and writing ".rtf" documents into the rich-text editor's document. A file whose
// content is not RTF is shown as plain text, and written back the way it was read.
Status readRichDocument(const QString& path, QTextDocument* document, PlainFormat* format);
Status writeRichDocument(const QString& path, const QTextDocument* document,
    const PlainFormat* format);
