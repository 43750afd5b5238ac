// SPDX-License-Identifier: GPL-3.0-or-later
#include "typelistwidget.h"

#include <QHeaderView>

namespace {

// Column 0 holds the name and its check box, and column 1 the mask. A partly checked box reads as
// unchecked.
TypeListWidget::Row rowOf(const QTreeWidgetItem* item)
{
    return { item->text(0), item->text(1), item->checkState(0) == Qt::Checked };
}

} // namespace

TypeListWidget::TypeListWidget(
    const QString& nameHeader, const QString& maskHeader, QWidget* parent)
    : QTreeWidget(parent)
{
    setHeaderLabels({ nameHeader, maskHeader });
    // No root decoration, because the rows are flat with no children.
    setRootIsDecorated(false);
    header()->setSectionResizeMode(0, QHeaderView::Stretch);
}

void TypeListWidget::addRow(const QString& name, const QString& mask, bool checked)
{
    // Giving the tree as parent appends the item as the last top-level row. The user-checkable
    // flag lets the box be toggled.
    auto* item = new QTreeWidgetItem(this, { name, mask });
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(0, checked ? Qt::Checked : Qt::Unchecked);
}

QList<TypeListWidget::Row> TypeListWidget::rows() const
{
    QList<Row> out;
    for (int i = 0; i < topLevelItemCount(); ++i)
        out.append(rowOf(topLevelItem(i)));
    return out;
}

std::optional<TypeListWidget::Row> TypeListWidget::selectedRow() const
{
    // A current item can exist without being selected, and then no row is returned.
    const QTreeWidgetItem* item = currentItem();
    if (!item || !item->isSelected())
        return std::nullopt;
    return rowOf(item);
}
