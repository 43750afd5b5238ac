// SPDX-License-Identifier: GPL-3.0-or-later
#include "soegedialog.h"

#include "findhost.h"
#include "linjeplads.h"
#include "workbench/editor/documenteditor.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

SoegeDialog::SoegeDialog(FindHost& host, const QString& titel, QWidget* parent)
    : QDialog(parent)
    , m_host(host)
    , m_soeg(new QLineEdit(this))
    , m_heleOrd(new QCheckBox(QStringLiteral("Kun &hele ord"), this))
    , m_storeSmaa(new QCheckBox(QStringLiteral("Forskel på &store og små bogstaver"), this))
    , m_gitter(new QGridLayout)
    , m_knapper(new QDialogButtonBox(Qt::Vertical, this))
{
    setWindowTitle(titel);
    setModal(false);
    auto* soegLabel = new QLabel(QStringLiteral("Søg &efter:"), this);
    soegLabel->setBuddy(m_soeg);
    m_gitter->addWidget(soegLabel, 0, 0);
    m_gitter->addWidget(m_soeg, 0, 1);
    m_gitter->setColumnMinimumWidth(1, 240);
    auto* venstre = new QVBoxLayout;
    venstre->addLayout(m_gitter);
    venstre->addWidget(m_heleOrd);
    venstre->addWidget(m_storeSmaa);
    venstre->addStretch();
    auto* hele = new QHBoxLayout(this);
    hele->addLayout(venstre, 1);
    hele->addWidget(m_knapper);
    connect(m_soeg, &QLineEdit::textChanged, this, &SoegeDialog::opdater);
}

QString SoegeDialog::soegeTekst() const
{
    return m_soeg->text();
}

void SoegeDialog::setSoegeTekst(const QString& tekst)
{
    m_soeg->setText(tekst);
}

Soegning::Valg SoegeDialog::valg() const
{
    return { m_heleOrd->isChecked(), m_storeSmaa->isChecked() };
}

void SoegeDialog::setValg(Soegning::Valg valg)
{
    m_heleOrd->setChecked(valg.heleOrd);
    m_storeSmaa->setChecked(valg.storeSmaa);
}

void SoegeDialog::vis()
{
    if (DocumentEditor* e = editor()) {
        const QString valgt = e->selectedText();
        if (!valgt.isEmpty() && !valgt.contains(u'\n') && !valgt.contains(QChar(0x2029)))
            m_soeg->setText(valgt);
    }
    opdater();
    show();
    flytFraCaretLinje(*this, editor());
    raise();
    activateWindow();
    m_soeg->setFocus();
    m_soeg->selectAll();
}

void SoegeDialog::efterSoegefeltet(const QList<QWidget*>& felter)
{
    QWidget* forrige = m_soeg;
    for (QWidget* felt : felter) {
        setTabOrder(forrige, felt);
        forrige = felt;
    }
    setTabOrder(forrige, m_heleOrd);
}

void SoegeDialog::hideEvent(QHideEvent* event)
{
    QDialog::hideEvent(event);
    // Otherwise no window is active and the main window's shortcuts do nothing until the
    // editor is clicked.
    const QWidget* aktiv = QApplication::activeWindow();
    DocumentEditor* e = editor();
    if (e && (!aktiv || aktiv == this)) {
        e->widget()->activateWindow();
        e->widget()->setFocus();
    }
}

DocumentEditor* SoegeDialog::editor() const
{
    return m_host.aktivEditor();
}

QPushButton* SoegeDialog::knap(const QString& tekst)
{
    return m_knapper->addButton(tekst, QDialogButtonBox::ActionRole);
}

void SoegeDialog::opdater() { }
