// SPDX-License-Identifier: GPL-3.0-or-later
#include "runcheck.h"

#include "platform/paths.h"
#include "shared/linjelaeser.h"
#include "shared/textfile.h"
#include "strukturliste.h"
#include "vbschecker.h"

#include <QFileInfo>

// All three paths hang off the working folder: the two structure files in its strukturobjekter
// folder and the defaults under options/boxfiler.
CheckKilder CheckKilder::fraArbejdsmappe(const QString& arbejdsmappe)
{
    const QString struktur = Paths::join(arbejdsmappe, QStringLiteral("strukturobjekter"));
    return { Paths::join(struktur, QStringLiteral("allestrukturer.txt")),
        Paths::join(struktur, QStringLiteral("alledata.txt")),
        Paths::join(arbejdsmappe, QStringLiteral("options/boxfiler/default.txt")) };
}

// The extension is lower-cased before comparing, so "A.VBS" counts; the result of Paths::extension
// is compared with its dot.
bool erScriptDokument(const QString& filnavn)
{
    const QString ext = Paths::extension(filnavn).toLower();
    return ext == QLatin1String(".vbs") || ext == QLatin1String(".wsf");
}

namespace {

void skrivPanel(const VbsChecker& checker, QTextStream& ud)
{
    ud << "Element\tStrukturelement\n";
    for (const ObjektRaekke& r : checker.objdis())
        ud << r.element << '\t' << r.strukturelement << '\n';
    ud << "Eventuelt: Information\n";
    for (const QString& rapport : checker.infoBox())
        ud << rapport << '\n';
}

} // namespace

// A structure that fails to load returns 2 before any file is listed. Per file the status only
// rises: 2 for an unreadable file, and 1 for reports only while it is still 0, so a later report
// never hides an earlier 2.
int runCheck(
    const QStringList& filer, const CheckKilder& kilder, QTextStream& ud, QTextStream& fejl)
{
    const Result<StrukturListe> struktur = StrukturListe::hent(kilder.strukturfil, kilder.datafil);
    if (!struktur) {
        fejl << "Objektstrukturen kunne ikke indlæses: " << struktur.error() << '\n';
        return 2;
    }
    // A missing defaults file means no objects from the start, as in the document window.
    QStringList defaults;
    // A defaults file that exists but cannot be read also leaves the defaults empty, with no
    // message.
    if (QFileInfo::exists(kilder.defaultfil)) {
        if (const Result<TextLines> d = TextFile::readLines(kilder.defaultfil))
            defaults = d->lines;
    }
    const StrukturOpslag opslag(&*struktur);
    int status = 0;
    for (const QString& fil : filer) {
        ud << "== " << fil << '\n';
        // Line by line: a file of any size is checked in the memory of its longest line.
        LinjeLaeser laeser(fil);
        // The file is opened before its extension is checked, so a missing file of any type still
        // sets 2.
        if (const Status aaben = laeser.open(); !aaben) {
            fejl << fil << ": " << aaben.error() << '\n';
            status = 2;
            continue;
        }
        if (!erScriptDokument(fil)) {
            ud << "Ikke et scriptdokument (.vbs eller .wsf): intet kontrolleret\n";
            continue;
        }
        // A fresh checker per file, seeded with the defaults, keeps one script's objects out of
        // the next.
        VbsChecker checker(&opslag);
        checker.readScript({}, defaults);
        QString linje;
        for (int i = 0; laeser.next(linje); ++i)
            checker.analyserLinie(linje, i);
        // A read error partway through leaves that file's panel unprinted.
        if (!laeser.error().isEmpty()) {
            fejl << fil << ": " << laeser.error() << '\n';
            status = 2;
            continue;
        }
        skrivPanel(checker, ud);
        if (!checker.infoBox().isEmpty() && status == 0)
            status = 1;
    }
    ud.flush();
    fejl.flush();
    return status;
}
