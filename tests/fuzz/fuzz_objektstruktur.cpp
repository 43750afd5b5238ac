// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target for the object-structure files (a structure file and its data file, as
// the panel and "--check" read them): any pair builds a consistent tree or fails with a
// message, and the panel's lookups stay inside the tree.

#include "fuzzsupport.h"
#include "shared/textfile.h"
#include "workbench/scripthelp/asciitekst.h"
#include "workbench/scripthelp/strukturliste.h"
#include "workbench/scripthelp/strukturopslag.h"
#include "workbench/scripthelp/strukturpanel.h"

namespace {

// One forward pass over the nodes. Every parent comes before its children, so the parent's level
// has already been checked when a child's is.
void checkTree(const StrukturListe& s)
{
    const int n = s.antal();
    for (int i = 0; i < n; ++i) {
        const int far = s.foraelder(i);
        // -1 marks a top-level node. A parent index below the child's own rules out cycles.
        Fuzz::check(far >= -1 && far < i, "a parent after its child");
        Fuzz::check(far < 0 || s.boern(far).contains(i), "a child its parent does not list");
        for (int barn : s.boern(i))
            Fuzz::check(barn > i && barn < n && s.foraelder(barn) == i, "a stray child");
        Fuzz::check(s.niveau(i) == (far < 0 ? 0 : s.niveau(far) + 1), "a level out of step");
        const int ikon = s.ikon(i);
        Fuzz::check(ikon >= 0 && ikon <= 9, "an icon that is no digit");
        // Members must be children of i that erMedlem also accepts.
        for (int m : Struktur::medlemmer(s, i))
            Fuzz::check(s.foraelder(m) == i && Struktur::erMedlem(s, m), "a member elsewhere");
    }
}

// For each of the first nodes, compares the lookup's answers with brute-force walks of the tree
// and calls the panel's helpers on it.
void lookups(const StrukturListe& s)
{
    const StrukturOpslag opslag(&s);
    Strukturpanel::Elementfiler filer;
    // The lookups of the first nodes are enough: each search walks the whole tree.
    const int n = std::min(s.antal(), 64);
    for (int i = 0; i < n; ++i) {
        const QString tekst = s.tekst(i);
        // Node i itself has this text, so the first match must lie at or before i.
        const int foerste = opslag.foersteNode(tekst);
        Fuzz::check(foerste >= 0 && foerste <= i, "a node's own text is not found");
        bool objekt = false;
        // Brute force: the text names a known object if any node with an ASCII-equal text is an
        // object.
        for (int j = 0; j < s.antal() && !objekt; ++j)
            objekt = AsciiTekst::lige(s.tekst(j), tekst) && Struktur::erObjekt(s, j);
        Fuzz::check(opslag.erKendtObjekt(tekst) == objekt, "the object index disagrees");
        const int med = opslag.objektMedMedlemmer(tekst);
        // A negative result means no such object; otherwise the object found must have members.
        Fuzz::check(med < 0 || !Struktur::medlemmer(s, med).isEmpty(), "an object without members");
        const Strukturpanel::Fund fund = Strukturpanel::FindBeskrivelse(s, tekst, i);
        Fuzz::check(fund.node >= 0 && fund.node < s.antal(), "a find outside the tree");
        // The result is unused; the call runs only so its code meets the tree.
        Struktur::findBarn(s, i, tekst);
        // Each call gets the files the previous node produced; a node that gives none keeps the
        // last ones.
        const auto naeste = Strukturpanel::elementfiler(
            s, i, QStringLiteral("/ud"), QStringLiteral("/eks"), filer);
        if (naeste)
            filer = *naeste;
        // true with an empty string must insert exactly the node's own text.
        const auto indsat = Strukturpanel::InsertText(s, i, true, QString());
        Fuzz::check(indsat && *indsat == tekst, "Kort udskrift inserts something else");
    }
    // antal() is one past the last node, so nothing may be inserted for it.
    Fuzz::check(!Strukturpanel::InsertText(s, s.antal(), true, QString()), "text past the end");
}

} // namespace

// The input is split into a structure file and a data file, and both are decoded and split into
// lines as text files.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QList<QByteArray> files = Fuzz::parts(Fuzz::bytes(data, size), 2);
    const QStringList strukturLinjer = TextFile::splitLines(TextFile::decode(files[0]).text);
    const QStringList dataLinjer = TextFile::splitLines(TextFile::decode(files[1]).text);
    const Result<StrukturListe> s = StrukturListe::fraLinjer(strukturLinjer, dataLinjer);
    if (!s) {
        // A failed load must explain itself.
        Fuzz::check(!s.error().isEmpty(), "a failed load without a message");
        return 0;
    }
    // Each structure line must become one node.
    Fuzz::check(s->antal() == strukturLinjer.size(), "a structure line was left out");
    checkTree(*s);
    lookups(*s);
    for (const QString& linje : dataLinjer) {
        const Result<int> bredde = Strukturpanel::strukturbredde(linje);
        // Each data line is also tried as a width; any line that parses must lie between 238 and
        // 360.
        Fuzz::check(!bredde || (*bredde >= 238 && *bredde <= 360), "a width outside its bounds");
    }
    return 0;
}
