// SPDX-License-Identifier: GPL-3.0-or-later
#include "terstatdialog.h"

#include "dokumentsoegning.h"
#include "editorhjaelp.h"
#include "findhost.h"
#include "workbench/editor/documenteditor.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

// The replacement field and a message label go under the search field in the base dialog's grid,
// in rows 1 and 2 of column 1.
TErstatDialog::TErstatDialog(FindHost& host, QWidget* parent)
    : SoegeDialog(host, QStringLiteral("Erstat"), parent)
    , m_erstat(new QLineEdit(this))
    , m_besked(new QLabel(this))
{
    setObjectName(QStringLiteral("ErstatDialog"));
    auto* label = new QLabel(QStringLiteral("Erstat &med:"), this);
    label->setBuddy(m_erstat);
    gitter()->addWidget(label, 1, 0);
    gitter()->addWidget(m_erstat, 1, 1);
    gitter()->addWidget(m_besked, 2, 1);
    efterSoegefeltet({ m_erstat });
    QPushButton* find = knap(QStringLiteral("&Find næste"));
    find->setDefault(true);
    connect(find, &QPushButton::clicked, this, &TErstatDialog::findNaeste);
    QPushButton* en = knap(QStringLiteral("&Erstat"));
    connect(en, &QPushButton::clicked, this, &TErstatDialog::erstat);
    QPushButton* alle = knap(QStringLiteral("Erstat &alle"));
    connect(alle, &QPushButton::clicked, this, &TErstatDialog::erstatAlle);
    // These are kept so opdater() can enable or disable all three search buttons together.
    m_soegeKnapper = { find, en, alle };
    // Luk only hides the dialog, so its texts and options are still there when it is shown again.
    connect(knapper()->addButton(QStringLiteral("Luk"), QDialogButtonBox::RejectRole),
        &QPushButton::clicked, this, &QDialog::hide);
}

QString TErstatDialog::erstatTekst() const
{
    return m_erstat->text();
}

void TErstatDialog::setErstatTekst(const QString& tekst)
{
    m_erstat->setText(tekst);
}

void TErstatDialog::vis()
{
    SoegeDialog::vis();
    if (m_erstat->text().isEmpty())
        m_erstat->setText(soegeTekst());
}

bool TErstatDialog::findNaeste()
{
    DocumentEditor* e = editor();
    if (!e || soegeTekst().isEmpty())
        return false;
    // This only selects the next match after the selection; nothing is replaced.
    const Soegning::Match m
        = Soegning::erstatNaeste(e->text(), soegeTekst(), Editorhjaelp::markering(*e), valg());
    if (m.fundet())
        Editorhjaelp::vaelg(*e, m.start, m.length);
    m_host.caretOpdatering();
    return m.fundet();
}

bool TErstatDialog::erstat()
{
    DocumentEditor* e = editor();
    if (!e || soegeTekst().isEmpty())
        return false;
    const Soegning::Match m
        = Soegning::erstatNaeste(e->text(), soegeTekst(), Editorhjaelp::markering(*e), valg());
    if (m.fundet()) {
        e->select(m.start, m.length);
        e->replaceSelection(erstatTekst());
        // Example: "ab" at 10 replaced by "xyz" leaves characters 10 to 12 selected.
        e->select(m.start, int(erstatTekst().size()));
    }
    m_host.caretOpdatering();
    return m.fundet();
}

int TErstatDialog::erstatAlle()
{
    OpenDocuments& docs = m_host.dokumenter();
    const int id = docs.activeId();
    // This works on the active document through OpenDocuments rather than through the editor. A
    // negative id means no document is active.
    if (id < 0 || soegeTekst().isEmpty())
        return 0;
    const int antal = Soegning::erstatAlleI(docs, id, soegeTekst(), erstatTekst(), valg());
    // Example: 1 gives "1 forekomst erstattet"; 0 or 5 give the plural form.
    m_besked->setText(antal == 1 ? QStringLiteral("1 forekomst erstattet")
                                 : QStringLiteral("%1 forekomster erstattet").arg(antal));
    m_host.caretOpdatering();
    return antal;
}

void TErstatDialog::opdater()
{
    // Each update clears the count left by the last Erstat alle.
    m_besked->clear();
    // With an empty search text all three buttons are off.
    for (QPushButton* k : m_soegeKnapper)
        k->setEnabled(!soegeTekst().isEmpty());
}
