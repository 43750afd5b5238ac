// SPDX-License-Identifier: GPL-3.0-or-later
#include "filpanelmapper.h"

#include "platform/specialfolders.h"
#include "stier.h"

#include <QFileInfo>

namespace FilpanelMapper {

namespace {

// One folder action: its name as in handlinger, the function that finds its folder from the
// current paths, and the message shown when that function gives an empty path.
struct Opslag {
    const char* navn;
    QString (*mappe)(const Stier&);
    const char* fejl;
};

// Returns the path only when it names an existing directory and an empty string otherwise, so a
// workbench folder that is missing on disk is reported the same way as a special folder that
// cannot be found.
QString mappeEllerIntet(const QString& sti)
{
    return QFileInfo(sti).isDir() ? sti : QString();
}

// The Windows shell folders by what they hold; see SpecialFolders for Linux.
const Opslag opslag[] = {
    { "Adokudir", [](const Stier&) { return SpecialFolders::documents(); },
        "Kunne ikke finde dokumentmappen." },
    { "Adesktopdir", [](const Stier&) { return SpecialFolders::desktop(); },
        "Kunne ikke finde skrivebordsmappen." },
    { "Aklichedir", [](const Stier& s) { return mappeEllerIntet(s.klichedir); },
        "Kunne ikke finde klichemappen." },
    { "Aobjektdir", [](const Stier& s) { return mappeEllerIntet(s.objektdir); },
        "Kunne ikke finde objektmappen." },
    { "Amusikdir", [](const Stier&) { return SpecialFolders::music(); },
        "Kunne ikke finde musikmappen." },
    { "Avideodir", [](const Stier&) { return SpecialFolders::videos(); },
        "Kunne ikke finde videomappen." },
    { "Apicdir", [](const Stier&) { return SpecialFolders::pictures(); },
        "Kunne ikke finde billedmappen." },
    { "Aalldocu", [](const Stier&) { return SpecialFolders::publicDocuments(); },
        "Kunne ikke finde dokumentmappen for alle brugere." },
    { "AallMusik", [](const Stier&) { return SpecialFolders::publicMusic(); },
        "Kunne ikke finde musikmappen for alle brugere." },
    { "AallVideo", [](const Stier&) { return SpecialFolders::publicVideos(); },
        "Kunne ikke finde videomappen for alle brugere." },
    { "AallPic", [](const Stier&) { return SpecialFolders::publicPictures(); },
        "Kunne ikke finde billedmappen for alle brugere." },
};

} // namespace

// Built once, on the first call, and returned by reference for the rest of the run. Its eleven
// names are those of opslag in the same order, but find matches by name, so the two lists are tied
// only by their names.
const QList<Handling>& handlinger()
{
    static const QList<Handling> liste {
        { "Adokudir", "Dokumentmappe", "Skift til dokumentmappen" },
        { "Adesktopdir", "Skrivebordsmappe", "Skift til skrivebordsmappen" },
        { "Aklichedir", "Klichemappe", "Skift til klichemappe for at redigere klicheer" },
        { "Aobjektdir", "Objekt mappe", "Mappen med objekter til objekt popup" },
        { "Amusikdir", "Musikmappe", "Skift til musikmappe" },
        { "Avideodir", "Filmmappe", "Skift til videomappen" },
        { "Apicdir", "Billedmappe", "Skift til billedmappe" },
        { "Aalldocu", "Dokumentmappe", "Skift til alle brugeres dokumentmappe" },
        { "AallMusik", "Musikmappe", "Skift til alle brugeres musikmappe" },
        { "AallVideo", "Videomappe", "Skift til alle brugeres videomappe" },
        { "AallPic", "Billedmappe", "Skift til alle brugeres billedmappe" },
    };
    return liste;
}

// Walks the table until the name matches and calls that entry's function at this moment. A name
// that is in no entry gives a Svar with both fields empty, so there is no message to show either.
Svar find(const QString& navn, const Stier& stier)
{
    for (const Opslag& o : opslag) {
        if (navn == QLatin1String(o.navn)) {
            const QString mappe = o.mappe(stier);
            // An empty folder is the not-found case: the answer then carries the entry's message
            // in place of a path.
            if (mappe.isEmpty())
                return { {}, QString::fromUtf8(o.fejl) };
            return { mappe, {} };
        }
    }
    return {};
}

} // namespace FilpanelMapper
