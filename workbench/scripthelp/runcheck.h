// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <QTextStream>

// "ravnpen --check FILE...": the checker run on scripts without a window. Per file it
// prints the object list and the information list as the object panel would show them
// after opening the file. Exit status: 0 when no file has a report, 1 when some file has
// one, 2 when a file or the object structure could not be read.
struct CheckKilder {
    QString strukturfil; // allestrukturer.txt
    QString datafil; // alledata.txt
    QString defaultfil; // default.txt, the objects every script has

    static CheckKilder fraArbejdsmappe(const QString& arbejdsmappe);
};

int runCheck(
    const QStringList& filer, const CheckKilder& kilder, QTextStream& ud, QTextStream& fejl);

// True for the documents the checker works on: ".vbs" and ".wsf".
bool erScriptDokument(const QString& filnavn);
