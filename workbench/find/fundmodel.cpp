// SPDX-License-Identifier: GPL-3.0-or-later
#include "fundmodel.h"

#include <algorithm>

int FundModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_fund.size());
}

int FundModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : 3;
}

QVariant FundModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= m_fund.size())
        return {};
    const Fund& f = m_fund.at(index.row()).fund;
    if (role == Qt::DisplayRole) {
        switch (index.column()) {
        case 0:
            return f.dokument;
        case 1:
            return QString::number(f.position);
        case 2:
            return f.tekst;
        }
    }
    if (role == Qt::ToolTipRole && index.column() == 0)
        return f.dokument;
    if (role == Qt::TextAlignmentRole && index.column() == 1)
        return int(Qt::AlignRight | Qt::AlignVCenter);
    return {};
}

QVariant FundModel::headerData(int section, Qt::Orientation o, int role) const
{
    if (o != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    static const char* const navne[] = { "Dokument", "Position", "Tekst" };
    return section >= 0 && section < 3 ? QString::fromUtf8(navne[section]) : QVariant();
}

void FundModel::tilfoej(const QList<Fund>& fund)
{
    indsaetOrdnet(m_fund.isEmpty() ? 0 : m_fund.last().orden, fund);
}

void FundModel::indsaetOrdnet(int filnummer, const QList<Fund>& fund)
{
    if (fund.isEmpty())
        return;
    const auto sted = std::upper_bound(
        m_fund.begin(), m_fund.end(), filnummer, [](int n, const Linje& l) { return n < l.orden; });
    const int row = int(sted - m_fund.begin());
    beginInsertRows({}, row, row + int(fund.size()) - 1);
    QList<Linje> nye;
    nye.reserve(fund.size());
    for (const Fund& f : fund)
        nye.append({ f, filnummer });
    m_fund.insert(row, nye.size(), Linje {});
    std::move(nye.begin(), nye.end(), m_fund.begin() + row);
    endInsertRows();
}

void FundModel::fjern(int row)
{
    if (row < 0 || row >= m_fund.size())
        return;
    beginRemoveRows({}, row, row);
    m_fund.removeAt(row);
    endRemoveRows();
}

void FundModel::ryd()
{
    beginResetModel();
    m_fund.clear();
    endResetModel();
}
