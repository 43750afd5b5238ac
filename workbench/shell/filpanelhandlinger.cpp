// SPDX-License-Identifier: GPL-3.0-or-later
#include "filpanelhandlinger.h"

#include "filhandlinger.h"
#include "filpanelmapper.h"
#include "platform/paths.h"
#include "settingswindows.h"
#include "shared/prompter.h"
#include "stier.h"
#include "tkopiform.h"
#include "trenameform.h"

#include <QAction>
#include <QMenu>

FilpanelHandlinger::FilpanelHandlinger(
    FilpanelVisning& panel, Prompter& prompter, const Stier& stier, QWidget* vinduesEjer)
    : QObject(vinduesEjer)
    , m_panel(panel)
    , m_prompter(prompter)
    , m_stier(stier)
    , m_kopi(new Tkopiform(stier.optdir + QStringLiteral("/kopieroptions.txt"), vinduesEjer))
    , m_omdoeb(new Trenameform(stier.optdir + QStringLiteral("/renameoptions.txt"), vinduesEjer))
{
    // The forms are shown modally by default; because these are members, another caller can swap
    // in a different way of showing them.
    visKopi = [](Tkopiform& f) { return f.exec() == QDialog::Accepted; };
    visOmdoeb = [](Trenameform& f) { return f.exec() == QDialog::Accepted; };
    // Connects an action's triggered signal to one of this object's slots.
    auto on = [this](QAction* a, void (FilpanelHandlinger::*slot)()) {
        connect(a, &QAction::triggered, this, slot);
    };
    on(lav("AsletValgte", QStringLiteral("Slet valgte fil"),
           QStringLiteral("Sletter den i fillisten valgte fil til papirkurven")),
        &FilpanelHandlinger::AsletValgteExecute);
    on(lav("AkopierValgte", QStringLiteral("Kopier/Flyt valgte fil..."),
           QStringLiteral("Opretter en kopi af den valgte fil")),
        &FilpanelHandlinger::AkopierValgteExecute);
    on(lav("Arenamefile", QStringLiteral("Omdøb valgte fil..."),
           QStringLiteral("Omdøber den i listen valgte fil")),
        &FilpanelHandlinger::ArenamefileExecute);
    on(lav("Anymappe", QStringLiteral("Opret ny mappe i biblioteket..."),
           QStringLiteral("Opretter en ny mappe i det valgte bibliotek")),
        &FilpanelHandlinger::AnymappeExecute);
    on(lav("mOpenMappe", QStringLiteral("Åben aktuelle mappe..."),
           QStringLiteral("Åben mappen i Windows Stifinder")),
        &FilpanelHandlinger::mOpenMappeExecute);
    on(lav("Astifinder", QStringLiteral("Åben programmappe..."),
           QStringLiteral("Åben programmappe i Stifinder")),
        &FilpanelHandlinger::AstifinderExecute);
    // One action per folder in FilpanelMapper's table, kept in m_mapper in table order, which the
    // folder menu relies on when it slices the list.
    for (const FilpanelMapper::Handling& h : FilpanelMapper::handlinger()) {
        QAction* a = lav(h.navn, QString::fromUtf8(h.caption), QString::fromUtf8(h.hint));
        const QString navn = QString::fromLatin1(h.navn);
        connect(a, &QAction::triggered, this, [this, navn] { gaaTilMappe(navn); });
        m_mapper.append(a);
    }
}

FilpanelHandlinger::~FilpanelHandlinger() = default;

// Each action is owned by this object and registered under its object name, which is how get()
// finds it.
QAction* FilpanelHandlinger::lav(const char* navn, const QString& caption, const QString& hint)
{
    auto* a = new QAction(caption, this);
    a->setObjectName(QString::fromLatin1(navn));
    a->setStatusTip(hint);
    a->setToolTip(hint);
    m_actions.insert(a->objectName(), a);
    return a;
}

QMenu* FilpanelHandlinger::filMenu(QAction* aktiverScript, QWidget* parent)
{
    auto* m = new QMenu(parent);
    m->addActions({ get(QStringLiteral("AsletValgte")), get(QStringLiteral("AkopierValgte")),
        get(QStringLiteral("Arenamefile")) });
    m->addSeparator();
    // Without a run action, the menu ends with the separator.
    if (aktiverScript)
        m->addAction(aktiverScript);
    return m;
}

