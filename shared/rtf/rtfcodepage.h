// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArrayView>
#include <QString>

// Code pages of RTF text: \ansicpg, \cpg, and the one a font's \fcharset implies.
namespace RtfCodePage {

// The Symbol font's own encoding (Windows calls it CP_SYMBOL).
constexpr int Symbol = 42;
// Fonts with \fcharset2 other than Symbol (Wingdings and the like): their bytes are kept
// in the private-use area at U+F000 + byte, which is where Windows puts them too.
constexpr int SymbolPrivate = 43;

// The code page a \fcharset value stands for; 0 when the document's code page applies.
int forCharset(int charset);

// The \fcharset value to write for text in a code page; 0 for unknown ones.
int charsetFor(int codePage);

bool isDoubleByte(int codePage);

// Lead bytes of the double-byte pages need their trail byte before they can be decoded.
bool isLeadByte(int codePage, unsigned char byte);

// Appends the decoded bytes to out. Unknown code pages decode as Windows-1252; bytes a
// code page leaves undefined still give a character, so no text disappears.
void decodeAppend(int codePage, QByteArrayView bytes, QString& out);

// A character given as \uN in a Symbol font: Word writes these as U+F020..U+F0FF.
char16_t symbolFromPrivateUse(char16_t c);

} // namespace RtfCodePage
