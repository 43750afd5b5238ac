// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "objektstruktur.h"
#include "shared/result.h"

#include <QStringList>
#include <QVector>

// The object structure as a plain list of nodes in pre-order, read from a structure file
// and its data file. The panel's tree model serves the same view; this one needs no
// window, so the tests and "ravnpen --check" use it.
class StrukturListe : public ObjektStruktur {
public:
    StrukturListe() = default;

    // Builds the tree from the lines of the two files. A structure line more than one
    // level deeper than the node before it, a data line that does not start with a digit,
    // or too few data lines fail the load with a message naming the line.
    static Result<StrukturListe> fraLinjer(
        const QStringList& strukturLinjer, const QStringList& dataLinjer);
    static Result<StrukturListe> hent(const QString& strukturfil, const QString& datafil);

    int antal() const override { return int(m_noder.size()); }
    QString tekst(int node) const override { return m_noder.at(node).tekst; }
    int ikon(int node) const override;
    QString definition(int node) const override;
    int foraelder(int node) const override { return m_noder.at(node).foraelder; }
    QList<int> boern(int node) const override { return m_noder.at(node).boern; }
    quint64 revision() const override { return m_revision; }

    QString dataStreng(int node) const { return m_noder.at(node).data; }
    int niveau(int node) const;

private:
    struct Node {
        QString tekst;
        QString data;
        int foraelder = -1;
        QList<int> boern;
    };
    static Status bygTrae(StrukturListe& liste, const QStringList& linjer);

    QVector<Node> m_noder;
    quint64 m_revision = 0;
};
