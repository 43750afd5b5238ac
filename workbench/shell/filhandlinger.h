// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// What the file panel does to files: copy or move the selected file under a free name,
// rename it, make a folder, send a file to the recycle bin. Plain functions over the file
// system; the panel asks its questions first and reads its lists again afterwards.
namespace FilHandlinger {

// dst itself when no file has that name; otherwise the first free "navn kopiN.ext" beside
// it, counting from 1: brev.txt gives "brev kopi1.txt", then "brev kopi2.txt".
QString ledigtNavn(const QString& dst);

struct KopiUdfald {
    QString dst; // where the copy went (or should have gone)
    bool kopieret = false;
    bool originalSlettet = false;
    // Shown to the user; only set when the original was to be removed and was not.
    QString besked;
};

// "Kopier fil": src copied to mappe/filnavn+ext, under a free name. With sletOriginal the
// source then goes to the recycle bin, but only when the copy is there: a move never
// loses the file.
KopiUdfald kopierFil(const QString& src, const QString& mappe, const QString& filnavn,
    const QString& ext, bool sletOriginal);

// A name the user typed for a file or folder in the current folder: not empty, no path
// separator, not "." or "..", so nothing leaves the folder.
bool erEtNavn(const QString& navn);

// "Omdøb fil": the file gets filnavn+ext in its own folder. False, and nothing done, when
// the new name is taken (also when it is the old name) or is no plain name.
bool omdoebFil(const QString& sti, const QString& filnavn, const QString& ext);

// "Opret ny mappe i biblioteket...": a folder navn in mappe. False when it exists, the name
// is empty or no plain name, or it could not be made.
bool opretMappe(const QString& mappe, const QString& navn);

// The file to the recycle bin, silently; false when there is no such file.
bool FileDeleteRB(const QString& AFileName);

// The information text about a file: name, folder, date, document type and size; empty
// when there is no such file.
QString filInfo(const QString& sti);

} // namespace FilHandlinger
