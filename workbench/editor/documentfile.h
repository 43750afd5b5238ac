#pragma once

#include "shared/result.h"
#include "shared/textfile.h"

// How a plain document was found on disk, so that it is written back the same way.
struct PlainFormat {
    TextEncoding encoding = TextEncoding::Ansi;
    LineEnding lineEnding = LineEnding::CrLf;
};

struct PlainDocument {
    QString text; // line breaks as '\n'
    PlainFormat format;
};

// Larger files are refused rather than freezing the window while they load: the editor
// needs about four times a file's size while it takes it in.
constexpr qint64 kMaxDocumentBytes = 64 * 1024 * 1024;
// The editor lays a line out whole, about half a second for every million characters; a
// longer line would freeze the window when it is drawn.
constexpr qsizetype kMaxLineLength = 1000000;
Status checkDocumentSize(const QString& path);

Result<PlainDocument> readPlainDocument(const QString& path);

// Writes the text atomically. The format's encoding is kept unless it cannot hold the text
// (then UTF-8 with a mark); the format actually written is returned through `written`.
Status writePlainDocument(const QString& path, const QString& text, const PlainFormat& format,
    PlainFormat* written = nullptr);
