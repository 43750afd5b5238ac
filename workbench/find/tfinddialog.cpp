// SPDX-License-Identifier: GPL-3.0-or-later
#include "tfinddialog.h"

#include "editorhjaelp.h"
#include "findhost.h"
#include "workbench/editor/documenteditor.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>

TFindDialog::TFindDialog(FindHost& host, QWidget* parent)
    : SoegeDialog(host, QStringLiteral("Find"), parent)
    , m_op(new QRadioButton(QStringLiteral("&Op"), this))
    , m_ned(new QRadioButton(QStringLiteral("&Ned"), this))
{
    setObjectName(QStringLiteral("FindDialog"));
    auto* retning = new QGroupBox(QStringLiteral("Retning"), this);
    auto* r = new QHBoxLayout(retning);
    r->addWidget(m_op);
    r->addWidget(m_ned);
    // Down is the starting direction.
    m_ned->setChecked(true);
    gitter()->addWidget(retning, 1, 1, Qt::AlignLeft);
    efterSoegefeltet({ m_op, m_ned });
    m_findKnap = knap(QStringLiteral("&Find næste"));
    m_findKnap->setDefault(true);
    connect(m_findKnap, &QPushButton::clicked, this, &TFindDialog::findNaeste);
    connect(knapper()->addButton(QStringLiteral("Luk"), QDialogButtonBox::RejectRole),
        &QPushButton::clicked, this, &QDialog::hide);
}

bool TFindDialog::nedad() const
{
    return m_ned->isChecked();
}

// Both radio buttons sit in the Retning box, so checking one unchecks the other through
// auto-exclusivity.
void TFindDialog::setNedad(bool ned)
{
    (ned ? m_ned : m_op)->setChecked(true);
}

bool TFindDialog::findNaeste()
{
    DocumentEditor* e = editor();
    if (!e || soegeTekst().isEmpty())
        return false;
    // findDialog works out from the selection and the direction what to do. udfoer applies that to
    // the editor and reports whether a match was found.
    const Soegning::Udfald u = Soegning::findDialog(
        e->text(), soegeTekst(), Editorhjaelp::markering(*e), valg(), nedad());
    const bool fundet = Editorhjaelp::udfoer(*e, u);
    // The caret display is refreshed whether or not anything was found.
    m_host.caretOpdatering();
    return fundet;
}

// With an empty search text there is nothing to repeat, so the dialog is shown instead.
void TFindDialog::findIgen()
{
    if (soegeTekst().isEmpty())
        vis();
    else
        findNaeste();
}

void TFindDialog::opdater()
{
    m_findKnap->setEnabled(!soegeTekst().isEmpty());
}
