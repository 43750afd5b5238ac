// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dokumentsoegning.h"

#include <QAbstractTableModel>

// The result list "Dokument", "Position", "Tekst". Hits of a folder search arrive in any
// order from several threads; each carries its file's number and is put in its place.
class FundModel : public QAbstractTableModel {
    Q_OBJECT
public:
    using QAbstractTableModel::QAbstractTableModel;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation o, int role) const override;

    // InsertInDis.
    void tilfoej(const QList<Fund>& fund);
    void indsaetOrdnet(int filnummer, const QList<Fund>& fund);
    void fjern(int row);
    void ryd();
    const Fund& fund(int row) const { return m_fund.at(row).fund; }
    int antal() const { return int(m_fund.size()); }

private:
    struct Linje {
        Fund fund;
        int orden = 0;
    };
    QList<Linje> m_fund;
};
