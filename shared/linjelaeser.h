// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "result.h"
#include "textfile.h"

#include <optional>
#include <QFile>
#include <QStringDecoder>

// Reads a text file line by line, in the encoding TextFile::read would find, holding one
// chunk of it at a time: memory follows the longest line, not the file. Lines end at CR LF,
// CR or LF, and a line break at the end makes no extra line.
class LinjeLaeser {
public:
    explicit LinjeLaeser(const QString& path, qint64 chunk = 1 << 20);

    Status open();
    // The next line; false at the end of the file or on a read error (see error()).
    bool next(QString& line);
    TextEncoding encoding() const { return m_encoding; }
    QString error() const { return m_error; }

private:
    bool detect();
    bool fill();
    QString decode(const QByteArray& bytes);

    QFile m_file;
    qint64 m_chunk;
    bool m_detected = false;
    bool m_end = false;
    TextEncoding m_encoding = TextEncoding::Ansi;
    std::optional<QStringDecoder> m_decoder;
    QByteArray m_oddByte; // UTF-16: the first byte of a unit the last chunk cut
    QString m_buffer;
    qsizetype m_at = 0;
    qsizetype m_scanned = 0; // m_buffer before this holds no line break after m_at
    QString m_error;
};
