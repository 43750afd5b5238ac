// SPDX-License-Identifier: GPL-3.0-or-later
#include "strukturpanel.h"

#include "asciitekst.h"
#include "platform/paths.h"
#include "shared/struktur/navneregler.h"
#include "shared/textfile.h"

#include <QDir>
#include <QFileInfo>

namespace Strukturpanel {

// Decides the object-structure panel's actions as plain functions over an ObjektStruktur and file
// paths: searching for a word, naming the printout and description files of a selected element,
// reading the text to insert, clamping the panel width, listing home-made structure files and
// composing the chosen structures into one pair of files. Nothing here keeps state; the caller
// passes the earlier selection or files back in where a result depends on them.
Fund FindBeskrivelse(const ObjektStruktur& s, QStringView ord, int valgt)
{
    if (s.antal() == 0)
        return {};
    // The search starts after the selection only when that is a node other than the first; with
    // node 3 selected among five it begins at 4, while node 0 or -1 starts at 0. When nothing more
    // is found node 0 comes back with fundet false.
    const int start = valgt > 0 && valgt < s.antal() ? valgt + 1 : 0;
    const int node = Struktur::findNode(s, ord, start);
    return node >= 0 ? Fund { node, true } : Fund { 0, false };
}

Result<Elementfiler> elementfiler(const ObjektStruktur& s, int node, const QString& udDir,
    const QString& eksemDir, const Elementfiler& forrige)
{
    const QString noegle = Struktur::elementNoegle(s, node);
    // An empty key keeps the earlier files, so selecting a node without a key leaves the shown
    // printout in place.
    if (noegle.isEmpty())
        return forrige;
    // The key comes from a structure file anyone may have written; "Gem" writes to it.
    if (const Status navn = Navneregler::checkName(noegle, QStringLiteral("Elementnavnet"));
        !navn) {
        return Result<Elementfiler>::failure(navn.error()
            + QStringLiteral("\nElementets udskrift og beskrivelse kan derfor ikke vises."));
    }
    // The same file name is used in both folders: key "abc" gives udDir/abc.txt and
    // eksemDir/abc.txt.
    const QString fil = noegle + QStringLiteral(".txt");
    return Elementfiler { Paths::join(udDir, fil), Paths::join(eksemDir, fil) };
}

std::optional<QString> InsertText(
    const ObjektStruktur& s, int valgt, bool kortUdskrift, const QString& fName)
{
    if (kortUdskrift) {
        // Under "Kort udskrift" before anything is selected there is no name to insert.
        if (valgt < 0 || valgt >= s.antal())
            return std::nullopt;
        return s.tekst(valgt);
    }
    // An empty path, one that names a folder, and a read failure all give nothing rather than an
    // error.
    if (fName.isEmpty() || !QFileInfo(fName).isFile())
        return std::nullopt;
    const Result<DecodedText> tekst = TextFile::read(fName);
    if (!tekst)
        return std::nullopt;
    return tekst->text;
}

Result<int> strukturbredde(const QString& tekst)
{
    bool ok = false;
    // Surrounding spaces are allowed: " 100" is read and clamped to 238, "400" to 360, while "12a"
    // fails.
    const int bredde = tekst.trimmed().toInt(&ok, 10);
    if (!ok)
        return Result<int>::failure(QStringLiteral("'%1' is not a valid integer value").arg(tekst));
    return qBound(mindsteBredde, bredde, stoersteBredde);
}

QStringList LoadStrukturBoks(const QString& strukturdir)
{
    const QDir dir(Paths::join(strukturdir, QStringLiteral("strukturer")));
    // Hidden and system files are listed too, sorted by name without regard to case.
    return dir.entryList({ QStringLiteral("*.txt") }, QDir::Files | QDir::Hidden | QDir::System,
        QDir::Name | QDir::IgnoreCase);
}

StrukturValg hovedstruktur(const QString& strukturdir)
{
    return { false, Paths::join(strukturdir, QStringLiteral("allestrukturer.txt")),
        Paths::join(strukturdir, QStringLiteral("alledata.txt")) };
}

namespace {

// Appends a structure file and its data file, or nothing when either is missing.
Status tilfoejPar(
    const QString& strukturfil, const QString& datafil, QStringList& s, QStringList& d)
{
    // A pair is used only when both files exist; a missing file skips the pair without a message,
    // while a read error stops the whole build.
    if (!QFileInfo(strukturfil).isFile() || !QFileInfo(datafil).isFile())
        return {};
    const Result<TextLines> sl = TextFile::readLines(strukturfil);
    if (!sl)
        return Status::failure(sl.error());
    const Result<TextLines> dl = TextFile::readLines(datafil);
    if (!dl)
        return Status::failure(dl.error());
    // Both lists grow together, so structure line i still meets data line i as long as each pair
    // of files is itself matched.
    s += sl->lines;
    d += dl->lines;
    return {};
}

} // namespace

Result<StrukturValg> valgteStrukturer(const QString& strukturdir, bool medtagHovedstruktur,
    const QStringList& valgte, const QStringList& liste)
{
    QStringList s, d;
    if (medtagHovedstruktur) {
        const StrukturValg hoved = hovedstruktur(strukturdir);
        if (Status st = tilfoejPar(hoved.strukturfile, hoved.datafile, s, d); !st)
            return Result<StrukturValg>::failure(st.error());
    }
    for (const QString& navn : valgte) {
        // A name that reaches outside the structure folders is not one of the list's files.
        if (navn.contains(u'/') || navn.contains(u'\\') || navn.contains(QLatin1String("..")))
            continue;
        if (Status st = tilfoejPar(Paths::join(strukturdir, QStringLiteral("strukturer/") + navn),
                Paths::join(strukturdir, QStringLiteral("data/") + navn), s, d);
            !st)
            return Result<StrukturValg>::failure(st.error());
    }
    // When no pair was added: with no home-made structures at all the panel is to be hidden,
    // otherwise the first listed structure's files are returned as they are, without being read or
    // combined.
    if (s.isEmpty()) {
        if (liste.isEmpty())
            return StrukturValg { true, {}, {} };
        return StrukturValg { false,
            Paths::join(strukturdir, QStringLiteral("strukturer/") + liste.front()),
            Paths::join(strukturdir, QStringLiteral("data/") + liste.front()) };
    }
    const StrukturValg valg { false,
        Paths::join(strukturdir, QStringLiteral("sammensatStruktur.txt")),
        Paths::join(strukturdir, QStringLiteral("sammensatDate.txt")) };
    // The data file is written first; if that fails the structure file is not written.
    if (Status st = TextFile::writeLines(valg.datafile, d); !st)
        return Result<StrukturValg>::failure(st.error());
    if (Status st = TextFile::writeLines(valg.strukturfile, s); !st)
        return Result<StrukturValg>::failure(st.error());
    return valg;
}

} // namespace Strukturpanel
