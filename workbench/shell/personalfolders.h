// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The user's three personal folders under the work folder: <user>/Scripts, /Opgaver, /WMI.
// Either all three are set or all three are empty.
struct PersonalFolders {
    QString scriptMappe;
    QString opgaveMappe;
    QString wmiMappe;

    static PersonalFolders forUser(const QString& programdir, const QString& brugernavn);
    bool anyEmpty() const;
    // True when all three are set and exist as folders.
    bool valid() const;
    void clear() { *this = {}; }
};

enum class MappeKind { Script = 1, Opgave = 2, Wmi = 3 };

// Makes sure the folder exists, creating missing parents. Returns an empty text when it
// exists or was created, else the Danish message to show.
QString KontrolMappe(const QString& path, MappeKind kind);
