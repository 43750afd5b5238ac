// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target for the small list files of the main window: the type list
// (typeliste.txt), the recent files and folders (reopen.txt, reopendir.txt) and the last
// opened documents (fitem.txt). Any file reads without harm, within the lists' limits,
// and what is written reads back the same.

#include "fuzzsupport.h"
#include "shared/settingsfile.h"
#include "workbench/shell/lastopened.h"
#include "workbench/shell/treopenfiler.h"
#include "workbench/shell/typeliste.h"

namespace {

// Reads the input's lines as a type list and checks that they survive a round trip through
// toLines. The other helpers run over the parsed list; most of their results go unchecked, so a
// crash or a sanitizer report is the only failure they can show.
void typeliste(const QString& path)
{
    // Goes through SettingsFile, so the type list splits into lines the same way as the other
    // settings files.
    const QList<FileType> types = Typeliste::fromLines(SettingsFile::load(path).lines());
    // Only the parsed list is compared. If fromLines drops a malformed line, that line does not
    // count, but everything kept must read back equal.
    Fuzz::check(Typeliste::fromLines(Typeliste::toLines(types)) == types, "type list round trip");
    // The results are discarded: these calls run only so their code meets every list the fuzzer
    // builds.
    Typeliste::typeBoxEntries(types);
    Typeliste::filterText(types);
    for (const TemplateRow& row : Typeliste::templateRows(types)) {
        // No template row may be made for the catch-all mask "*.*".
        Fuzz::check(row.mask != QLatin1String("*.*"), "a template row for *.*");
        Typeliste::extensionOfMask(row.mask);
    }
    for (const FileType& t : types) {
        // The name is whatever the input held, even empty, and the mask made from it must still
        // begin with "*.".
        const QString mask = Typeliste::maskFromInput(t.name);
        Fuzz::check(mask.startsWith(QLatin1String("*.")), "a mask without *.");
        Typeliste::isItTextfile(types, Typeliste::extensionOfMask(t.mask));
        Typeliste::DokumentType(t.name);
    }
}

// Reads the input as a recent list of the given kind, checks its bounds, and saves it to a copy.
// It reads the copy back and compares the entries, then clicks every entry and deletes outside the
// list.
void reopen(const QString& path, TItemtype kind)
{
    TReopenFiler list;
    list.Itemfile = path;
    list.Itemtype = kind;
    list.HentReopenFiler();
    // Filantal is the list's capacity: it must be at least one, even when read from an empty or
    // garbled file.
    Fuzz::check(list.Filantal >= 1, "the list holds no entries");
    Fuzz::check(list.Antal() <= list.Filantal, "more entries than the list may hold");
    for (int i = 0; i < list.Antal(); ++i)
        GetBibliotek(list.Ropen().at(i).Filnavn);

    TReopenFiler copy;
    copy.Itemfile = Fuzz::scratch(QStringLiteral("reopen-copy.txt"));
    copy.Itemtype = kind;
    // The entries are taken before saving, so the comparison is against what was read.
    const QList<TReopenRec> before = list.Ropen();
    // Saving to the copy path leaves the input file untouched for the next reopen call and for
    // lastOpened, which read the same path.
    list.Itemfile = copy.Itemfile;
    Fuzz::check(list.GemReopenFiler().ok(), "saving the recent list failed");
    copy.HentReopenFiler();
    // Both the capacity and the number of entries must survive saving and reading.
    Fuzz::check(copy.Filantal == list.Filantal && copy.Antal() == int(before.size()),
        "the recent list changed size by saving and reading");
    for (int i = 0; i < copy.Antal(); ++i) {
        Fuzz::check(copy.Ropen().at(i).Caption == before.at(i).Caption
                && copy.Ropen().at(i).Filnavn == before.at(i).Filnavn,
            "a recent entry changed by saving and reading");
    }
    // The count is read once at the start, and each index from the last down to 0 is clicked once.
    for (int i = copy.Antal(); i > 0; --i)
        copy.klik(i - 1);
    // -1 and Antal() lie just outside each end of the list, so DeleteItemAt must cope with indexes
    // it does not hold.
    copy.DeleteItemAt(-1);
    copy.DeleteItemAt(copy.Antal());
}

// Loads the input as the last opened list with no captions file, checks its limit and that
// captions keep step with items, then saves to two files and reloads. Only the items are compared;
// the captions are not.
void lastOpened(const QString& path)
{
    LastOpened list;
    // An empty captions path, so only the items come from the input.
    list.load(path, QString());
    Fuzz::check(list.items().size() <= LastOpened::kMax, "too many last opened documents");
    Fuzz::check(list.items().size() == list.captions().size(), "captions out of step");
    const QString items = Fuzz::scratch(QStringLiteral("fitem-copy.txt"));
    const QString captions = Fuzz::scratch(QStringLiteral("fitemcap-copy.txt"));
    Fuzz::check(list.save(items, captions).ok(), "saving the last opened list failed");
    LastOpened back;
    back.load(items, captions);
    // Items read back from the saved pair must equal those loaded from the input.
    Fuzz::check(back.items() == list.items(), "the last opened list changed");
}

} // namespace

// One input is written once and read in turn as every kind of list, each reader meeting bytes
// meant for another.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString path = Fuzz::scratch(QStringLiteral("liste.txt"));
    Fuzz::writeFile(path, Fuzz::bytes(data, size));
    typeliste(path);
    // The same file is read as each of the three item kinds.
    reopen(path, TItemtype::itFil);
    reopen(path, TItemtype::itBibliotek);
    reopen(path, TItemtype::itAndet);
    lastOpened(path);
    return 0;
}
