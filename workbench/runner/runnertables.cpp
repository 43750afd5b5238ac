// SPDX-License-Identifier: GPL-3.0-or-later
#include "runnertables.h"

#include "platform/paths.h"

#include <QFileInfo>

namespace RunnerTables {

Balloon balloon(RunButton button, bool enabled)
{
    // Any button other than AktiverScript gets the cscript texts. Each text ends in a blank line.
    if (button == RunButton::AktiverScript) {
        if (enabled)
            return { QStringLiteral("Aktiver script"),
                QStringLiteral("Kørknappen:\nUdfør script eller andet relevant.\n"
                               "Opdater eventuelt fillisten bagefter.\n\n") };
        return { QStringLiteral("Ikke aktiveret."),
            QStringLiteral("Vælg fil i fillisten,\nder skal køres/aktiveres.\n\n") };
    }
    if (enabled)
        return { QStringLiteral("Aktiver script"),
            QStringLiteral("Udfør script, der skal køres som cscript.\n"
                           "Opdater eventuelt fillisten bagefter.\n\n") };
    return { QStringLiteral("Ikke aktiveret."),
        QStringLiteral("Vælg script i fillisten,\nder skal køres som cscript.\n\n") };
}

QList<ProgramEntry> programMenu()
{
    // The last entry has no program, so its caption alone says what it does.
    return {
        { QStringLiteral("Strukturprogrammet..."),
            QStringLiteral("Program til redigering af objektstrukturen"),
            QStringLiteral("Emnekort.exe") },
        { QStringLiteral("Struktur konstruktøren..."),
            QStringLiteral("Program til redigering af opgaver samt oprettelse af andre strukturer"),
            QStringLiteral("tavlebygger.exe") },
        { QStringLiteral("Informationsstrukturer..."),
            QStringLiteral("Program til visning af strukturer med tekstredigerings mulighed"),
            QStringLiteral("Tavlevis.exe") },
        { QStringLiteral("Opgaver..."), QStringLiteral("Opgaveprogrammet"),
            QStringLiteral("Dagsliste.exe") },
        { QStringLiteral("Information..."), QStringLiteral("Information om programmerne"),
            QString() },
    };
}

QList<ExampleFolder> exampleFolders(const QString& workFolder)
{
    const QString root = Paths::join(workFolder, QStringLiteral("Eksempler"));
    // The root comes first, then nine subfolders in this fixed order.
    QList<ExampleFolder> out { { QStringLiteral("Eksempler"), root } };
    for (const char* name :
        { "Andet", "Datoer og tid", "Dictionary", "Drev mapper og filer", "Hjemmelavede objekter",
            "Programmer", "Tal tekst og talsystemer", "Windows applets", "WindowsScriptFiles" }) {
        // Each caption is also the folder's name, so the path is the root joined with the caption.
        const QString caption = QString::fromUtf8(name);
        out.append({ caption, Paths::join(root, caption) });
    }
    return out;
}

QString opgaverScript(bool skiftDir, const QString& taskFolder, const QString& currentFolder)
{
    const QString name = QStringLiteral("opgaver.vbs");
    // With skiftDir on and taskFolder "/home/u/Opg" existing, the result is
    // "/home/u/Opg/opgaver.vbs". If the folder is empty or missing, the current folder is used
    // instead.
    if (skiftDir && !taskFolder.isEmpty() && QFileInfo(taskFolder).isDir())
        return Paths::join(taskFolder, name);
    return Paths::join(currentFolder, name);
}

QString defaultAddress()
{
    // A host name without a scheme, unlike homePage().
    return QStringLiteral("www.ravnpen.dk");
}

QString homePage()
{
    return QStringLiteral("https://www.ravnpen.dk/");
}

QString feedbackPage()
{
    return QStringLiteral("https://www.ravnpen.dk/sendmail.asp?strEmne=Ravnpen");
}

QString searchStartPage()
{
    return QStringLiteral("https://duckduckgo.com/");
}

} // namespace RunnerTables
