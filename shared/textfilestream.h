// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "result.h"
#include "textfile.h"

#include <QByteArray>
#include <QFile>

// Reads a text file into UTF-8 piece by piece, with the text TextFile::decode would give
// for the whole file: the same encoding, every character, line breaks as '\n'. Memory
// follows the size of a piece, not of the file.
//
// It takes two passes. The first reads the file once to find its encoding (a mark is only
// believed when the rest fits it, and UTF-8 only when every byte is) and how large the
// text will be; the second hands the text over.
class TextFileStream {
public:
    static constexpr qint64 kDefaultChunk = 4 << 20;
    explicit TextFileStream(const QString& path, qint64 chunk = kDefaultChunk);

    Status open();
    qint64 fileSize() const { return m_size; }

    // One step of the first pass; false when it is done or failed (see error()).
    bool scanStep();
    bool scanned() const { return m_scanned; }
    // One piece of the text; false at the end or on an error (see error()). Pieces end
    // between characters.
    bool next(QByteArray& piece);

    // How far both passes have come, 0 to 1.
    double progress() const;

    // Known after the first pass.
    TextEncoding encoding() const { return m_encoding; }
    qint64 textBytes() const; // the text in UTF-8
    // The longest line in the file's units: bytes, or two-byte units in UTF-16.
    qint64 longestLine() const { return m_longest; }
    // UTF-16 with half a surrogate pair, which UTF-8 has no form for.
    bool halfSurrogates() const { return m_halfSurrogates; }

    // Known at the end: the kind of line break when the file uses one kind only.
    LineEnding lineEnding() const;
    QString error() const { return m_error; }

private:
    void scanBytes(const unsigned char* p, qsizetype n);
    void scanUtf16(const unsigned char* p, qsizetype n);
    void decodeBytes(const unsigned char* p, qsizetype n, QByteArray& out);
    void decodeUtf16(const unsigned char* p, qsizetype n, QByteArray& out);
    void lineBreak(bool lf, bool crlf, QByteArray& out);
    qint64 readChunk();
    void finishScan();
    void fail(const QString& why);

    QFile m_file;
    qint64 m_chunk;
    qint64 m_size = 0;
    QByteArray m_buffer;
    qsizetype m_carry = 0; // bytes kept at the buffer's start from the chunk before
    qint64 m_read = 0;
    bool m_scanned = false;
    bool m_done = false;
    QString m_error;

    // First pass.
    bool m_utf16 = false;
    bool m_bigEndian = false;
    bool m_markUtf8 = false;
    bool m_validUtf8 = true;
    bool m_nonAscii = false;
    bool m_halfSurrogates = false;
    qint64 m_crlfPairs = 0;
    qint64 m_ansiBytes = 0; // the text in UTF-8 when read as Windows-1252
    qint64 m_utf16Bytes = 0; // the text in UTF-8 when read as UTF-16
    qint64 m_longest = 0;
    qint64 m_line = 0;
    bool m_afterCr = false;
    char16_t m_highSurrogate = 0;
    TextEncoding m_encoding = TextEncoding::Ansi;

    // Second pass.
    bool m_pendingCr = false;
    bool m_crlf = false, m_lf = false, m_cr = false;
};
