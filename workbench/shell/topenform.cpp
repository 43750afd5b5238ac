// SPDX-License-Identifier: GPL-3.0-or-later
#include "topenform.h"

#include "shared/settingsfile.h"
#include "shared/widgets/vinduespladsfil.h"
#include "typelistwidget.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

// A fixed-size dialog listing the document types a new document can start from, each with a check
// box for starting from the type's template. VinduespladsFil keeps the dialog's place in the given
// settings file and calls readChecks and writeChecks, so the check states are kept in that same
// file. OK, a double-click or selectRow picks a row, and selectedRow turns the list's selection
// into a TemplateRow.
Topenform::Topenform(QString optfil, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::WindowCloseButtonHint)
    , m_plads(new VinduespladsFil(*this, std::move(optfil),
          { [this](const SettingsFile& f) { readChecks(f); },
              [this](SettingsFile& f) { writeChecks(f); } }))
    , m_list(new TypeListWidget(QStringLiteral("Dokument type"), QStringLiteral("Type"), this))
{
    setWindowTitle(QStringLiteral("Vælg filtype"));
    setObjectName(QStringLiteral("openform"));
    m_list->setObjectName(QStringLiteral("filliste"));
    m_list->setToolTip(QStringLiteral("Afkryds for at starte fra typens kliche"));
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    auto* annuller = new QPushButton(QStringLiteral("Annuller"), this);
    auto* info = new QPushButton(QStringLiteral("?"), this);
    info->setObjectName(QStringLiteral("Button1"));
    info->setToolTip(QStringLiteral("Information"));
    info->setStatusTip(info->toolTip());
    info->setMinimumWidth(28);
    connect(info, &QPushButton::clicked, this,
        [this] { emit informationRequested(QStringLiteral("Fra filtypeboks")); });
    ok->setDefault(true);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(info);
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(annuller);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_list, 1);
    layout->addLayout(buttons);
    setFixedSize(380, 360);
    // The list starts with Typeliste's default rows; callers may replace them through setRows.
    setRows(Typeliste::defaultTemplateRows());

    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(annuller, &QPushButton::clicked, this, &QDialog::reject);
    // A double-click accepts the dialog just as OK does.
    connect(m_list, &QTreeWidget::itemDoubleClicked, this, &QDialog::accept);
}

void Topenform::fillisteAdd(const QString& aTekst, const QString& aType, bool check)
{
    m_list->addRow(aTekst, aType, check);
}

void Topenform::setRows(const QList<TemplateRow>& rows)
{
    // The member pointer names the TemplateRow field shown as each row's check box; selectedRow
    // maps the box back to useTemplate.
    m_list->setRows(rows, &TemplateRow::useTemplate);
}

QList<TemplateRow> Topenform::rows() const
{
    return m_list->rowsAs<TemplateRow>();
}

std::optional<TemplateRow> Topenform::selectedRow() const
{
    const std::optional<TypeListWidget::Row> row = m_list->selectedRow();
    if (!row)
        return std::nullopt;
    // The row's name, mask and checked state fill the TemplateRow's members in that order, so the
    // check box becomes useTemplate.
    return TemplateRow { row->name, row->mask, row->checked };
}

void Topenform::selectRow(int row)
{
    // For a row outside the list, topLevelItem gives null. setCurrentItem then clears the current
    // item, and the null check skips the selection.
    QTreeWidgetItem* item = m_list->topLevelItem(row);
    m_list->setCurrentItem(item);
    if (item)
        item->setSelected(true);
}

void Topenform::showEvent(QShowEvent* event)
{
    // The list marks its first row as current when it gets the focus, which looks chosen;
    // make it chosen, so "OK" gives what the user sees.
    if (!selectedRow() && m_list->topLevelItemCount() > 0) {
        m_list->setCurrentItem(m_list->topLevelItem(0));
        m_list->topLevelItem(0)->setSelected(true);
    }
    QDialog::showEvent(event);
}

// Lines 3 on: whether each row starts from its template.
void Topenform::readChecks(const SettingsFile& f)
{
    // Both bounds matter. For example, with 5 rows and a file of 6 lines, i runs 0 to 3, and the
    // fifth row keeps its present state. A line that is not a truth value falls back to false.
    for (int i = 0; i < m_list->topLevelItemCount() && i + 3 <= f.count(); ++i)
        m_list->topLevelItem(i)->setCheckState(
            0, f.truth(i + 3, false) ? Qt::Checked : Qt::Unchecked);
}

void Topenform::writeChecks(SettingsFile& f) const
{
    // Writes one line per row in row order, matching the i + 3 index that readChecks reads back.
    for (const TemplateRow& r : rows())
        f.add(r.useTemplate);
}
