// SPDX-License-Identifier: GPL-3.0-or-later
#include "wmipanel.h"

#include <QAction>
#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Builds a text-only, raised tool button that takes its text, tips and enabled state from the
// action, so enabling or disabling the action in updateActions also greys the button.
QToolButton* knap(QAction* action, QWidget* parent)
{
    auto* b = new QToolButton(parent);
    b->setDefaultAction(action);
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    b->setAutoRaise(false);
    return b;
}

} // namespace

WmiPanel::WmiPanel(WmiGenerator& generator, QWidget* parent)
    : QWidget(parent)
    , m_generator(generator)
    , m_wmiBox(new QComboBox(this))
{
    setObjectName(QStringLiteral("wmiPanel"));
    // All five actions must exist before fillBox runs at the end of the constructor, because it
    // calls updateActions, which sets the enabled state of each one.
    m_loadListe = action(QStringLiteral("Hent classes"),
        QStringLiteral("Hent (opdater) systemets wmi classes til namespace root/CIMV2. Dette kan "
                       "tage lidt tid!"));
    m_wmi = action(QStringLiteral("Indlæs classes"),
        QStringLiteral("Indlæs classes til Namespace: root\\CIMV2 "));
    m_makeFile
        = action(QStringLiteral("Skriv scriptet"), QStringLiteral("Skriver scriptet og åbner det"));
    m_makeFileHTML = action(QStringLiteral("Skriv HTML"),
        QStringLiteral("Skriver scriptet og åbner det. Når det køres er output en html fil"));
    m_helpKnap = action(QStringLiteral("?"), QStringLiteral("Information"));

    m_wmiBox->setObjectName(QStringLiteral("wmiBox"));
    m_wmiBox->setMaxVisibleItems(24);
    m_wmiBox->setMinimumContentsLength(34);
    m_wmiBox->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);

    auto* titel = new QLabel(caption(), this);
    titel->setObjectName(QStringLiteral("wmiCaption"));
    QFont fed = titel->font();
    fed.setBold(true);
    titel->setFont(fed);

    auto* raekke = new QHBoxLayout;
    raekke->addWidget(new QLabel(QStringLiteral("root\\CIMV2"), this));
    raekke->addWidget(m_wmiBox);
    for (QAction* a : { m_loadListe, m_wmi, m_makeFile, m_makeFileHTML, m_helpKnap })
        raekke->addWidget(knap(a, this));
    raekke->addStretch(1);

    auto* lodret = new QVBoxLayout(this);
    lodret->setContentsMargins(6, 4, 6, 4);
    lodret->setSpacing(3);
    lodret->addWidget(titel);
    lodret->addLayout(raekke);

    connect(m_loadListe, &QAction::triggered, &m_generator, &WmiGenerator::hentClasses);
    connect(m_wmi, &QAction::triggered, &m_generator, &WmiGenerator::indlaesClasses);
    // The lambda reads the box's current index when triggered, so the script is written for
    // whatever class is shown then; with an empty box that index is -1.
    connect(m_makeFile, &QAction::triggered, this,
        [this] { m_generator.skrivScript(m_wmiBox->currentIndex(), WmiGenerator::Slags::Script); });
    connect(m_makeFileHTML, &QAction::triggered, this,
        [this] { m_generator.skrivScript(m_wmiBox->currentIndex(), WmiGenerator::Slags::Html); });
    // m_help is empty until setHelp is called, so the button only calls it when it is set.
    connect(m_helpKnap, &QAction::triggered, this, [this] {
        if (m_help)
            m_help();
    });
    // Whenever the generator's class list changes, the box is rebuilt and its selection goes back
    // to the first class.
    connect(&m_generator, &WmiGenerator::klasserSkiftet, this, &WmiPanel::fillBox);
    connect(m_wmiBox, &QComboBox::currentIndexChanged, this, &WmiPanel::updateActions);
    // Fills the box once at construction, so it and the enabled states match the generator's
    // current list before any change signal arrives.
    fillBox();
}

QAction* WmiPanel::action(const QString& text, const QString& hint)
{
    auto* a = new QAction(text, this);
    a->setToolTip(hint);
    a->setStatusTip(hint);
    return a;
}

void WmiPanel::fillBox()
{
    m_wmiBox->clear();
    m_wmiBox->addItems(m_generator.klasser());
    // After clear() the index is already -1, so with an empty list no further index change is
    // signalled; the explicit updateActions call covers that case.
    m_wmiBox->setCurrentIndex(m_wmiBox->count() > 0 ? 0 : -1);
    updateActions();
}

void WmiPanel::updateActions()
{
    // -1 when the box is empty; it is passed to kanSkrive as it is.
    const int valgt = m_wmiBox->currentIndex();
    m_loadListe->setEnabled(m_generator.kanHente());
    m_wmi->setEnabled(m_generator.kanIndlaese());
    m_makeFile->setEnabled(m_generator.kanSkrive(valgt, WmiGenerator::Slags::Script));
    m_makeFileHTML->setEnabled(m_generator.kanSkrive(valgt, WmiGenerator::Slags::Html));
    // Until the information viewer is there, "?" has nowhere to go.
    m_helpKnap->setEnabled(bool(m_help));
}
