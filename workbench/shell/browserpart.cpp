// SPDX-License-Identifier: GPL-3.0-or-later
#include "browserpart.h"

#include "documents.h"
#include "personalfolders.h"
#include "platform/paths.h"
#include "settingswindows.h"
#include "shared/settingsfile.h"
#include "stier.h"
#include "typeliste.h"
#include "workbench.h"
#include "workbench/browser/tbilledform.h"
#include "workbench/browser/tfolderdialog.h"
#include "workbench/browser/topenfilform.h"
#include "workbench/editor/tmdichild.h"
#include "workbench/filemanager/grundmetoder.h"
#include "workbench/scripthelp/tinfotag.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QMainWindow>
#include <QPointer>
#include <QUrl>

// The browser and the picture window are plain pointers parented to the main window. The folder
// dialog is owned here and lent to the workbench until the destructor takes it back.
BrowserPart::BrowserPart(Workbench& workbench)
    : m_wb(workbench)
    , m_dialog(new Topenfilform(workbench.platform(), workbench.prompter(), *this,
          workbench.stier().optdir + QStringLiteral("/opentekstfil.txt"),
          workbench.frame().window()))
    , m_billede(new Tbilledform(workbench.frame().window()))
    , m_mappeDia(std::make_unique<TFolderDialog>(workbench.frame().window()))
{
    // The main window's folder picker: at the screen's corner, named until a caller says more.
    m_mappeDia->Directory = QStringLiteral("/");
    m_mappeDia->Caption = QStringLiteral("Vælg mappe");
    m_mappeDia->DialogPosition = TFolderDialog::fdpXY;
    m_wb.setMappeDia(m_mappeDia.get());
    // Pictures chosen in the browser's file panel load into the one shared picture window.
    m_dialog->fileManagerUi().showPictureFn
        = [this](const QString& path) { return m_billede->LoadPicture(path); };
    Documents& docs = m_wb.documents();
    docs.setOpenDialog([this] { m_dialog->visAaben(); });
    docs.setSaveAsDialog(
        [this](TMDIChild* child, const QString& name) { m_dialog->visGem(name, folderOf(child)); });
    docs.setWaitingSaveAsDialog([this](TMDIChild* child, const QString& name) {
        // The browser may wait while the document window is closed. The QPointer then turns null,
        // and the save callback answers false instead of using a destroyed window.
        const QPointer<TMDIChild> doc(child);
        return m_dialog->gemOgVent(
            name,
            [this, doc](const QString& filnavnet) {
                return doc && m_wb.documents().GemSom(doc, filnavnet);
            },
            folderOf(child));
    });
}

BrowserPart::~BrowserPart()
{
    // The workbench drops its pointer before the unique_ptr deletes the dialog, so it never keeps
    // a pointer to a deleted dialog.
    m_wb.setMappeDia(nullptr);
}

void BrowserPart::registerSettings(SettingsWindows& windows)
{
    // The browser keeps its size, place and folder at every end of the program.
    windows.add(QStringLiteral("opentekstfil.txt"), SettingsWindows::When::Always, nullptr,
        [this] { return m_dialog->GemOpt(); });
}

void BrowserPart::openDocument(const QString& path)
{
    m_wb.documents().openWin(path);
}

bool BrowserPart::isTextExtension(const QString& extension) const
{
    // Built-in text types answer without touching the disk. Any other extension reloads
    // typeliste.txt on each call, so changes saved in the type window count at once.
    if (Grundmetoder::erDetEnTekstfil(extension))
        return true;
    // The user's own text types, as last saved in the "Filtyper" window.
    const SettingsFile list
        = SettingsFile::load(m_wb.stier().optdir + QStringLiteral("/typeliste.txt"));
    return Typeliste::isItTextfile(Typeliste::fromLines(list.lines()), extension);
}

bool BrowserPart::hasDocument() const
{
    return m_wb.documents().active() != nullptr;
}

QString BrowserPart::proposedSaveName() const
{
    const TMDIChild* doc = m_wb.documents().active();
    // No active document, or one without a file name, proposes "IkkeNavngivet". A named one
    // proposes the file-name part of its path.
    return doc && !doc->filnavn().isEmpty() ? Paths::fileName(doc->filnavn())
                                            : QStringLiteral("IkkeNavngivet");
}

bool BrowserPart::saveAs(const QString& filnavnet)
{
    // GemSom returns false when no document is active, so this also reports failure then.
    return m_wb.documents().GemSom(m_wb.documents().active(), filnavnet);
}

QString BrowserPart::filePanelFolder() const
{
    return m_wb.folderView().folder();
}

void BrowserPart::entryRenamed(const QString& from, const QString& to)
{
    // The added slash keeps sibling names apart. With from "/s/a" and to "/s/b", "/s/a" becomes
    // "/s/b" and "/s/a/x.txt" becomes "/s/b/x.txt", but "/s/ab.txt" is left alone.
    const QString inside = from + u'/';
    for (TMDIChild* doc : m_wb.documents().windows()) {
        const QString name = doc->filnavn();
        if (name == from)
            doc->renameTo(to);
        else if (name.startsWith(inside))
            doc->renameTo(to + name.mid(from.size()));
    }
}

QString BrowserPart::scriptFolder() const
{
    return m_wb.folders().scriptMappe;
}

// A named document is saved again beside itself; a new one starts in the Scripts folder.
QString BrowserPart::folderOf(const TMDIChild* child)
{
    // Null and unnamed windows give an empty folder, and the browser then picks its own start.
    return child && !child->filnavn().isEmpty() ? QFileInfo(child->filnavn()).path() : QString();
}

void BrowserPart::shellOpen(const QString& path)
{
    QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

void BrowserPart::showHelp(const QString& topic)
{
    if (InformationsAabner* info = m_wb.informationsAabner())
        info->ProgramInfo(topic);
}

void BrowserPart::updateActions()
{
    // A hidden browser is not refreshed; its actions are only updated while it is shown.
    if (m_dialog->isVisible())
        m_dialog->updateActions();
}
