// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "shared/result.h"
#include "shared/textfile.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

class QTextDocument;

// Rich-text documents as RTF: reading into a QTextDocument, writing one out, and the plain
// text of a file without building a document.

// True when the bytes are RTF: "{\rtf" at the start, after an optional UTF-8 byte-order
// mark and white space.
bool isRtf(QByteArrayView bytes);

// Replaces the document's content with the RTF text and its formats: fonts, sizes, bold,
// italic, underline, strike-out, colours, super- and subscript, links, alignment, indents,
// spacing, bullets and numbered lists. Returns false, leaving the document as it was, when
// the bytes are not RTF; the caller then reads the file as plain text. Never fails on
// broken RTF: a file cut short or full of junk gives whatever text it holds.
bool readRtf(QByteArrayView bytes, QTextDocument& document);

// The document as RTF in Windows-1252 (\ansicpg1252) with every character outside ASCII
// as \uN and a Windows-1252 (or "?") fallback, so LibreOffice, Word and WordPad read it.
// Text without an explicit font or size gets the document's default font.
QByteArray writeRtf(const QTextDocument& document);

// The text of an RTF file, paragraphs joined by '\n', as readRtf() followed by
// QTextDocument::toPlainText() would give it, only much faster. Bytes that are not RTF
// are decoded as a plain text file (byte-order mark, UTF-8, else Windows-1252), so a
// search can call this for any file.
QString rtfToPlainText(QByteArrayView bytes);

// How a file shown as rich text was read.
struct RichTextRead {
    bool wasRtf = true; // false: the file was not RTF and was read as plain text
    TextEncoding encoding = TextEncoding::Ansi; // the plain text's encoding
};

// Reads a ".rtf" file into the document: as RTF, or as plain text when it is not RTF.
// A file that cannot be read gives the Danish error text and leaves the document alone.
Result<RichTextRead> readRichTextFile(const QString& path, QTextDocument& document);

// Writes the document to the file as RTF, atomically: a failed write keeps the old file.
Status writeRichTextFile(const QString& path, const QTextDocument& document);
