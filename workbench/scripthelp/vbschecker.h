// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "blokfuldfoerelse.h"
#include "strukturopslag.h"

#include <optional>
#include <QHash>
#include <QStringList>
#include <QVector>

// A row of the object panel's object list.
struct ObjektRaekke {
    QString element; // the variable's name as written
    QString strukturelement; // its type
    bool operator==(const ObjektRaekke&) const = default;
};

// The checker of one script document: it follows the objects the script creates and
// derives (Set x = CreateObject(...), Set x = y.Member, For Each x In y), keeps them in a
// registry and fills the object panel's two lists. The window shows the lists and applies
// block completions; everything here works on plain lines.
class VbsChecker {
public:
    explicit VbsChecker(const StrukturOpslag* opslag);

    // The registry: names at even positions, each followed by its type.
    const QStringList& SL() const { return m_SL; }
    const QVector<ObjektRaekke>& objdis() const { return m_objdis; }
    const QStringList& infoBox() const { return m_infoBox; }

    // Appends the pair and lists it as an object or reports its type as unknown.
    void registrerObjekt(const QString& navn, const QString& type, int linjeIndeks);
    // The type of the first registration of the name (A-Z ignoring case); empty if none.
    QString findObjektType(QStringView navn) const;
    // The type of the latest registration, which is what a typed "x." looks up.
    QString sidsteObjektType(QStringView navn) const;
    bool erKendtObjekt(QStringView tekst) const;

    // Analyses one line. When the line is the eligible one (the document's last, as the
    // caret saw it) and it opens a block, the closing line is returned for the window to
    // append; a block line then registers nothing, except a For Each line.
    std::optional<Blokafslutning> analyserLinie(
        const QString& linje, int linjeIndeks, bool kanFuldfoeres = false);

    // Starts the registry afresh from the defaults (pairs of lines, reported as line 0)
    // and every line of the script.
    void InsertObjects(const QStringList& linjer, const QStringList& defaults);
    // A full re-read: both lists cleared, then InsertObjects. `sidsteLinje` is the line
    // that may get a block completion, -1 for none.
    std::optional<Blokafslutning> readScript(
        const QStringList& linjer, const QStringList& defaults, int sidsteLinje = -1);

    void tilfoejInfo(const QString& rapport) { m_infoBox.append(rapport); }
    void rydInfo() { m_infoBox.clear(); }

private:
    void valider(const QString& navn, const QString& type, int linjeIndeks);
    void rapporter(int linjeIndeks, const QString& tekst);
    void analyserSet(const QStringList& tokens, int linjeIndeks);
    void analyserForEach(const QStringList& tokens, int linjeIndeks);
    void tilfoejPar(const QString& navn, const QString& type);

    const StrukturOpslag* m_opslag;
    QStringList m_SL;
    QHash<QString, QString> m_foerste;
    QHash<QString, QString> m_sidste;
    QVector<ObjektRaekke> m_objdis;
    QStringList m_infoBox;
};

// The explanation a click on a report gives, or nothing for a report of line 0 or one
// without a line number. A line that no longer exists is shown as empty.
std::optional<QString> infoBoxForklaring(const QString& rapport, const QStringList& linjer);
