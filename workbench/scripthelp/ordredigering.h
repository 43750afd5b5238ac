// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "strukturopslag.h"

#include <QList>
#include <QStringList>

// Word editing: every word (a run of A-Z and a-z) that names a node of the object
// structure gets that node's letter case, so "wscript.echo" becomes "WScript.Echo". The
// first node in pre-order that matches decides; strings and comments are not spared.
struct RettetLinje {
    int linje = 0;
    QString tekst;
};

// The structure's spelling of a word, or the word itself when no node has its name.
QString rettetOrd(const StrukturOpslag& opslag, const QString& ord);
// One line with its words corrected.
QString rettetLinje(const StrukturOpslag& opslag, const QString& linje);
// The lines that change, with their new text; untouched lines are not listed.
QList<RettetLinje> ordRediger(const StrukturOpslag& opslag, const QStringList& linjer);
