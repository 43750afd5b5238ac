// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>

// A read-only view of the object structure: the tree of script objects, their members and
// VBScript's own words, as the panel shows it. Nodes are named by their pre-order index
// (0 is the first top-level node), so the tree model of the panel and the plain list that
// the tests and "--check" use can both serve it.
//
// The icon digit (the first character of a node's data string) is also its kind: an
// object is a node with children and an icon below 3; its members are its children with
// an icon below 3. Icons 3 to 9 are shown but never taken as objects or members.
//
// The shipped structures use the digits so: 0 object, 1 method, 2 property, 3 statement,
// 4 function, 5 constant, 6 event, 7 group, 8 keyword or operator.
class ObjektStruktur {
public:
    virtual ~ObjektStruktur() = default;

    virtual int antal() const = 0;
    virtual QString tekst(int node) const = 0;
    // The icon digit, or -1 for a node without a data string.
    virtual int ikon(int node) const = 0;
    // The data string without its icon digit: the one-line definition.
    virtual QString definition(int node) const = 0;
    virtual int foraelder(int node) const = 0; // -1 for a top-level node
    virtual QList<int> boern(int node) const = 0;
    // Changes whenever the content changes (a reload), so lookups can cache.
    virtual quint64 revision() const = 0;
};

namespace Struktur {

constexpr int forsteIkonUdenforOrdbog = 3;

bool erObjekt(const ObjektStruktur& s, int node);
bool erMedlem(const ObjektStruktur& s, int node);
// The members of an object node, in tree order.
QList<int> medlemmer(const ObjektStruktur& s, int node);

// The first node at or after `fra` in pre-order whose text equals `tekst` ignoring case
// for A-Z; -1 when there is none.
int findNode(const ObjektStruktur& s, QStringView tekst, int fra = 0);
// The first child of `node` whose text equals `tekst` ignoring case for A-Z.
int findBarn(const ObjektStruktur& s, int node, QStringView tekst);

// The element key that names a node's printout and description files: the parent's text
// followed by the node's own. Empty for a node whose text does not start with one of the
// 58 letters; such a node keeps the key of the last node selected.
QString elementNoegle(const ObjektStruktur& s, int node);

} // namespace Struktur
