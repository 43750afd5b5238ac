// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringView>

// What the checker knows of the objects that members hand out: "Set f = fso.GetFile(p)"
// makes f a file because a filesystemobject's getfile gives one. Names are the lower-case
// words of the tokeniser.
struct MedlemsOpslag {
    bool kendtType = false; // the object type has a row in the table
    QString resultat; // the type the member gives; empty when the member is not listed
    QString rapport; // what to report for an unlisted member of a known type
};

MedlemsOpslag slaaMedlemOp(QStringView type, QStringView medlem);

// The type a GetObject moniker gives: swbemservices for "winmgmts:", the directory object
// for "LDAP:", "GC:" and "WinNT:"; empty for others.
QString monikerType(QStringView moniker);

// The element type of a collection in a For Each: folder for subfolders and folders,
// file for files, drive for drives, and the elements of the WMI and shell collections;
// empty for anything else.
QString elementTypeAf(QStringView samling);

// Every type the table and the For Each rule can hand out, for checking shipped data.
QStringList alleAfledteTyper();
