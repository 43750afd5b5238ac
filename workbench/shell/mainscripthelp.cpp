// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainscripthelp.h"

#include "documents.h"
#include "mainactions.h"
#include "mainoptions.h"
#include "settingswindows.h"
#include "stier.h"
#include "workbench.h"
#include "workbench/editor/documenteditor.h"
#include "workbench/editor/tmdichild.h"
#include "workbench/scripthelp/strukturvisning.h"
#include "workbench/scripthelp/tinfotag.h"
#include "workbench/scripthelp/tpopupform.h"
#include "workbench/scripthelp/tstrukturform.h"
#include "workbench/scripthelp/tstrukturpanel.h"

#include <QAction>
#include <QMainWindow>

// The order matters. The panel is added to the frame before connectToggle reads its hidden state.
// start() loads the structure and creates the structure form before anything connects to that
// form. Opening or closing a document refreshes the panel's actions.
MainScriptHelp::MainScriptHelp(Workbench& workbench, std::function<void()> strukturprogram)
    : m_wb(workbench)
    , m_panel(new TStrukturpanel(workbench.prompter(), workbench.frame().window()))
{
    m_wb.frame().addPanel(m_panel, WorkbenchFrame::Side::Right);
    connect(m_panel, &TStrukturpanel::strukturprogramOensket, this, std::move(strukturprogram));
    // These callbacks let the panel work on the active document without knowing Documents.
    // indsaetter returns false when no document is active, which tells the panel that nothing was
    // inserted.
    m_panel->harDokument = [this] { return active() != nullptr; };
    m_panel->indsaetter = [this](const QString& tekst) {
        TMDIChild* child = active();
        if (!child)
            return false;
        // The text replaces the editor's selection, and focus goes back to the editor so typing
        // continues there.
        child->Edit()->replaceSelection(tekst);
        child->Edit()->widget()->setFocus();
        return true;
    };
    m_popup = new Tpopupform(m_wb.frame().window());
    connect(m_popup, &Tpopupform::medlemValgt, this,
        [this](const QString& medlem, const QString& suffix, int objNode) {
            if (TMDIChild* child = active())
                child->scriptAssist().indsaetMedlem(medlem, suffix, objNode);
            tilbageTilEditoren();
        });
    // Closing the pop-up without a choice also hands focus back to the editor.
    connect(m_popup, &Tpopupform::lukket, this, &MainScriptHelp::tilbageTilEditoren);
    start();
    connectToggle(m_wb.actions().get(QStringLiteral("AObjektstruktur")));
    for (auto signal : { &Documents::documentOpened, &Documents::documentClosed })
        connect(&m_wb.documents(), signal, m_panel, &TStrukturpanel::opdaterHandlinger);
}

void MainScriptHelp::tilbageTilEditoren()
{
    // The pop-up made itself the active window; the main window's shortcuts (Ctrl+S, F3)
    // only work again once it is active.
    if (TMDIChild* child = active()) {
        child->Edit()->widget()->activateWindow();
        child->Edit()->widget()->setFocus();
    }
}

TMDIChild* MainScriptHelp::active() const
{
    return m_wb.documents().active();
}

void MainScriptHelp::start()
{
    const Stier& stier = m_wb.stier();
    // The work folder paths are handed to the panel before HentStruktur is called.
    m_panel->strukturdir = stier.strukturdir;
    m_panel->strukturfile = stier.strukturfile;
    m_panel->datafile = stier.datafile;
    m_panel->udDir = stier.udDir;
    m_panel->eksemDir = stier.eksemDir;
    m_panel->HentStruktur();
    // The structure form keeps its settings in strukturoptions.txt in the options folder, and it
    // works on the panel.
    m_strukturform = new Tstrukturform(*m_panel, m_wb.prompter(),
        stier.optdir + QStringLiteral("/strukturoptions.txt"), m_wb.frame().window());
    connect(m_panel, &TStrukturpanel::strukturboksOensket, m_strukturform, &QWidget::show);
    // The panel gets the opener as it is now, while the form's request below asks the workbench
    // again each time. If no opener is available then, the request is dropped.
    m_panel->setInformationsAabner(m_wb.informationsAabner());
    connect(
        m_strukturform, &Tstrukturform::informationRequested, this, [this](const QString& emne) {
            if (InformationsAabner* info = m_wb.informationsAabner())
                info->ProgramInfo(emne);
        });
}

void MainScriptHelp::connectToggle(QAction* aObjektstruktur)
{
    m_toggle = aObjektstruktur;
    // The action is enabled here regardless of its state in MainActions. isHidden is true only
    // after an explicit hide, so a panel not yet shown counts as visible. triggered passes the new
    // checked state straight to setVisible.
    m_toggle->setCheckable(true);
    m_toggle->setEnabled(true);
    m_toggle->setChecked(!m_panel->isHidden());
    connect(m_toggle, &QAction::triggered, m_panel, &QWidget::setVisible);
}

void MainScriptHelp::applyOptions(const MainOptions& opt)
{
    // The width goes both to the panel and to the frame's width table, and the latter lays the
    // splitter out again. setChecked does not emit triggered, so syncing the toggle does not feed
    // back into setVisible.
    m_panel->setVisible(opt.structurePanelVisible);
    m_panel->setBredde(opt.structurePanelWidth);
    m_wb.frame().setPanelWidth(m_panel, opt.structurePanelWidth);
    m_panel->setAnvendKortUdskrift(opt.AnvendKortUdskrift);
    if (m_toggle)
        m_toggle->setChecked(opt.structurePanelVisible);
}

void MainScriptHelp::collectOptions(MainOptions& opt) const
{
    // A hidden panel's width is not read, so opt keeps whatever width it already held.
    opt.structurePanelVisible = !m_panel->isHidden();
    if (opt.structurePanelVisible)
        opt.structurePanelWidth = m_panel->width();
    opt.AnvendKortUdskrift = m_panel->AnvendKortUdskrift();
}

void MainScriptHelp::registerSettings(SettingsWindows& windows)
{
    windows.add(QStringLiteral("strukturoptions"), m_strukturform->plads());
}

const StrukturOpslag* MainScriptHelp::strukturOpslag() const
{
    return &m_panel->opslag();
}

void MainScriptHelp::strukturFokus(int node)
{
    m_panel->fokus(node);
}

void MainScriptHelp::strukturMedlemValgt(int node)
{
    // A negative node selects nothing, but the structure click still runs.
    if (node >= 0)
        m_panel->vaelg(node);
    m_panel->objektstrukturClick();
}

void MainScriptHelp::FindBeskrivelse(const QString& ord)
{
    m_panel->FindBeskrivelse(ord);
}

bool MainScriptHelp::visMedlemmer(TMDIChild* child, const Medlemsliste& liste, QPoint ved)
{
    // The pop-up is placed at ved and uses the panel's tree whatever the document.
    Q_UNUSED(child)
    return m_popup->visMedlemmer(liste, m_panel->trae(), ved);
}

void MainScriptHelp::skjulPopup()
{
    m_popup->skjul();
}
