// SPDX-License-Identifier: GPL-3.0-or-later
#include "strukturopslag.h"

#include "asciitekst.h"

// Answers name lookups on an object structure from three hash tables keyed by the lower-cased node
// text: every node, the object nodes, and the object nodes that have members. Each query calls
// opdater first, which rebuilds the tables when they were never built, after saetStruktur, or when
// the structure's revision changed. Inserting only when a key is absent keeps the first node in
// index order. With no structure the tables stay empty and every query answers false or -1.
StrukturOpslag::StrukturOpslag(const ObjektStruktur* struktur)
    : m_struktur(struktur)
{ }

void StrukturOpslag::saetStruktur(const ObjektStruktur* struktur)
{
    m_struktur = struktur;
    m_bygget = false;
}

void StrukturOpslag::opdater() const
{
    if (m_bygget && (!m_struktur || m_struktur->revision() == m_revision))
        return;
    m_objekter.clear();
    m_medMedlemmer.clear();
    m_noder.clear();
    m_bygget = true;
    if (!m_struktur)
        return;
    m_revision = m_struktur->revision();
    const ObjektStruktur& s = *m_struktur;
    for (int i = 0; i < s.antal(); ++i) {
        const QString noegle = AsciiTekst::lower(s.tekst(i));
        if (!m_noder.contains(noegle))
            m_noder.insert(noegle, i);
        if (!Struktur::erObjekt(s, i))
            continue;
        if (!m_objekter.contains(noegle))
            m_objekter.insert(noegle, i);
        if (!m_medMedlemmer.contains(noegle) && !Struktur::medlemmer(s, i).isEmpty())
            m_medMedlemmer.insert(noegle, i);
    }
}

bool StrukturOpslag::erKendtObjekt(QStringView tekst) const
{
    opdater();
    return m_objekter.contains(AsciiTekst::lower(tekst));
}

int StrukturOpslag::objektMedMedlemmer(QStringView type) const
{
    opdater();
    return m_medMedlemmer.value(AsciiTekst::lower(type), -1);
}

int StrukturOpslag::foersteNode(QStringView ord) const
{
    opdater();
    return m_noder.value(AsciiTekst::lower(ord), -1);
}
