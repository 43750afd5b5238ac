// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Every path of the work folder layout and of the program's own folder, fixed once at
// start. All windows read their paths from here.
struct Stier {
    QString programdir; // the work folder
    QString optdir; // settings files
    QString urldir;
    QString klichedir; // templates "kliche" + extension
    QString bogdir; // bookmark lists
    QString objektdir; // object lists for completion, among them default.txt
    QString strukturdir; // object structures
    QString strukturfile;
    QString datafile;
    QString udDir; // printouts per structure element
    QString eksemDir; // descriptions per structure element
    QString eksempeldir; // example scripts

    QString exeDir; // the executable's folder, no trailing separator
    QString wmidir; // programfiler beside the executable
    QString wmiFile;
    QString classFile; // in the XDG state folder: the program's folder may be read-only
    QString udskrivFile;
    QString udskrivFileHTML;

    QString optfil; // mainoptions.txt
};

// Builds every path by plain joining from the work folder and the executable's folder.
Stier SetStier(const QString& workFolder, const QString& exeDir);
