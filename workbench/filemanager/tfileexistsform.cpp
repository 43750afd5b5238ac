// SPDX-License-Identifier: GPL-3.0-or-later
#include "tfileexistsform.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

// Builds the modal dialog that lists the names already present at the destination and offers four
// handlings as radio buttons with ids 0 to 3. fill sets the list and the count text. choice reads
// the checked id as an ExistingChoice, and Forsæt accepts the dialog. fill never touches the radio
// buttons, so the last choice is still checked the next time.
TfileExistsForm::TfileExistsForm(QWidget* parent)
    : QDialog(parent)
    , filinfoLabel(new QLabel(this))
    , fileBox(new QListWidget(this))
    , m_handling(new QButtonGroup(this))
    , m_forsaet(new QPushButton(QStringLiteral("Forsæt"), this))
{
    setWindowTitle(QStringLiteral("Hvad skal der gøres"));
    setModal(true);
    QFont bold = filinfoLabel->font();
    bold.setBold(true);
    filinfoLabel->setFont(bold);
    auto* group = new QGroupBox(QStringLiteral("Handling"), this);
    auto* choices = new QVBoxLayout(group);
    const char* texts[]
        = { "Overskriv ingen", "Overskriv alle", "Spørg hver gang", "Opret kopier" };
    for (int i = 0; i < 4; ++i) {
        auto* b = new QRadioButton(QString::fromUtf8(texts[i]), group);
        // The id is the button's index in texts; choice and setChoice cast ExistingChoice to and
        // from it.
        m_handling->addButton(b, i);
        choices->addWidget(b);
    }
    m_handling->button(0)->setChecked(true);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_forsaet);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(filinfoLabel);
    layout->addWidget(fileBox, 1);
    layout->addWidget(group);
    layout->addLayout(buttons);
    m_forsaet->setDefault(true);
    // Only Forsæt accepts; closing the window or pressing Escape rejects.
    connect(m_forsaet, &QPushButton::clicked, this, &QDialog::accept);
    resize(380, 380);
}

void TfileExistsForm::fill(const QStringList& names)
{
    const QString count = QString::number(names.size());
    // Singular text for exactly one name, plural for any other count, zero included.
    filinfoLabel->setText(names.size() == 1
            ? QStringLiteral("Der eksisterer ") + count + QStringLiteral(" fil med samme navn.")
            : QStringLiteral("Der eksisterer ") + count + QStringLiteral(" filer med samme navn."));
    // Cleared first, so names from an earlier clash never stay in the list.
    fileBox->clear();
    fileBox->addItems(names);
}

ExistingChoice TfileExistsForm::choice() const
{
    // checkedId is -1 when no button is checked, and that case falls back to 0, the first
    // handling.
    return ExistingChoice(std::max(m_handling->checkedId(), 0));
}

void TfileExistsForm::setChoice(ExistingChoice choice)
{
    // The value must lie between 0 and 3, the ids the constructor gave.
    m_handling->button(int(choice))->setChecked(true);
}
