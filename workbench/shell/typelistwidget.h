// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <QTreeWidget>

// A list of file types in two columns, name and mask, with a check box on each row: what
// the box means is the owner's ("active" in "Filtyper", "start from the template" in
// "Vælg filtype").
class TypeListWidget : public QTreeWidget {
    Q_OBJECT
public:
    struct Row {
        QString name;
        QString mask;
        bool checked = false;
    };

    TypeListWidget(const QString& nameHeader, const QString& maskHeader, QWidget* parent);

    void addRow(const QString& name, const QString& mask, bool checked);
    QList<Row> rows() const;
    // The current row, when it is also selected.
    std::optional<Row> selectedRow() const;

    // The list filled from rows of a type with a name, a mask and a flag for the check box.
    template <class T> void setRows(const QList<T>& rows, bool T::*checked)
    {
        clear();
        for (const T& r : rows)
            addRow(r.name, r.mask, r.*checked);
    }
    // The rows as that type: { name, mask, checked }.
    template <class T> QList<T> rowsAs() const
    {
        QList<T> out;
        for (const Row& r : rows())
            out.append(T { r.name, r.mask, r.checked });
        return out;
    }
};
