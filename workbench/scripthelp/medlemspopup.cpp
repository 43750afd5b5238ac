// SPDX-License-Identifier: GPL-3.0-or-later
#include "medlemspopup.h"

// Returns an empty list with objNode -1 when there is no structure or no such object. Otherwise
// each member keeps its text, icon and node index, in tree order.
Medlemsliste visMedlemmer(const StrukturOpslag& opslag, QStringView type)
{
    Medlemsliste liste;
    const ObjektStruktur* s = opslag.struktur();
    const int node = opslag.objektMedMedlemmer(type);
    if (!s || node < 0)
        return liste;
    liste.objNode = node;
    for (int m : Struktur::medlemmer(*s, node))
        liste.punkter.append({ s->tekst(m), s->ikon(m), m });
    return liste;
}

// Enter gives an empty suffix, and '=' is padded with spaces on both sides. Any character not
// listed gives Ingen with no suffix.
PopupTast boxKeyPress(QChar tegn)
{
    using H = PopupTast::Handling;
    switch (tegn.unicode()) {
    case u'\r':
    case u'\n':
        return { H::Indsaet, {} };
    case u' ':
        return { H::Indsaet, QStringLiteral(" ") };
    case u'"':
        return { H::Indsaet, QStringLiteral("\"") };
    case u'(':
        return { H::Indsaet, QStringLiteral("(") };
    case u')':
        return { H::Indsaet, QStringLiteral(")") };
    case u'=':
        return { H::Indsaet, QStringLiteral(" = ") };
    case u'\b':
    case 0x1b:
    case u'å':
    case u'æ':
    case u'ø':
        return { H::Luk, {} };
    default:
        return {};
    }
}

// "Echo" with suffix "(" gives "Echo(". fokusNode stays -1 unless focus is asked for, objNode is
// valid and a structure exists, and findBarn may still give -1.
MedlemsIndsaettelse indsaetMedlem(const StrukturOpslag& opslag, int objNode, const QString& medlem,
    const QString& suffix, bool strukturFokus)
{
    MedlemsIndsaettelse ind;
    ind.tekst = medlem + suffix;
    if (strukturFokus && objNode >= 0 && opslag.struktur())
        ind.fokusNode = Struktur::findBarn(*opslag.struktur(), objNode, medlem);
    return ind;
}
