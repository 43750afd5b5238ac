// SPDX-License-Identifier: GPL-3.0-or-later
#include "objektstruktur.h"

#include "asciitekst.h"

namespace Struktur {

// Needs an icon digit below forsteIkonUdenforOrdbog and at least one child. A node without a data
// string has icon -1 and fails, as does an icon-5 node with children.
bool erObjekt(const ObjektStruktur& s, int node)
{
    const int ikon = s.ikon(node);
    return ikon >= 0 && ikon < forsteIkonUdenforOrdbog && !s.boern(node).isEmpty();
}

// The same icon test without the child condition, so every object also passes as a member.
bool erMedlem(const ObjektStruktur& s, int node)
{
    const int ikon = s.ikon(node);
    return ikon >= 0 && ikon < forsteIkonUdenforOrdbog;
}

QList<int> medlemmer(const ObjektStruktur& s, int node)
{
    QList<int> ud;
    for (int barn : s.boern(node)) {
        if (erMedlem(s, barn))
            ud.append(barn);
    }
    return ud;
}

// A negative fra is treated as 0; pre-order indices are scanned upward, so the first match is
// returned.
int findNode(const ObjektStruktur& s, QStringView tekst, int fra)
{
    const int n = s.antal();
    for (int i = qMax(0, fra); i < n; ++i) {
        if (AsciiTekst::lige(s.tekst(i), tekst))
            return i;
    }
    return -1;
}

int findBarn(const ObjektStruktur& s, int node, QStringView tekst)
{
    if (node < 0 || node >= s.antal())
        return -1;
    for (int barn : s.boern(node)) {
        if (AsciiTekst::lige(s.tekst(barn), tekst))
            return barn;
    }
    return -1;
}

// Only one parent level is used: a "WScript" parent and an "Echo" node give "WScriptEcho", and a
// top-level node gives its own text.
QString elementNoegle(const ObjektStruktur& s, int node)
{
    if (node < 0 || node >= s.antal())
        return {};
    const QString tekst = s.tekst(node);
    if (tekst.isEmpty() || !AsciiTekst::erElementBogstav(tekst.front()))
        return {};
    const int far = s.foraelder(node);
    return far < 0 ? tekst : s.tekst(far) + tekst;
}

} // namespace Struktur
