// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "shared/result.h"

#include <QString>

// The bookmark window's settings file. Reading never fails: what the file does not hold keeps
// the value below.

// "bm.txt": width, height, top, left (in that order), direction, the two options, shown,
// docked.
struct BmIndstillinger {
    int vWidth = 220;
    int vHeight = 440;
    int vTop = 120;
    int vLeft = 900;
    int retning = 2; // "Forfra"
    bool heleOrd = false;
    bool storeSmaa = false;
    bool synlig = false;
    bool indlejret = false;
    bool fandtesFil = false; // not written

    template <class Self, class Visit> static void fields(Self& s, Visit& visit)
    {
        visit(s.vWidth);
        visit(s.vHeight);
        visit(s.vTop);
        visit(s.vLeft);
        visit(s.retning, 0, 2);
        visit(s.heleOrd);
        visit(s.storeSmaa);
        visit(s.synlig);
        visit(s.indlejret);
    }
    static BmIndstillinger hent(const QString& sti);
    Status gem(const QString& sti) const;
    bool operator==(const BmIndstillinger&) const = default;
};
