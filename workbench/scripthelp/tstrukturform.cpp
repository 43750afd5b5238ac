// SPDX-License-Identifier: GPL-3.0-or-later
#include "tstrukturform.h"

#include "shared/prompter.h"
#include "shared/settingsfile.h"
#include "shared/widgets/vinduespladsfil.h"
#include "tstrukturpanel.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

// The dialog is a tool window kept above the main window. VinduespladsFil gets a pair of lambdas.
// The first sets the checkbox from the options file, with true as the fallback it passes to truth.
// The second adds the checkbox state when the file is written, so the same line of the file is
// read and written.
Tstrukturform::Tstrukturform(
    TStrukturpanel& panel, Prompter& prompter, QString optionsfil, QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::WindowStaysOnTopHint)
    , m_panel(panel)
    , m_prompter(prompter)
    , m_liste(new QListWidget(this))
    , m_medtag(new QCheckBox(QStringLiteral("Medtag hovedstruktur"), this))
    , m_valgte(new QPushButton(QStringLiteral("Valgte strukturer"), this))
    , m_plads(new VinduespladsFil(*this, std::move(optionsfil),
          // Line 3: whether the main structure goes into the composite.
          { [this](const SettingsFile& f) { m_medtag->setChecked(f.truth(3, true)); },
              [this](SettingsFile& f) { f.add(m_medtag->isChecked()); } }))
{
    setObjectName(QStringLiteral("Tstrukturform"));
    setWindowTitle(QStringLiteral("Objektstrukturer"));
    m_liste->setObjectName(QStringLiteral("strukturBoks"));
    // Shift and Ctrl can mark several structures; valgteStrukturer collects every selected row,
    // not just the current one.
    m_liste->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // The names come sorted without regard to case; the list's own sort would put capitals
    // first.
    m_medtag->setObjectName(QStringLiteral("medtagBox"));
    m_valgte->setObjectName(QStringLiteral("Agammelstruktur"));
    m_valgte->setToolTip(QStringLiteral("Indlæs valgte struktur eller valgte strukturer"));
    auto* hoved = new QPushButton(QStringLiteral("Hovedstruktur"), this);
    hoved->setObjectName(QStringLiteral("mainstrukturKnap"));
    hoved->setToolTip(QStringLiteral("Indlæs eller genindlæs kun hovedstruktur"));
    auto* info = new QPushButton(QStringLiteral("Information"), this);
    info->setObjectName(QStringLiteral("SpeedButton8"));
    info->setToolTip(QStringLiteral("Læs her..."));
    // The dialog does not open the guide itself; it only emits the topic name, and whoever is
    // connected shows it.
    connect(info, &QPushButton::clicked, this,
        [this] { emit informationRequested(QStringLiteral("Strukturboksen")); });

    auto* kol = new QVBoxLayout(this);
    kol->addWidget(new QLabel(QStringLiteral("Hjemmelavede strukturer"), this));
    kol->addWidget(m_liste, 1);
    kol->addWidget(m_valgte);
    kol->addWidget(m_medtag);
    kol->addWidget(hoved);
    kol->addWidget(info);
    resize(240, 320);

    // The button, a double-click on a row and Enter in the list (through the event filter) all end
    // in valgteStrukturer.
    connect(m_valgte, &QPushButton::clicked, this, &Tstrukturform::valgteStrukturer);
    connect(hoved, &QPushButton::clicked, this, &Tstrukturform::hovedstruktur);
    connect(m_liste, &QListWidget::itemDoubleClicked, this, &Tstrukturform::valgteStrukturer);
    // Without this filter, Enter in the list would reach the dialog's default handling instead of
    // loading the selection.
    m_liste->installEventFilter(this);
}

void Tstrukturform::showEvent(QShowEvent* event)
{
    // Reloading at every showing picks up structures added to the directory since the last time.
    // It runs before the base class shows the window, so the list is never seen stale.
    LoadStrukturBoks();
    QDialog::showEvent(event);
}

void Tstrukturform::LoadStrukturBoks()
{
    m_liste->clear();
    m_liste->addItems(Strukturpanel::LoadStrukturBoks(m_panel.strukturdir));
    // With no names in the directory there is nothing to select, so the button is greyed.
    m_valgte->setEnabled(m_liste->count() > 0);
}

// Both the full list and the selected names go to Strukturpanel::valgteStrukturer, together with
// the checkbox state. If it fails, the message is shown and the dialog stays open so the choice
// can be corrected.
void Tstrukturform::valgteStrukturer()
{
    QStringList liste, valgte;
    for (int i = 0; i < m_liste->count(); ++i) {
        liste.append(m_liste->item(i)->text());
        if (m_liste->item(i)->isSelected())
            valgte.append(m_liste->item(i)->text());
    }
    const Result<Strukturpanel::StrukturValg> valg = Strukturpanel::valgteStrukturer(
        m_panel.strukturdir, m_medtag->isChecked(), valgte, liste);
    if (!valg) {
        m_prompter.information(valg.error());
        return;
    }
    hent(*valg);
}

void Tstrukturform::hovedstruktur()
{
    // This path ignores both the selection and the checkbox; only the main structure of the
    // directory is loaded.
    hent(Strukturpanel::hovedstruktur(m_panel.strukturdir));
}

void Tstrukturform::hent(const Strukturpanel::StrukturValg& valg)
{
    // When the choice says skjul, the panel keeps its current files and tree, but the dialog still
    // hides. The file names must be set before HentStruktur, because it reads them from the
    // panel's fields.
    if (!valg.skjul) {
        m_panel.strukturfile = valg.strukturfile;
        m_panel.datafile = valg.datafile;
        m_panel.HentStruktur();
    }
    hide();
}

bool Tstrukturform::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_liste && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Enter is consumed here; any other key goes on to the list unchanged.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            valgteStrukturer();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}
