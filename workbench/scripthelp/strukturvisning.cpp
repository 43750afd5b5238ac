// SPDX-License-Identifier: GPL-3.0-or-later
#include "strukturvisning.h"

#include "strukturikoner.h"

#include <QHeaderView>

namespace {
// Shows a StrukturListe in a QTreeWidget with one item per node, kept in m_items at the node's
// index, and stores that index on each item under this custom data role so a selected item maps
// back to its node. The eleven icons are drawn once in the constructor: slots 0..9 for the digits
// and slot 10 for any other value.
constexpr int nodeRolle = Qt::UserRole + 1;
}

StrukturVisning::StrukturVisning(QWidget* parent)
    : QTreeWidget(parent)
{
    setObjectName(QStringLiteral("objektstruktur"));
    setHeaderHidden(true);
    setColumnCount(1);
    setUniformRowHeights(true);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setIconSize(QSize(16, 16));
    header()->setStretchLastSection(true);
    for (int i = 0; i < 11; ++i)
        m_ikoner[i] = strukturIkon(i < 10 ? i : -1);
}

QIcon StrukturVisning::ikon(int ciffer) const
{
    return m_ikoner[ciffer >= 0 && ciffer <= 9 ? ciffer : 10];
}

void StrukturVisning::vis(StrukturListe liste)
{
    m_liste = std::move(liste);
    clear();
    m_items.clear();
    m_items.reserve(m_liste.antal());
    for (int n = 0; n < m_liste.antal(); ++n) {
        const int far = m_liste.foraelder(n);
        // Parents come before their children in the list's pre-order, so m_items.at(far) already
        // exists when a child's item is created.
        auto* item = far < 0 ? new QTreeWidgetItem(this) : new QTreeWidgetItem(m_items.at(far));
        item->setText(0, m_liste.tekst(n));
        item->setData(0, nodeRolle, n);
        item->setIcon(0, ikon(m_liste.ikon(n)));
        const QString def = m_liste.definition(n);
        if (!def.isEmpty())
            item->setToolTip(0, def);
        m_items.append(item);
    }
}

int StrukturVisning::valgt() const
{
    const QTreeWidgetItem* item = currentItem();
    // The current item counts only while it is selected, so a current item that lost its selection
    // reports -1.
    return item && item->isSelected() ? item->data(0, nodeRolle).toInt() : -1;
}

void StrukturVisning::vaelg(int node)
{
    if (node < 0 || node >= m_items.size())
        return;
    QTreeWidgetItem* item = m_items.at(node);
    scrollToItem(item);
    setCurrentItem(item);
    item->setSelected(true);
}

void StrukturVisning::fokus(int node)
{
    if (node < 0 || node >= m_items.size())
        return;
    // Collapsing first means that after vaelg makes the node visible, only the path to it stays
    // open.
    collapseAll();
    vaelg(node);
    m_items.at(node)->setExpanded(true);
    // The second scroll puts the node at the top so its newly expanded children show below it.
    scrollToItem(m_items.at(node), QAbstractItemView::PositionAtTop);
}

bool StrukturVisning::harBoern(int node) const
{
    return node >= 0 && node < m_liste.antal() && !m_liste.boern(node).isEmpty();
}
