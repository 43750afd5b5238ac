// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target for a structure's two files (the structure file and the data file): any
// pair loads, or fails with a message; the tree's operations hold on whatever loaded; and a
// loaded tree saved and loaded again is the same tree.

#include "fuzzsupport.h"
#include "shared/cp1252.h"
#include "shared/struktur/strukturfiler.h"
#include "shared/struktur/strukturmodel.h"

namespace {

// The data file is written in Windows-1252 without a mark, whatever it was read in: data
// strings that do not survive that (text Windows-1252 cannot hold, or whose bytes read back
// as UTF-8) come back changed. Those are left out of the comparison.
bool dataSurvives(const QList<QString>& data)
{
    const QByteArray bytes = StrukturFiler::encodeData(data);
    return TextFile::splitLines(TextFile::decode(bytes).text) == data;
}

struct Flat {
    int depth;
    QString text;
    QString data;
    bool operator==(const Flat&) const = default;
};

QList<Flat> flatten(const StrukturModel& m)
{
    QList<Flat> out;
    m.forEach([&out](StrukturNode& n) {
        int depth = 0;
        for (const StrukturNode* p = n.parent; p && p->parent; p = p->parent)
            ++depth;
        out.append({ depth, n.text, n.data.value_or(QString()) });
    });
    return out;
}

void exercise(StrukturModel& m)
{
    const int count = m.nodeCount();
    for (int i = 0; i < count; ++i) {
        StrukturNode* n = m.nodeAt(i);
        Fuzz::check(n != nullptr, "a node inside the count is missing");
        Fuzz::check(m.nodeOf(m.indexOf(n)) == n, "a node's index leads elsewhere");
        m.setSelectedNode(n);
        Fuzz::check(m.getTheSelectedIndex() == i, "the selected index is not the node's");
        m.SelectedData();
        m.InfoFilnavn(QStringLiteral("html"));
        if (n->data)
            m.setSelected(*n->data);
    }
    Fuzz::check(m.nodeAt(count) == nullptr && m.nodeAt(-1) == nullptr, "a node past the end");
    if (count > 1) {
        // A drag of the last node onto the first, as a child.
        m.setFlytmode(TNodeAttachMode::naAddChild);
        m.MusDown(m.nodeAt(count - 1));
        m.MusUp(m.nodeAt(0), false);
        Fuzz::check(m.nodeCount() == count, "a drag changed the number of nodes");
    }
    m.sortAll();
    Fuzz::check(m.nodeCount() == count, "sorting changed the number of nodes");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QList<QByteArray> files = Fuzz::parts(Fuzz::bytes(data, size), 2);
    const QString strukturfil = Fuzz::scratch(QStringLiteral("struktur.txt"));
    const QString datafil = Fuzz::scratch(QStringLiteral("data.txt"));
    Fuzz::writeFile(strukturfil, files[0]);
    Fuzz::writeFile(datafil, files[1]);

    for (const bool dataOn : { true, false }) {
        StrukturModel m;
        m.setStrukturfile(strukturfil);
        m.setDatafile(datafil);
        m.setDataOn(dataOn);
        const Result<bool> loaded = m.HentStruktur();
        if (!loaded.ok()) {
            Fuzz::check(!loaded.error().isEmpty(), "a failed load without a message");
            continue;
        }
        const QList<Flat> before = flatten(m);

        StrukturModel copy;
        copy.setStrukturfile(Fuzz::scratch(QStringLiteral("struktur-kopi.txt")));
        copy.setDatafile(Fuzz::scratch(QStringLiteral("data-kopi.txt")));
        copy.setDataOn(dataOn);
        m.setStrukturfile(copy.Strukturfile());
        m.setDatafile(copy.Datafile());
        const Result<bool> saved = m.GemStruktur();
        Fuzz::check(saved.ok() && saved.value(), "saving a loaded structure failed");
        const Result<bool> reloaded = copy.HentStruktur();
        Fuzz::check(reloaded.ok(), "a saved structure does not load");
        QList<Flat> after = flatten(copy);
        QStringList data;
        for (const Flat& f : before)
            data.append(f.data.isEmpty() ? QStringLiteral("0") : f.data);
        if (dataOn && !dataSurvives(data)) {
            for (qsizetype i = 0; i < after.size() && i < before.size(); ++i)
                after[i].data = before[i].data;
        }
        Fuzz::check(after == before, "the tree changed by saving and loading");
        // A UTF-16 structure stays UTF-16 (an empty tree is an empty file, without a mark).
        const bool utf16
            = m.encoding() == TextEncoding::Utf16LE || m.encoding() == TextEncoding::Utf16BE;
        Fuzz::check(!utf16 || before.isEmpty() || copy.encoding() == m.encoding(),
            "a UTF-16 structure file changed its encoding");
        exercise(m);
    }
    return 0;
}
