// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "strukturopslag.h"

#include <QList>
#include <QString>

// The member pop-up "Metoder og egenskaber" as data: what it lists, what its keys do and
// what choosing a member inserts.

struct MedlemsPunkt {
    QString tekst;
    int ikon = 0;
    int node = -1;
};

struct Medlemsliste {
    int objNode = -1; // the object whose members are listed; -1 when nothing is shown
    QList<MedlemsPunkt> punkter;
    bool vises() const { return !punkter.isEmpty(); }
};

// The members of the first object node named `type` that has any.
Medlemsliste visMedlemmer(const StrukturOpslag& opslag, QStringView type);

struct PopupTast {
    enum class Handling { Ingen, Indsaet, Luk };
    Handling handling = Handling::Ingen;
    QString suffix; // what follows the inserted member
};

// A key typed in the pop-up list: Enter ('\r') inserts as it is, a space, '"', '(', ')'
// and '=' insert with a suffix, Backspace, Esc and the lower-case å, æ, ø close it.
PopupTast boxKeyPress(QChar tegn);

struct MedlemsIndsaettelse {
    QString tekst; // what replaces the editor's selection
    int fokusNode = -1; // the member's node, to select under "Struktur fokus"
};

MedlemsIndsaettelse indsaetMedlem(const StrukturOpslag& opslag, int objNode, const QString& medlem,
    const QString& suffix, bool strukturFokus);
