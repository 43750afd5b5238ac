// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "objektstruktur.h"

#include <QHash>

// The lookups the checker and the completion make on every line and keystroke, answered
// from an index of the object structure that is rebuilt when the structure changes. The
// answers are those of a walk in pre-order: the first node that fits wins.
class StrukturOpslag {
public:
    explicit StrukturOpslag(const ObjektStruktur* struktur = nullptr);

    void saetStruktur(const ObjektStruktur* struktur);
    const ObjektStruktur* struktur() const { return m_struktur; }

    // Some node has the text (A-Z ignoring case), has children and an icon below 3.
    bool erKendtObjekt(QStringView tekst) const;
    // The first object node of that name that has at least one member; -1 when none has.
    int objektMedMedlemmer(QStringView type) const;
    // The first node of any kind whose text equals the word ignoring case for A-Z.
    int foersteNode(QStringView ord) const;

private:
    void opdater() const;

    const ObjektStruktur* m_struktur = nullptr;
    mutable quint64 m_revision = 0;
    mutable bool m_bygget = false;
    mutable QHash<QString, int> m_objekter;
    mutable QHash<QString, int> m_medMedlemmer;
    mutable QHash<QString, int> m_noder;
};
