// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArrayView>

// Splits RTF bytes into groups, control words, control symbols, hex bytes and text runs.
// It never reads past the end: a file cut anywhere ends in an End token.
struct RtfToken {
    enum Kind { End, GroupOpen, GroupClose, Word, Symbol, Hex, Text };
    Kind kind = End;
    QByteArrayView word; // control word name (Word)
    int param = 0; // numeric parameter, clamped to the int range (Word)
    bool hasParam = false;
    char symbol = 0; // the character after the backslash (Symbol)
    unsigned char byte = 0; // value of \'hh (Hex)
    QByteArrayView text; // literal bytes, without CR and LF (Text)
};

class RtfTokenizer {
public:
    explicit RtfTokenizer(QByteArrayView bytes)
        : m_data(bytes)
    { }

    RtfToken next();

    // Skips n raw bytes (the data after \binN); never beyond the end.
    void skipBytes(qint64 n);

    // Skips the rest of the current group, its closing brace included, honouring escapes
    // and \bin data inside it. Much faster than tokenizing pictures and other ignored data.
    void skipGroup();

    qsizetype position() const { return m_pos; }

private:
    RtfToken readControl();

    QByteArrayView m_data;
    qsizetype m_pos = 0;
};
