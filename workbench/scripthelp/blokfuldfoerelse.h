// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <QString>
#include <QStringList>

// Block completion: a line that opens a block (If ... Then, Sub, Do While, For ... To,
// For Each ...) typed as the document's last line gets its closing line appended.
struct Blokafslutning {
    QString tekst; // "End If", "Next", ...
    // Characters appended: the closing text and the two line breaks before it.
    int n = 0;
};

// The closing line for a line's tokens, the first fitting rule winning; For Each lines
// are included. Nothing for lines that open no block.
std::optional<Blokafslutning> findBlokafslutning(const QStringList& tokens);

// A For Each line: at least five tokens, the second "each", the first not "set".
bool erForEachLinie(const QStringList& tokens);

// What to append to a text of `tekstlaengde` characters (line breaks counted as one), and
// where the caret goes: at the end of the old text, so that the Enter being typed opens
// the line between the block's first line and its closing line.
struct BlokTilfoejelse {
    QString tekst;
    int caret = 0;
};
BlokTilfoejelse blokTilfoejelse(const Blokafslutning& blok, int tekstlaengde);
