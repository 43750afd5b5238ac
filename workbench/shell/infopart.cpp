// SPDX-License-Identifier: GPL-3.0-or-later
#include "infopart.h"

#include "documents.h"
#include "mainactions.h"
#include "settingswindows.h"
#include "stier.h"
#include "workbench.h"
#include "workbench/info/infodel.h"

#include <QAction>
#include <QMainWindow>
#include <QUrl>

// Builds the viewer from the workbench's paths and hands it to the workbench as its information
// opener, so other parts reach help through the workbench. Web links go through the caller's
// eksternAdresse.
InfoPart::InfoPart(Workbench& workbench, std::function<void(const QUrl&)> eksternAdresse)
    : m_wb(workbench)
{
    InfoDel::Kontekst k;
    k.hovedvindue = workbench.frame().window();
    k.strukturdir = workbench.stier().strukturdir;
    k.optdir = workbench.stier().optdir;
    k.aabnDokument = [&workbench](const QString& fil) { workbench.documents().openWin(fil); };
    k.eksternAdresse = std::move(eksternAdresse);
    m_del = std::make_unique<InfoDel>(std::move(k));
    m_wb.setInformationsAabner(m_del.get());
    connectMenu();
}

InfoPart::~InfoPart()
{
    // Takes the viewer back from the workbench before m_del destroys it, so the workbench keeps no
    // pointer to it.
    m_wb.setInformationsAabner(nullptr);
}

void InfoPart::programInfo(const QString& emne)
{
    m_del->ProgramInfo(emne);
}

// The same rows as the main form's help menu: enabling each action lifts the disabled state it has
// as pending in MainActions, and the version and about actions both open the about window.
void InfoPart::connectMenu()
{
    InfoDel* del = m_del.get();
    const struct {
        const char* action;
        void (InfoDel::*aabn)(const QString&);
        const char* emne;
    } menu[] = {
        { "AInformation", &InfoDel::ProgramInfo, "Information" },
        { "AGenveje", &InfoDel::ProgramInfo, "Genvejstaster" },
        { "AScriptInfo", &InfoDel::VbsInfo, "Information" },
        { "AProgInfo", &InfoDel::ProgramInfo, "Programmer" },
    };
    for (const auto& m : menu) {
        QAction* a = m_wb.actions().get(QString::fromLatin1(m.action));
        a->setEnabled(true);
        const QString emne = QString::fromUtf8(m.emne);
        const auto aabn = m.aabn;
        connect(a, &QAction::triggered, this, [del, aabn, emne] { (del->*aabn)(emne); });
    }
    for (const char* navn : { "AVersion", "AOm" }) {
        QAction* a = m_wb.actions().get(QString::fromLatin1(navn));
        a->setEnabled(true);
        connect(a, &QAction::triggered, this, [del] { del->visOm(); });
    }
}

void InfoPart::registerSettings(SettingsWindows& windows)
{
    InfoDel* del = m_del.get();
    // The viewer's settings are saved only when vist says it is shown.
    windows.add(
        QStringLiteral("information"), SettingsWindows::When::IfShown,
        [del] { return del->vist(); }, [del] { return del->gemOpt(); });
}
