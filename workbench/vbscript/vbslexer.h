// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "vbsdiagnostic.h"

#include <QString>
#include <QStringView>
#include <vector>

// The words and signs of a VBScript text.
namespace Vbs {

enum class TokenKind {
    Name, // a word, keywords included; the parser decides what a word means where it stands
    BracketName, // [any name], text without the brackets
    Number, // 12, 1.5E3, &HFF, &O17; text as written
    String, // text without the quotes, "" made one quote
    Date, // #...#, text without the signs
    Symbol, // ( ) , . = <> <= >= < > + - * / \ ^ &
    Colon, // ':' between statements on one line
    Newline, // the end of a line; runs of empty lines give one
    Invalid, // something the engine cannot read; text is the Danish report
    End // the end of the text, always the last token
};

struct Token {
    TokenKind kind = TokenKind::End;
    QString text;
    Position position;
    bool spaceBefore = false; // white space (or a line continuation) right before it

    // A word, compared as VBScript compares names: without regard to case.
    bool isWord(QStringView word) const
    {
        // The length first: most words asked about are not the one here.
        if (kind != TokenKind::Name || text.size() != word.size())
            return false;
        // Letter by letter for ASCII, which nearly every name is; Unicode's case folding
        // (a Kelvin sign is a k) only past that.
        for (qsizetype i = 0; i < word.size(); ++i) {
            const char16_t c = text[i].unicode();
            const char16_t w = word[i].unicode();
            if (c >= 0x80 || w >= 0x80)
                return text.compare(word, Qt::CaseInsensitive) == 0;
            if (asciiLower(c) != asciiLower(w))
                return false;
        }
        return true;
    }
    static char16_t asciiLower(char16_t c) { return c >= u'A' && c <= u'Z' ? c + 32 : c; }
    bool isSymbol(QStringView symbol) const { return kind == TokenKind::Symbol && text == symbol; }
    // The end of a statement: a line break, a colon or the end of the text.
    bool endsStatement() const
    {
        return kind == TokenKind::Newline || kind == TokenKind::Colon || kind == TokenKind::End;
    }
};

// Splits the text into tokens. Comments (' and Rem) and line continuations (" _" before a
// line break) give no tokens. start is where the text begins in its file, so a script block
// of a .wsf reports the file's own lines; lines after the first start at column 1.
// Never fails: what cannot be read becomes an Invalid token, and reading goes on after it.
std::vector<Token> tokenize(QStringView text, Position start = {});

} // namespace Vbs
