// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "shared/result.h"
#include "shared/textfile.h"

#include <optional>

class Prompter;

// How a plain document was found on disk, so that it is written back the same way.
struct PlainFormat {
    TextEncoding encoding = TextEncoding::Ansi;
    LineEnding lineEnding = LineEnding::CrLf;
};

struct PlainDocument {
    QString text; // line breaks as '\n'
    PlainFormat format;
};

// Larger files are refused with a message. The editor holds a file's text in UTF-8 and a
// byte of style for every byte of it, and counts positions in 32 bits.
constexpr qint64 kMaxDocumentBytes = qint64(1536) * 1024 * 1024;
// Rich documents are built whole in memory, several times their size.
constexpr qint64 kMaxRichDocumentBytes = 64 * 1024 * 1024;
// The editor lays a line out whole, about half a second for every million characters. A
// file with a longer line is shown with that line cut into pieces, and only viewed, so the
// cut is never saved.
constexpr qsizetype kMaxLineLength = 1000000;
constexpr qsizetype kShownLinePiece = 2000;
Status checkDocumentSize(const QString& path, qint64 limit = kMaxDocumentBytes);

// Where a file's text goes while it is read: in pieces of UTF-8 with '\n' line breaks.
class PlainTextSink {
public:
    virtual ~PlainTextSink() = default;
    // Before the first piece: the size of the whole text in UTF-8 and the length of the
    // file's longest line (characters at most).
    virtual void beginText(qint64 bytes, qint64 longestLine) = 0;
    virtual void appendText(QByteArrayView piece) = 0;
    // How far reading has come, 0 to 1; called after every piece.
    virtual void progress(double share) { (void)share; }
};

struct PlainLoad {
    PlainFormat format;
    // Lines longer than kMaxLineLength were cut for showing: the text is not the file's.
    bool cutLines = false;
};

// Reads a plain document into the sink a piece of `chunk` bytes at a time. On an error the
// sink may hold part of the text.
Result<PlainLoad> loadPlainDocument(
    const QString& path, PlainTextSink& sink, qint64 chunk = 1024 * 1024);

// The whole text at once, for small files such as templates. Refuses lines that would be
// cut.
Result<PlainDocument> readPlainDocument(const QString& path);

// Writes the text atomically. The format's encoding is kept unless it cannot hold the text
// (then UTF-8 with a mark); the format actually written is returned through `written`.
Status writePlainDocument(const QString& path, const QString& text, const PlainFormat& format,
    PlainFormat* written = nullptr);

// The file a document was read from or last written to, as it was on disk then, so that a
// save can tell whether another program has written (or made, or replaced) the file since.
class DiskStamp {
public:
    // Notes the file at `path` as it is now; call it before reading and after writing.
    void note(const QString& path);
    // Whether writing the document to `path` may go ahead: yes for a file not noted here,
    // still as it was, or gone; for one changed since, the user is asked, and "Nej" (the default)
    // leaves it alone.
    bool mayOverwrite(const QString& path, Prompter& prompter) const;

private:
    QString m_path;
    std::optional<TextFile::FileStamp> m_stamp;
};
