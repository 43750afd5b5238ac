#pragma once

#include "shared/result.h"

#include <QRect>
#include <QString>

// The settings files of the find, bookmark and description windows. Reading never fails:
// what a file does not hold keeps the value below.

// "findoptions.txt": top, left.
struct FindIndstillinger {
    int top = 120;
    int left = 160;
    static FindIndstillinger hent(const QString& sti);
    Status gem(const QString& sti) const;
};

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
    static BmIndstillinger hent(const QString& sti);
    Status gem(const QString& sti) const;
};

// "beskriv_eks.txt": top, left, width, height, and "1" shown / "2" hidden.
struct BeskrivIndstillinger {
    int top = 150;
    int left = 200;
    int width = 600;
    int height = 460;
    bool synlig = false;
    bool fandtesFil = false; // not written
    static BeskrivIndstillinger hent(const QString& sti);
    Status gem(const QString& sti) const;
};
