// SPDX-License-Identifier: GPL-3.0-or-later
#include "wmipart.h"

#include "documents.h"
#include "mainactions.h"
#include "personalfolders.h"
#include "stier.h"
#include "workbench.h"
#include "workbench/scripthelp/tinfotag.h"
#include "workbench/wmi/wmigenerator.h"
#include "workbench/wmi/wmihost.h"
#include "workbench/wmi/wmipanel.h"

#include <QAction>
#include <QMainWindow>
#include <QToolBar>

// Answers the generator's WmiHost requests with the workbench services: folders, the folder view,
// the action table and the documents.
class WmiPart::Host : public WmiHost {
public:
    Host(Workbench& wb, std::function<ScriptRunner&()> runner)
        : m_wb(wb)
        , m_runner(std::move(runner))
    { }
    QString wmiMappe() const override { return m_wb.folders().wmiMappe; }
    int openFile(const QString& file, const QStringList& arguments, const QString& folder) override
    {
        // The runner function is called on each start, so a runner rebuilt since construction is
        // the one used.
        return m_runner().openIn(file, arguments, folder);
    }
    void showFolder(const QString& folder) override { m_wb.folderView().setFolder(folder); }
    void refreshFiles() override { m_wb.folderView().refresh(); }
    // A missing WMI folder is handled by triggering the main window's Awmidir action.
    void wmiFolderMissing() override { m_wb.actions().get(QStringLiteral("Awmidir"))->trigger(); }
    void openDocument(const QString& file) override { m_wb.documents().openWin(file); }

private:
    Workbench& m_wb;
    std::function<ScriptRunner&()> m_runner;
};

WmiPart::WmiPart(Workbench& workbench, std::function<ScriptRunner&()> runner)
    : m_wb(workbench)
    , m_host(std::make_unique<Host>(workbench, std::move(runner)))
{
    const Stier& s = m_wb.stier();
    // The generator gets *m_host, so m_host must be made before it, as the initialiser list does.
    // The generator is owned as a child of this object.
    m_generator
        = new WmiGenerator({ s.wmidir, s.wmiFile, s.classFile, s.udskrivFile, s.udskrivFileHTML },
            *m_host, m_wb.prompter(), this);
    // The bar's parent is the main window, which owns it; the part keeps only the pointer.
    m_bar = new QToolBar(QStringLiteral("WMI"), m_wb.frame().window());
    m_bar->setObjectName(QStringLiteral("wmiBar"));
    m_bar->setMovable(false);
    m_panel = new WmiPanel(*m_generator, m_bar);
    m_bar->addWidget(m_panel);
    // The information openers are looked up at each click, because they may be null at
    // construction and set later.
    m_panel->setHelp([this] {
        if (InformationsAabner* info = m_wb.informationsAabner())
            info->ProgramInfo(QStringLiteral("WMI"));
    });
    m_wb.frame().addToolBarRow(m_bar);
    m_bar->hide();

    QAction* toggle = m_wb.actions().get(QStringLiteral("AWmiBar"));
    // The checked state is synced right away, not only at the next idle update.
    connect(toggle, &QAction::triggered, m_bar, [this] {
        m_bar->setVisible(m_bar->isHidden());
        updateActions();
    });
}

WmiPart::~WmiPart() = default;

void WmiPart::updateActions()
{
    // The toggle action's check mark mirrors whether the bar is visible. The panel's own actions
    // are updated only while it shows.
    const bool vises = !m_bar->isHidden();
    m_wb.actions().get(QStringLiteral("AWmiBar"))->setChecked(vises);
    // The class list appears on disk whenever the lister is done, so this runs at idle.
    if (vises)
        m_panel->updateActions();
}
