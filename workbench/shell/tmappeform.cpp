// SPDX-License-Identifier: GPL-3.0-or-later
#include "tmappeform.h"

#include "personalfolders.h"
#include "shared/prompter.h"
#include "tmainform.h"
#include "workbench.h"

#include <QDir>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

// Lets the user set the user name and see the three personal folders built from it, in a non-modal
// dialog that stays over the main window. Showing it copies the main window's name and folders
// into the fields. "Opret mappenavne" writes the trimmed name back to the main window and shows
// the folders built from it. "Opret mapper" checks each shown folder in turn and stores it in the
// main window's folders before closing. Hiding it refreshes the workbench's folder view.
Tmappeform::Tmappeform(TMainForm& main)
    : QDialog(&main, Qt::Dialog | Qt::WindowStaysOnTopHint)
    , m_main(main)
    , m_bruger(new QLineEdit(this))
{
    setWindowTitle(QStringLiteral("Bestem mapper"));
    setObjectName(QStringLiteral("mappeform"));
    setModal(false);
    m_bruger->setObjectName(QStringLiteral("brugerEdit"));
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Brugernavn:"), m_bruger);
    // The label order fixes the index of each edit, and every method here uses it: 0 the script
    // folder, 1 the opgave folder, 2 the WMI folder.
    const char* labels[] = { "Scriptmappe:", "Opgavemappe:", "WMI mappe:" };
    for (int i = 0; i < 3; ++i) {
        m_edits[i] = new QLineEdit(this);
        m_edits[i]->setObjectName(QStringLiteral("Edit%1").arg(i + 1));
        // The folder fields are read-only, so they change only through showEvent and
        // opretKnapClick.
        m_edits[i]->setReadOnly(true);
        m_edits[i]->setMinimumWidth(380);
        form->addRow(QString::fromUtf8(labels[i]), m_edits[i]);
    }
    auto* opret = new QPushButton(QStringLiteral("Opret mappenavne"), this);
    opret->setObjectName(QStringLiteral("opretKnap"));
    opret->setToolTip(QStringLiteral("Opret mappenavne, hvis de ikke eksisterer"));
    auto* ok = new QPushButton(QStringLiteral("Opret mapper"), this);
    ok->setObjectName(QStringLiteral("okButton"));
    ok->setToolTip(QStringLiteral("Opret mapper, hvis de ikke eksisterer"));
    auto* info = new QPushButton(QStringLiteral("Information"), this);
    info->setObjectName(QStringLiteral("infoSpeedButton"));
    info->setToolTip(QStringLiteral("Læs her..."));
    connect(info, &QPushButton::clicked, this,
        [this] { emit informationRequested(QStringLiteral("Bestem mapper")); });
    // Each button's status tip repeats its tool tip, so the status bar shows the same text.
    for (QPushButton* b : { opret, ok, info })
        b->setStatusTip(b->toolTip());
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(info);
    buttons->addStretch();
    buttons->addWidget(opret);
    buttons->addWidget(ok);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(buttons);

    connect(opret, &QPushButton::clicked, this, &Tmappeform::opretKnapClick);
    connect(ok, &QPushButton::clicked, this, &Tmappeform::okButtonClick);
}

void Tmappeform::showEvent(QShowEvent* event)
{
    m_bruger->setText(m_main.brugernavn);
    m_edits[0]->setText(QDir::toNativeSeparators(m_main.folders.scriptMappe));
    m_edits[1]->setText(QDir::toNativeSeparators(m_main.folders.opgaveMappe));
    m_edits[2]->setText(QDir::toNativeSeparators(m_main.folders.wmiMappe));
    QDialog::showEvent(event);
    // This runs after the base showEvent, so rect() has the dialog's size. For example, a 400×200
    // dialog has rect().center() (199,99); with the main window's center at (800,450), it moves to
    // (601,351).
    move(m_main.geometry().center() - rect().center());
}

void Tmappeform::hideEvent(QHideEvent* event)
{
    QDialog::hideEvent(event);
    // The refresh also runs when the window's close button is used, not only after okButtonClick.
    m_main.workbench().folderView().refresh();
}

void Tmappeform::opretKnapClick()
{
    // The name is stored on the main window at once, even if "Opret mapper" is never pressed. The
    // main window's folders are not touched here.
    m_main.brugernavn = m_bruger->text().trimmed();
    const PersonalFolders f = PersonalFolders::forUser(m_main.stier.programdir, m_main.brugernavn);
    m_edits[0]->setText(QDir::toNativeSeparators(f.scriptMappe));
    m_edits[1]->setText(QDir::toNativeSeparators(f.opgaveMappe));
    m_edits[2]->setText(QDir::toNativeSeparators(f.wmiMappe));
    // The fields are filled before this check, so an empty name still shows what forUser builds
    // for it.
    if (m_main.brugernavn.isEmpty())
        m_main.prompter().information(QStringLiteral("Der mangler et brugernavn!"));
}

void Tmappeform::okButtonClick()
{
    QString* fields[]
        = { &m_main.folders.scriptMappe, &m_main.folders.opgaveMappe, &m_main.folders.wmiMappe };
    const MappeKind kinds[] = { MappeKind::Script, MappeKind::Opgave, MappeKind::Wmi };
    for (int i = 0; i < 3; ++i) {
        // The fields show native separators. They are turned back to '/' before they are checked
        // and stored.
        const QString path = QDir::fromNativeSeparators(m_edits[i]->text().trimmed());
        // A non-empty message stops the loop at this folder and leaves the dialog open.
        const QString message = KontrolMappe(path, kinds[i]);
        if (!message.isEmpty()) {
            m_main.prompter().information(message);
            return;
        }
        *fields[i] = path;
    }
    // Closing hides the dialog, so hideEvent refreshes the folder view.
    close();
}
