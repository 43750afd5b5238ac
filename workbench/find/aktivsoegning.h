// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "tekstsoegning.h"

// The searches on the active document: the find and replace dialogs and the bookmark
// window. Each says what to do to the editor; the window does it.
namespace Soegning {

struct Markering {
    int start = 0; // the caret when nothing is selected
    int length = 0;
    int slut() const { return start + length; }
};

struct Udfald {
    enum class Slags { Intet, Vaelg, Caret };
    Slags slags = Slags::Intet;
    int start = 0;
    int length = 0;
    static Udfald vaelg(Match m) { return { Slags::Vaelg, m.start, m.length }; }
    static Udfald caret(int pos) { return { Slags::Caret, pos, 0 }; }
};

// Find dialog: down from the selection's end, or up to the match nearest before it.
Udfald findDialog(QStringView tekst, QStringView soeg, Markering sel, Valg valg, bool ned);

// Replace dialog: the next match after the selection, from the top when nothing is
// selected (so a selected match is skipped).
Match erstatNaeste(QStringView tekst, QStringView soeg, Markering sel, Valg valg);

// Bookmark search. Down without a match puts the caret at the top for the next round;
// from the top without a match puts it at the end.
enum class Retning { Ned = 0, Op = 1, Forfra = 2 };
Udfald bogmaerke(QStringView tekst, QStringView soeg, Markering sel, Valg valg, Retning retning);

} // namespace Soegning
