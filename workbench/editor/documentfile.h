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

// Files above this size are not opened as documents. The file is held several times over
// while it loads (its bytes, the decoded text, the editor's copy): a bigger one would take
// seconds to minutes and gigabytes, and a gigabyte file could take the machine's memory.
constexpr qint64 kMaxDocumentBytes = 128LL * 1024 * 1024;

// A refusal in Danish, naming the file, when it is too big to open as a document.
Status checkDocumentSize(const QString& path);

Result<PlainDocument> readPlainDocument(const QString& path);

// Writes the text atomically. The format's encoding is kept unless it cannot hold the text
// (then UTF-8 with a mark); the format actually written is returned through `written`.
Status writePlainDocument(const QString& path, const QString& text, const PlainFormat& format,
    PlainFormat* written = nullptr);
