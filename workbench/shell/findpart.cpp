// SPDX-License-Identifier: GPL-3.0-or-later
#include "findpart.h"

#include "documents.h"
#include "mainactions.h"
#include "settingswindows.h"
#include "stier.h"
#include "workbench.h"
#include "workbench/browser/tfolderdialog.h"
#include "workbench/editor/tmdichild.h"
#include "workbench/find/findvaerktoej.h"
#include "workbench/find/tfindform.h"
#include "workbench/scripthelp/tinfotag.h"

#include <QMainWindow>

// The tool gets this part as its host and the main window as its parent. forbind hands it a lookup
// that asks the workbench's actions for the name each time it is called.
FindPart::FindPart(Workbench& workbench)
    : m_wb(workbench)
    , m_vaerktoej(new FindVaerktoej(
          *this, workbench.stier().optdir, workbench.stier().bogdir, workbench.frame().window()))
{
    m_vaerktoej->forbind([this](const QString& navn) { return m_wb.actions().get(navn); });
}

// findoptions.txt keeps the find form's place; bm.txt is written only under IfShown, with bmVist
// deciding and gemBmOpt writing; beskriv_eks.txt keeps the place given by teksPlads every time.
void FindPart::registerSettings(SettingsWindows& windows)
{
    FindVaerktoej* v = m_vaerktoej;
    windows.add(QStringLiteral("findoptions.txt"), v->findformPlads());
    windows.add(
        QStringLiteral("bm.txt"), SettingsWindows::When::IfShown, [v] { return v->bmVist(); },
        [v] { return v->gemBmOpt(); });
    windows.add(QStringLiteral("beskriv_eks.txt"), v->teksPlads(), SettingsWindows::When::Always);
}

void FindPart::updateActions()
{
    m_vaerktoej->opdaterHandlinger();
}

// Stops a search that is still running; sessionEnding calls this too.
void FindPart::closing()
{
    m_vaerktoej->findform()->stopSoegning();
}

OpenDocuments& FindPart::dokumenter()
{
    return m_wb.documents();
}

DocumentEditor* FindPart::aktivEditor()
{
    // With no active document the answer is nullptr.
    TMDIChild* c = m_wb.documents().active();
    return c ? c->Edit() : nullptr;
}

void FindPart::caretOpdatering()
{
    if (TMDIChild* c = m_wb.documents().active())
        c->XYinfo();
}

void FindPart::aabnFil(const QString& sti)
{
    m_wb.documents().openWin(sti);
}

Prompter& FindPart::prompter()
{
    return m_wb.prompter();
}

void FindPart::programInfo(const QString& emne)
{
    if (InformationsAabner* info = m_wb.informationsAabner())
        info->ProgramInfo(emne);
}

QString FindPart::vaelgMappe(const QString& start, const QString& caption)
{
    TFolderDialog* dia = m_wb.mappeDia();
    // Without the workbench's folder dialog, the host's default picker is used.
    if (!dia)
        return FindHost::vaelgMappe(start, caption);
    // The picker is shared: its caption is this caller's only while it asks.
    const QString own = dia->Caption;
    dia->Directory = start;
    dia->Caption = caption;
    const bool chosen = dia->Execute();
    dia->Caption = own;
    // A cancelled dialog gives an empty string; the caption is already restored either way.
    return chosen ? dia->Directory : QString();
}

// Read from the file panel at each call, not kept here.
QString FindPart::filpanelMappe() const
{
    return m_wb.folderView().folder();
}

QStringList FindPart::filtre() const
{
    return m_wb.folderView().filters();
}

int FindPart::valgtFilter() const
{
    return m_wb.folderView().filterIndex();
}
