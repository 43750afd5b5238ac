// SPDX-License-Identifier: GPL-3.0-or-later
#include "tstrukturpanelform.h"

#include "shared/prompter.h"
#include "strukturpanel.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

// m_bredde starts at the panel's width, so a cancelled dialog reports that width back unchanged.
// The edit is pre-filled, fully selected and focused, so typing replaces the old value at once.
Tstrukturpanelform::Tstrukturpanelform(Prompter& prompter, int bredde, QWidget* parent)
    : QDialog(parent, Qt::Tool)
    , m_prompter(prompter)
    , m_edit(new QLineEdit(QString::number(bredde), this))
    , m_bredde(bredde)
{
    setObjectName(QStringLiteral("Tstrukturpanelform"));
    setWindowTitle(QStringLiteral("Objektstruktur"));
    m_edit->setObjectName(QStringLiteral("BreddeEdit"));
    auto* saet = new QPushButton(QStringLiteral("Sæt bredde"), this);
    saet->setObjectName(QStringLiteral("saetKnap"));
    auto* annuller = new QPushButton(QStringLiteral("Annuller"), this);
    // Annuller never becomes the default button, so Enter triggers only Sæt bredde.
    annuller->setAutoDefault(false);
    auto* grid = new QGridLayout(this);
    grid->addWidget(new QLabel(QStringLiteral("Bredde (238...360)"), this), 0, 0, 1, 2);
    grid->addWidget(m_edit, 1, 0, 1, 2);
    grid->addWidget(saet, 2, 0);
    grid->addWidget(annuller, 2, 1);
    connect(saet, &QPushButton::clicked, this, &Tstrukturpanelform::saetBredde);
    connect(m_edit, &QLineEdit::returnPressed, this, &Tstrukturpanelform::saetBredde);
    connect(annuller, &QPushButton::clicked, this, &QDialog::reject);
    m_edit->selectAll();
    m_edit->setFocus();
}

void Tstrukturpanelform::saetBredde()
{
    // Strukturpanel::strukturbredde parses and checks the text. When it fails, the message is
    // shown and the dialog stays open with the text as typed; only a valid width is stored and
    // accepted.
    const Result<int> b = Strukturpanel::strukturbredde(m_edit->text());
    if (!b) {
        m_prompter.information(b.error());
        return;
    }
    m_bredde = *b;
    accept();
}
