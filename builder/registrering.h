// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "shared/result.h"

#include <QString>
#include <QStringList>

// A structure is known to the builder by its registration file in the registration folder:
// three lines naming its structure file, its data file and its text-file folder.
struct Registrering {
    QString strukturfil;
    QString datafil;
    QString tekstmappe; // ends with '/'

    // The three paths of a structure kept in `folder`.
    static Registrering forFolder(const QString& folder);
};

namespace Registreringer {

// The names ("Hjælp.txt") of the registration files, in the order the folder lists them.
QStringList list(const QString& programdir);
// True when `navn` + ".txt" is listed, comparing "A" to "Z" as small letters.
bool isListed(const QStringList& entries, const QString& navn);

Result<Registrering> read(const QString& programdir, const QString& entry);
Status write(const QString& programdir, const QString& navn, const Registrering& reg);

} // namespace Registreringer