QMenu* FilpanelHandlinger::mappeMenu(QAction* gemBibliotek, QWidget* parent)
{
    auto* m = new QMenu(parent);
    m->addAction(get(QStringLiteral("Anymappe")));
    m->addSeparator();
    m->addAction(get(QStringLiteral("mOpenMappe")));
    m->addSeparator();
    if (gemBibliotek)
        m->addAction(gemBibliotek);
    return m;
}

QList<QAction*> FilpanelHandlinger::mappeHandlinger() const
{
    return m_mapper;
}

void FilpanelHandlinger::updateActions()
{
    // Only the three file actions depend on a selection; the folder actions stay enabled.
    const bool valgt = !m_panel.selectedFile().isEmpty();
    for (const char* navn : { "AsletValgte", "AkopierValgte", "Arenamefile" })
        get(QString::fromLatin1(navn))->setEnabled(valgt);
}

void FilpanelHandlinger::registerSettings(SettingsWindows& windows)
{
    // The placements of the two forms are stored under the names of their option files.
    windows.add(QStringLiteral("kopieroptions.txt"), m_kopi->plads());
    windows.add(QStringLiteral("renameoptions.txt"), m_omdoeb->plads());
}

void FilpanelHandlinger::AsletValgteExecute()
{
    const QString fil = m_panel.selectedFile();
    if (fil.isEmpty())
        return;
    if (!m_prompter.askYesNo({ QStringLiteral("Skal filen:"), Paths::fileName(fil),
            QStringLiteral("slettes til papirkurven?") }))
        return;
    // A failed move to the trash is not reported; the list is read again either way.
    FilHandlinger::FileDeleteRB(fil);
    m_panel.refresh();
}

void FilpanelHandlinger::AkopierValgteExecute()
{
    const QString src = m_panel.selectedFile();
    if (src.isEmpty())
        return;
    // The form is filled with the source, its information text and the current folder as the
    // default target.
    m_kopi->fyld(src, FilHandlinger::filInfo(src), m_panel.folder());
    if (!visKopi(*m_kopi))
        return;
    const FilHandlinger::KopiUdfald u = FilHandlinger::kopierFil(
        src, m_kopi->mappe(), m_kopi->filnavn(), m_kopi->ext(), m_kopi->sletOriginal());
    // A message exists only when a move went wrong partway.
    if (!u.besked.isEmpty())
        m_prompter.information(u.besked);
    m_panel.refresh();
}

void FilpanelHandlinger::ArenamefileExecute()
{
    const QString fil = m_panel.selectedFile();
    if (fil.isEmpty())
        return;
    m_omdoeb->fyld(fil);
    if (!visOmdoeb(*m_omdoeb))
        return;
    // A refused or failed rename changes nothing and says nothing.
    if (FilHandlinger::omdoebFil(fil, m_omdoeb->filnavn(), m_omdoeb->ext()))
        m_panel.refresh();
}

void FilpanelHandlinger::AnymappeExecute()
{
    // Cancelling gives no value, and nothing is made; spaces around a typed name are dropped.
    const std::optional<QString> navn = m_prompter.askText(
        QStringLiteral("Opret ny mappe"), QStringLiteral("Mappenavn:"), QString());
    if (navn && FilHandlinger::opretMappe(m_panel.folder(), navn->trimmed()))
        m_panel.refresh();
}

void FilpanelHandlinger::mOpenMappeExecute()
{
    if (aktiverFil)
        aktiverFil(m_panel.folder());
}

void FilpanelHandlinger::AstifinderExecute()
{
    if (!aktiverFil)
        return;
#ifdef Q_OS_WIN
    // On Windows the program folder is opened through a script in the wmi folder.
    aktiverFil(Paths::join(m_stier.wmidir, QStringLiteral("openProgrammappe.vbs")));
#else
    // The program's folder is the one that holds programfiler; the shell
    // opens a folder in the desktop's file manager, so neither Wine nor a script is needed.
    aktiverFil(m_stier.exeDir);
#endif
}

void FilpanelHandlinger::gaaTilMappe(const QString& navn)
{
    // FilpanelMapper resolves the action's name to a folder; when it cannot, its message is shown
    // and the panel keeps its folder.
    const FilpanelMapper::Svar svar = FilpanelMapper::find(navn, m_stier);
    if (!svar.fejl.isEmpty()) {
        m_prompter.information(svar.fejl);
        return;
    }
    m_panel.setFolder(svar.mappe);
}
