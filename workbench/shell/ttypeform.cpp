// SPDX-License-Identifier: GPL-3.0-or-later
#include "ttypeform.h"

#include "shared/prompter.h"
#include "shared/settingsfile.h"
#include "shared/widgets/vinduespladsfil.h"
#include "typelistwidget.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

// The window's place is kept by VinduespladsFil in the options file given.
Ttypeform::Ttypeform(Prompter& prompter, QString optfil, QWidget* parent)
    : QDialog(parent)
    , m_prompter(prompter)
    , m_plads(new VinduespladsFil(*this, std::move(optfil)))
    , m_list(new TypeListWidget(QStringLiteral("Tekst"), QStringLiteral("Type"), this))
    , m_tekst(new QLineEdit(this))
    , m_type(new QLineEdit(this))
{
    setWindowTitle(QStringLiteral("Filtyper"));
    setObjectName(QStringLiteral("typeform"));
    m_list->setObjectName(QStringLiteral("typeliste"));
    m_list->setContextMenuPolicy(Qt::CustomContextMenu);
    m_tekst->setObjectName(QStringLiteral("tekstedit"));
    m_type->setObjectName(QStringLiteral("typeedit"));
    m_type->setMaximumWidth(110);

    // autoDefault is off so that Enter in an edit field never presses one of these buttons. Enter
    // in the type field then reaches only its returnPressed connection.
    auto button = [this](const QString& text, const QString& hint) {
        auto* b = new QPushButton(text, this);
        b->setToolTip(hint);
        b->setStatusTip(hint);
        b->setAutoDefault(false);
        return b;
    };
    QPushButton* indsaet = button(QStringLiteral("Indsæt"), QStringLiteral("Indfør i listen"));
    QPushButton* slet
        = button(QStringLiteral("Slet"), QStringLiteral("Slet valgte punkt fra listen"));
    QPushButton* gem = button(QStringLiteral("Gem og luk"), QStringLiteral("Gem listen og luk"));
    QPushButton* info = button(QStringLiteral("?"), QStringLiteral("Information"));
    info->setObjectName(QStringLiteral("Button1"));
    info->setMinimumWidth(28);
    // The dialog shows no information itself; whoever owns it answers the topic.
    connect(info, &QPushButton::clicked, this,
        [this] { emit informationRequested(QStringLiteral("Filtyper")); });

    auto* fields = new QHBoxLayout;
    fields->addWidget(new QLabel(QStringLiteral("Tekst:"), this));
    fields->addWidget(m_tekst, 1);
    fields->addWidget(new QLabel(QStringLiteral("Type:"), this));
    fields->addWidget(m_type);
    fields->addWidget(indsaet);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(info);
    buttons->addStretch();
    buttons->addWidget(slet);
    buttons->addWidget(gem);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_list, 1);
    layout->addLayout(fields);
    layout->addLayout(buttons);
    resize(440, 420);

    connect(indsaet, &QPushButton::clicked, this, &Ttypeform::indsaet);
    // Enter in the type field inserts, just as the Indsæt button does.
    connect(m_type, &QLineEdit::returnPressed, this, &Ttypeform::indsaet);
    connect(slet, &QPushButton::clicked, this, &Ttypeform::slet);
    // Saving is left to the receiver of gemTypeliste, which can still read types() because close()
    // only hides the dialog.
    connect(gem, &QPushButton::clicked, this, [this] {
        emit gemTypeliste();
        close();
    });
    // The current row decides which moves are offered. Moving up is disabled on the first row, and
    // moving down on the last. With no current item the row is -1, so both are disabled.
    connect(m_list, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        const int row = m_list->indexOfTopLevelItem(m_list->currentItem());
        QMenu menu(this);
        QAction* up
            = menu.addAction(QStringLiteral("Flyt valgte op"), this, [this] { moveSelected(-1); });
        up->setStatusTip(QStringLiteral("Flyt valgte filtype op i listen"));
        up->setEnabled(row > 0);
        QAction* down
            = menu.addAction(QStringLiteral("Flyt valgte ned"), this, [this] { moveSelected(1); });
        down->setStatusTip(QStringLiteral("Flyt valgte filtype ned i listen"));
        down->setEnabled(row >= 0 && row < m_list->topLevelItemCount() - 1);
        menu.exec(m_list->viewport()->mapToGlobal(at));
    });
}

void Ttypeform::typelisteAdd(const QString& aTekst, const QString& aType, bool check)
{
    m_list->addRow(aTekst, aType, check);
}

// Replaces every row; a type's active flag becomes its check box.
void Ttypeform::LoadTypeliste(const QList<FileType>& types)
{
    m_list->setRows(types, &FileType::active);
}

// The rows are read back in the order shown, with a checked box meaning active. This is how moves
// and check changes reach the saved list.
QList<FileType> Ttypeform::types() const
{
    return m_list->rowsAs<FileType>();
}

// Both fields must be filled. The mask is normalised, so "vbs" is stored as "*.vbs". The new type
// is appended as active, and focus goes back to the text field for the next entry.
void Ttypeform::indsaet()
{
    if (m_tekst->text().isEmpty() || m_type->text().isEmpty())
        return;
    typelisteAdd(m_tekst->text(), Typeliste::maskFromInput(m_type->text()), true);
    m_tekst->clear();
    m_type->clear();
    m_tekst->setFocus();
}

// Deleting a QTreeWidgetItem takes it out of the tree. The row goes only after the user answers
// yes.
void Ttypeform::slet()
{
    QTreeWidgetItem* item = m_list->currentItem();
    if (!item) {
        m_prompter.information(QStringLiteral("Der er ikke valgt en filtype!"));
        return;
    }
    if (m_prompter.askYesNo({ QStringLiteral("Skal filtypen:"), item->text(0),
            QStringLiteral("slettes permanent?") }))
        delete item;
}

// by is -1 for up and 1 for down. A move past either end does nothing. For row 2 and by -1 the
// item is taken out of row 2 and put back at row 1. It is made current again so that repeated
// moves follow it.
void Ttypeform::moveSelected(int by)
{
    const int row = m_list->indexOfTopLevelItem(m_list->currentItem());
    const int to = row + by;
    if (row < 0 || to < 0 || to >= m_list->topLevelItemCount())
        return;
    QTreeWidgetItem* item = m_list->takeTopLevelItem(row);
    m_list->insertTopLevelItem(to, item);
    m_list->setCurrentItem(item);
}
