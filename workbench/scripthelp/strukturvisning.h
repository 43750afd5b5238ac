// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "strukturliste.h"

#include <QIcon>
#include <QTreeWidget>
#include <QVector>

// The object structure shown as a tree ("objektstruktur"). It keeps the loaded list, which
// the checker and the completion read as their dictionary, and one item per node in
// pre-order, so a node index from the dictionary selects its item.
class StrukturVisning : public QTreeWidget {
    Q_OBJECT
public:
    explicit StrukturVisning(QWidget* parent = nullptr);

    // Replaces all nodes.
    void vis(StrukturListe liste);
    const StrukturListe& struktur() const { return m_liste; }

    int valgt() const; // -1 when no node is selected
    void vaelg(int node); // makes the node visible and selects it
    // Collapses the whole tree, then shows, selects and expands the node one level.
    void fokus(int node);
    bool harBoern(int node) const;

    QIcon ikon(int ciffer) const;

private:
    StrukturListe m_liste;
    QVector<QTreeWidgetItem*> m_items;
    QIcon m_ikoner[11];
};
