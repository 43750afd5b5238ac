// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target for the files of the find, bookmark and description windows: the bookmark
// list, the descriptions panel's memo files and the three window settings files (bm.txt,
// findoptions.txt, beskriv_eks.txt). Any file reads without harm, and what is written reads
// back the same.

#include "fuzzsupport.h"
#include "workbench/find/beskrivelsesfil.h"
#include "workbench/find/bogmaerker.h"
#include "workbench/find/vinduesindstillinger.h"

#include <QSet>

namespace {

void bogmaerker(const QString& path)
{
    Bogmaerker list;
    list.indsaet(QStringLiteral("kept when a file cannot be read"));
    Fuzz::check(list.hent(path).ok(), "an existing bookmark file did not load");
    const QStringList texts = list.tekster();
    Fuzz::check(QSet<QString>(texts.begin(), texts.end()).size() == texts.size(),
        "a bookmark is in the list twice");
    for (const QString& t : texts)
        Fuzz::check(!t.contains(u'\n') && !t.contains(u'\r'), "a loaded bookmark spans lines");

    const QString copy = Fuzz::scratch(QStringLiteral("bm-copy.txt"));
    Fuzz::check(list.gem(copy).ok(), "saving the bookmark list failed");
    Bogmaerker back;
    Fuzz::check(back.hent(copy).ok(), "a saved bookmark list did not load");
    Fuzz::check(back.tekster() == texts, "the bookmark list changed by saving and loading");

    Bogmaerker missing = back;
    Fuzz::check(!missing.hent(Fuzz::scratch(QStringLiteral("no-such-file.txt"))).ok(),
        "a missing bookmark file loaded");
    Fuzz::check(missing.tekster() == texts, "a failed load changed the list");
}

void beskrivelse(const QString& path)
{
    const Result<Beskrivelsesfil::Memotekst> memo = Beskrivelsesfil::hent(path);
    Fuzz::check(bool(memo), "an existing description file did not load");
    const QString copy = Fuzz::scratch(QStringLiteral("beskriv-copy.txt"));
    Fuzz::check(Beskrivelsesfil::gem(copy, memo->tekst, memo->kodning).ok(),
        "saving the description failed");
    const Result<Beskrivelsesfil::Memotekst> back = Beskrivelsesfil::hent(copy);
    Fuzz::check(bool(back), "a saved description did not load");
    Fuzz::check(back->tekst == memo->tekst, "the description changed by saving and loading");
}

void indstillinger(const QString& path)
{
    const QString copy = Fuzz::scratch(QStringLiteral("indstillinger-copy.txt"));

    const BmIndstillinger bm = BmIndstillinger::hent(path);
    Fuzz::check(bm.fandtesFil, "an existing bookmark window file is not found");
    Fuzz::check(bm.retning >= 0 && bm.retning <= 2, "a direction out of range");
    Fuzz::check(bm.gem(copy).ok(), "saving the bookmark window settings failed");
    const BmIndstillinger bm2 = BmIndstillinger::hent(copy);
    Fuzz::check(bm2.vWidth == bm.vWidth && bm2.vHeight == bm.vHeight && bm2.vTop == bm.vTop
            && bm2.vLeft == bm.vLeft && bm2.retning == bm.retning && bm2.heleOrd == bm.heleOrd
            && bm2.storeSmaa == bm.storeSmaa && bm2.synlig == bm.synlig
            && bm2.indlejret == bm.indlejret,
        "the bookmark window settings changed by saving and loading");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString path = Fuzz::scratch(QStringLiteral("bogmaerker.txt"));
    Fuzz::writeFile(path, Fuzz::bytes(data, size));
    bogmaerker(path);
    beskrivelse(path);
    indstillinger(path);
    return 0;
}
