// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "workbench/scripthelp/strukturliste.h"

#include <QTest>

// A small object structure in the file format: one line per node, tabs for depth, and
// the data line (icon digit + definition) after a '|'.
inline StrukturListe lillestruktur(const QStringList& linjer)
{
    QStringList struktur, data;
    for (const QString& l : linjer) {
        const qsizetype bar = l.indexOf(u'|');
        struktur.append(l.left(bar));
        data.append(l.mid(bar + 1));
    }
    Result<StrukturListe> s = StrukturListe::fraLinjer(struktur, data);
    if (!s)
        qFatal("fixture: %s", qPrintable(s.error()));
    return s.value();
}

// Enough of the real objects to exercise the checker and the completion.
inline StrukturListe scriptstruktur()
{
    return lillestruktur({
        "WScript|0Scriptværten",
        "\tEcho|1Echo tekst",
        "\tArguments|2Argumenterne",
        "\tStdOut|2Standard-ud",
        "FileSystemObject|0Filsystemet",
        "\tGetFolder|1GetFolder(sti)",
        "\tGetFile|1GetFile(sti)",
        "\tDrives|2Drevene",
        "\tOpenTextFile|1OpenTextFile(fil)",
        "Folder|0En mappe",
        "\tFiles|2Filerne",
        "\tSubFolders|2Undermapperne",
        "\tName|2Navnet",
        "File|0En fil",
        "\tName|2Navnet",
        "Drive|0Et drev",
        "\tDriveLetter|2Bogstavet",
        "TextStream|0En tekststrøm",
        "\tWriteLine|1WriteLine(tekst)",
        "\tAtEndOfStream|2Slut",
        "\tOnClose|6En hændelse, ikke et medlem",
        "Arguments|0Argumenterne",
        "\tCount|2Antal",
        "Tom|0Et objekt uden medlemmer",
        "\tNote|7Kun en note",
        "VBScript|7Sproget",
        "\tMsgBox|4MsgBox(tekst)",
        "\tDim|3Dim navn",
        "\tDictionary|4Ikke et objekt: ikon 4",
        "\t\tAdd|1Tilføj",
    });
}
