// SPDX-License-Identifier: GPL-3.0-or-later
#include "recentlistspart.h"

#include "documents.h"
#include "mainactions.h"
#include "mainoptions.h"
#include "reopenmenu.h"
#include "settingswindows.h"
#include "shared/prompter.h"
#include "stier.h"
#include "workbench.h"
#include "workbench/editor/tmdichild.h"

#include <QAction>

RecentListsPart::RecentListsPart(Workbench& workbench)
    : m_wb(workbench)
{
    ReopenFiler.Itemfile = optFile("reopen.txt");
    ReopenFiler.Itemtype = TItemtype::itFil;
    ReopenDir.Itemfile = optFile("reopendir.txt");
    ReopenDir.Itemtype = TItemtype::itBibliotek;
    ReopenFiler.HentReopenFiler();
    ReopenDir.HentReopenFiler();
    RItem.load(optFile("fitem.txt"), optFile("fitemcap.txt"));
    createMenus();
    connectDocuments();
}

RecentListsPart::~RecentListsPart() = default;

QString RecentListsPart::optFile(const char* name) const
{
    return m_wb.stier().optdir + u'/' + QLatin1String(name);
}

void RecentListsPart::createMenus()
{
    MainActions& actions = m_wb.actions();
    m_files = new ReopenMenu(ReopenFiler, actions.recentFilesMenu(), actions.recentFilesHeader(),
        { QStringLiteral("Ingen dokumenter"), QStringLiteral("Filliste"),
            QStringLiteral("Slet listen"), QStringLiteral("Begynd ny liste") },
        this);
    m_folders
        = new ReopenMenu(ReopenDir, actions.recentFoldersMenu(), actions.recentFoldersHeader(),
            { QStringLiteral("Ingen Biblioteker"), QStringLiteral("Biblioteksliste"),
                QStringLiteral("Slet listen"), QStringLiteral("Begynd en ny liste") },
            this);
    connect(m_files, &ReopenMenu::OnKlik, this,
        [this](const QString& name) { m_wb.documents().openWin(name); });
    connect(m_folders, &ReopenMenu::OnKlik, this, [this](const QString& folder) {
        if (!folder.isEmpty())
            m_wb.folderView().setFolder(folder);
    });
}

void RecentListsPart::connectDocuments()
{
    Documents& documents = m_wb.documents();
    connect(
        m_wb.actions().get(QStringLiteral("AIndsaetSeneste")), &QAction::triggered, this, [this] {
            if (TMDIChild* c = m_wb.documents().active(); c && !c->filnavn().isEmpty())
                ReopenFiler.InsertItem(c->filnavn(), c->capNavn());
        });
    connect(&documents, &Documents::documentOpened, this, [this](int id) {
        if (const QString name = m_wb.documents().info(id).filnavn; !name.isEmpty())
            RItem.insert(name);
    });
    // "Gem aktuelle bibliotek" of the file panel.
    connect(m_wb.actions().get(QStringLiteral("AinsertInBibliste")), &QAction::triggered, this,
        [this] { insertPanelFolder(); });
    QAction* automatic = m_wb.actions().get(QStringLiteral("AIndforAuto"));
    connect(&documents, &Documents::documentClosing, this, [this, automatic](int id) {
        const TMDIChild* c = m_wb.documents().window(id);
        if (c && !c->filnavn().isEmpty() && automatic->isChecked())
            insertInRecentLists(c);
    });
}

void RecentListsPart::insertInRecentLists(const TMDIChild* child)
{
    ReopenFiler.InsertItem(child->filnavn(), child->capNavn());
    insertPanelFolder();
}

void RecentListsPart::insertPanelFolder()
{
    const QString folder = m_wb.folderView().folder();
    if (const QString caption = GetBibliotek(folder); !caption.isEmpty())
        ReopenDir.InsertItem(folder, caption);
}

void RecentListsPart::applyOptions(const MainOptions& options)
{
    m_wb.actions().get(QStringLiteral("AIndforAuto"))->setChecked(options.autoSeneste);
}

void RecentListsPart::collectOptions(MainOptions& options) const
{
    options.autoSeneste = m_wb.actions().get(QStringLiteral("AIndforAuto"))->isChecked();
}

void RecentListsPart::registerSettings(SettingsWindows& windows)
{
    // Written after the windows' own files, as they always were; a list that cannot be
    // written is reported.
    windows.add(QStringLiteral("reopen"), SettingsWindows::When::Always, {},
        [this] { return ReopenFiler.GemReopenFiler(); });
    windows.add(QStringLiteral("reopendir"), SettingsWindows::When::Always, {},
        [this] { return ReopenDir.GemReopenFiler(); });
    windows.add(QStringLiteral("fitem"), SettingsWindows::When::Always, {},
        [this] { return RItem.save(optFile("fitem.txt"), optFile("fitemcap.txt")); });
}

void RecentListsPart::updateActions()
{
    const TMDIChild* c = m_wb.documents().active();
    m_wb.actions().get(QStringLiteral("AIndsaetSeneste"))->setEnabled(c && !c->filnavn().isEmpty());
}
