// SPDX-License-Identifier: GPL-3.0-or-later
#include "strukturliste.h"

#include "shared/textfile.h"

#include <atomic>

namespace {

// Loads the object structure from two parallel line lists. bygTrae turns the indented structure
// lines into nodes in pre-order with parent and child indices, and fraLinjer then pairs node i
// with data line i, whose first character is the icon digit and whose rest is the definition. hent
// reads both files and hands their lines to fraLinjer. Each list built takes a new revision from
// this process-wide atomic counter, so a lookup that caches by revision sees any reload as a
// change.
std::atomic<quint64> naesteRevision { 1 };

int ikonCiffer(QChar c)
{
    return c >= u'0' && c <= u'9' ? c.unicode() - u'0' : -1;
}

int indrykning(const QString& linje)
{
    int n = 0;
    while (n < linje.size() && (linje[n] == u'\t' || linje[n] == u' '))
        ++n;
    return n;
}

} // namespace

int StrukturListe::ikon(int node) const
{
    // ikon and definition split the data line: for "2Item property" the icon is 2 and the
    // definition "Item property". An empty data string gives icon -1.
    const QString& data = m_noder.at(node).data;
    if (data.isEmpty())
        return -1;
    return ikonCiffer(data.front());
}

QString StrukturListe::definition(int node) const
{
    return m_noder.at(node).data.mid(1);
}

int StrukturListe::niveau(int node) const
{
    int n = 0;
    // Counts the steps up to a root, so a root is level 0; the parents are walked on every call
    // instead of keeping the indentation.
    for (int far = m_noder.at(node).foraelder; far >= 0; far = m_noder.at(far).foraelder)
        ++n;
    return n;
}

Status StrukturListe::bygTrae(StrukturListe& liste, const QStringList& linjer)
{
    // The level of a line is its count of leading tabs and spaces; it may be at most one
    // deeper than the node read before it, which is what keeps the file a tree.
    QVector<int> sti; // the chain of ancestors of the node read last, itself included
    for (const QString& linje : linjer) {
        const int ind = indrykning(linje);
        const QString tekst = linje.mid(ind);
        // The first line is level 0 whatever its indentation, so an indented first line does not
        // fail the load.
        const int niveau = sti.isEmpty() ? 0 : ind;
        // sti holds one entry per level of the last node, so a level equal to its size makes the
        // new node a child of that node, and anything larger skips a level. After a root and its
        // child sti has two entries: a line with two leading tabs is accepted, one with three is
        // refused.
        if (niveau > sti.size())
            return Status::failure(
                QStringLiteral("Invalid level (%1) for item \"%2\"").arg(niveau).arg(tekst));
        // Cutting sti back to the level drops the ancestors this line closes, which leaves its
        // parent at the back.
        sti.resize(niveau);
        Node node;
        node.tekst = tekst;
        node.foraelder = sti.isEmpty() ? -1 : sti.back();
        // The node's index is its position in m_noder, so the parent's children list can name it
        // before it is appended.
        const int indeks = int(liste.m_noder.size());
        if (node.foraelder >= 0)
            liste.m_noder[node.foraelder].boern.append(indeks);
        liste.m_noder.append(node);
        sti.append(indeks);
    }
    return {};
}

Result<StrukturListe> StrukturListe::fraLinjer(
    const QStringList& strukturLinjer, const QStringList& dataLinjer)
{
    StrukturListe liste;
    liste.m_revision = naesteRevision++;
    if (Status s = bygTrae(liste, strukturLinjer); !s)
        return Result<StrukturListe>::failure(s.error());
    // Data lines beyond the node count are ignored; only too few lines fail the load.
    for (int i = 0; i < liste.antal(); ++i) {
        if (i >= dataLinjer.size())
            return Result<StrukturListe>::failure(
                QStringLiteral("Datafilen har ingen linje til element %1 (\"%2\").")
                    .arg(i + 1)
                    .arg(liste.m_noder[i].tekst));
        const QString& data = dataLinjer[i];
        if (data.isEmpty() || ikonCiffer(data.front()) < 0)
            return Result<StrukturListe>::failure(
                QStringLiteral("Linje %1 i datafilen begynder ikke med et ikonciffer: \"%2\"")
                    .arg(i + 1)
                    .arg(data));
        liste.m_noder[i].data = data;
    }
    return liste;
}

Result<StrukturListe> StrukturListe::hent(const QString& strukturfil, const QString& datafil)
{
    const Result<TextLines> struktur = TextFile::readLines(strukturfil);
    if (!struktur)
        return Result<StrukturListe>::failure(struktur.error());
    const Result<TextLines> data = TextFile::readLines(datafil);
    if (!data)
        return Result<StrukturListe>::failure(data.error());
    return fraLinjer(struktur->lines, data->lines);
}
