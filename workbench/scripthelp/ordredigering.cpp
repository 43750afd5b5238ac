// SPDX-License-Identifier: GPL-3.0-or-later
#include "ordredigering.h"

#include "asciitekst.h"

QString rettetOrd(const StrukturOpslag& opslag, const QString& ord)
{
    const int node = opslag.foersteNode(ord);
    return node < 0 ? ord : opslag.struktur()->tekst(node);
}

// Non-letters are copied one at a time, and each maximal run of A-Z/a-z goes through rettetOrd as
// one word. Digits split words, so "x1y" is looked up as "x" and "y".
QString rettetLinje(const StrukturOpslag& opslag, const QString& linje)
{
    QString ud;
    ud.reserve(linje.size());
    qsizetype i = 0;
    while (i < linje.size()) {
        if (!AsciiTekst::erBogstav(linje[i])) {
            ud.append(linje[i++]);
            continue;
        }
        qsizetype slut = i;
        while (slut < linje.size() && AsciiTekst::erBogstav(linje[slut]))
            ++slut;
        ud.append(rettetOrd(opslag, linje.mid(i, slut - i)));
        i = slut;
    }
    return ud;
}

// Line numbers count from 0, and a line is listed only when its corrected text differs.
QList<RettetLinje> ordRediger(const StrukturOpslag& opslag, const QStringList& linjer)
{
    QList<RettetLinje> rettede;
    for (int i = 0; i < linjer.size(); ++i) {
        QString ny = rettetLinje(opslag, linjer[i]);
        if (ny != linjer[i])
            rettede.append({ i, std::move(ny) });
    }
    return rettede;
}
