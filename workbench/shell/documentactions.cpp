// SPDX-License-Identifier: GPL-3.0-or-later
#include "documentactions.h"

#include "documents.h"
#include "mainactions.h"
#include "platform/paths.h"
#include "settingswindows.h"
#include "shared/prompter.h"
#include "shared/widgets/print/printrichtext.h"
#include "shared/widgets/print/tprintform.h"
#include "shared/widgets/vinduespladsfil.h"
#include "stier.h"
#include "tbilform.h"
#include "typeliste.h"
#include "workbench.h"
#include "workbench/editor/documenteditor.h"
#include "workbench/editor/tmdichild.h"

#include <memory>
#include <QAction>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QMainWindow>
#include <QTextDocument>

// The print window is parented to the main window. Its options live in printoptions.txt in the
// options folder.
DocumentActions::DocumentActions(Workbench& workbench)
    : m_wb(workbench)
    , m_printform(new Tprintform(Tprintform::Program::Ravnpen, workbench.prompter(),
          workbench.stier().optdir + QStringLiteral("/printoptions.txt"),
          workbench.frame().window()))
{
    Documents& docs = m_wb.documents();
    // Pictures that openWin routes away from documents come to openPicture.
    docs.setRouteHandler(
        Documents::Route::Picture, [this](const QString& path) { openPicture(path); });
    // The connection uses this object as its context, so it ends when this object is destroyed.
    auto on = [this](const char* name, auto slot) {
        connect(m_wb.actions().get(QString::fromLatin1(name)), &QAction::triggered, this, slot);
    };
    // An empty name asks openWin for a new, unnamed document.
    on("FileNew1", [&docs] { docs.openWin(QString()); });
    on("FileOpen1", [&docs] { docs.Hent(); });
    // The document browser shows without waiting; it saves when the user chooses a name.
    on("AGem", [&docs] { docs.Gem(docs.active(), false); });
    on("FileSaveAs1", [&docs] { docs.GemSomDokument(docs.active(), false); });
    on("AgemAlle", [&docs] { docs.gemAlle(); });
    on("FileClose1", [&docs] { docs.Luk(docs.active()); });
    on("AlukAlle", [&docs] { docs.LukAlle(); });
    on("APrint", [this] { printDocument(); });
    on("AdokuInfo", [this] { showDocumentInformation(); });
}

void DocumentActions::openPicture(const QString& path)
{
    // Held in a unique_ptr so a failed load deletes the window before the message shows.
    auto window = std::make_unique<Tbilform>(m_wb.frame().window());
    if (const Status loaded = window->load(path); !loaded) {
        m_wb.prompter().information(loaded.error());
        return;
    }
    window.release()->show(); // the main window owns it from here
}

void DocumentActions::registerSettings(SettingsWindows& windows)
{
    windows.add(QStringLiteral("printoptions"), m_printform->plads());
}

void DocumentActions::updateActions()
{
    const Documents& docs = m_wb.documents();
    const TMDIChild* c = docs.active();
    const bool doc = c != nullptr;
    // Counts the modified documents among all open windows, not only the active one.
    int modified = 0;
    for (const TMDIChild* d : docs.windows())
        modified += d->document().isModified() ? 1 : 0;
    auto set = [this](const char* name, bool enabled) {
        m_wb.actions().get(QString::fromLatin1(name))->setEnabled(enabled);
    };
    set("AGem", doc && c->document().isModified());
    set("FileSaveAs1", doc);
    set("AgemAlle", docs.count() > 1 && modified > 0);
    set("FileClose1", doc);
    set("AlukAlle", doc);
    set("AdokuInfo", doc);
    set("APrint", doc);
}

void DocumentActions::showDocumentInformation()
{
    const TMDIChild* c = m_wb.documents().active();
    if (!c)
        return;
    // An unnamed document has no file to describe; only its type extension is shown.
    if (c->filnavn().isEmpty()) {
        m_wb.prompter().information(
            QStringLiteral("Ingen information.\nMulig type: ") + c->docExt());
        return;
    }
    const QFileInfo info(c->filnavn());
    QString text;
    // Details are filled in only when the path names an existing file; otherwise the message is
    // shown with empty text.
    if (info.isFile()) {
        text = QStringLiteral("Filnavn: %1\nMappe: %2\nSidst modificeret: %3\nDokumenttype: "
                              "%4\nFilstørelse: %5 bytes\n")
                   .arg(info.fileName(), QDir::toNativeSeparators(Paths::folderPart(c->filnavn())),
                       QLocale().toString(info.lastModified().date(), QLocale::ShortFormat),
                       Typeliste::DokumentType(c->docExt()), QString::number(info.size()));
    }
    m_wb.prompter().information(text);
}

bool DocumentActions::printDocument()
{
    const TMDIChild* c = m_wb.documents().active();
    if (!c)
        return false;
    // The window's saved place and options are loaded only the first time the print window is
    // used.
    if (!m_printform->plads().read())
        m_printform->plads().load();
    // Without a printer the pages go to a PDF file beside the document.
    const QString base = c->filnavn().isEmpty()
        ? Paths::join(
            c->dirnavn().isEmpty() ? QDir::homePath() : c->dirnavn(), QStringLiteral("udskrift"))
        : c->filnavn().left(c->filnavn().size() - Paths::extension(c->filnavn()).size());
    m_printform->setPdfPath(base + QStringLiteral(".pdf"));
    // Cancelling the print window prints nothing and returns false.
    if (m_printform->exec() != QDialog::Accepted)
        return false;
    return printActive(*m_printform);
}

bool DocumentActions::printActive(Tprintform& form)
{
    TMDIChild* c = m_wb.documents().active();
    if (!c)
        return false;
    // Rich text prints its own document. Plain text is laid out in a temporary QTextDocument in
    // the editor's current font, which is freed when the function returns.
    if (c->Edit()->isRich())
        return form.udskriv(*c->Edit()->richDocument());
    const std::unique_ptr<QTextDocument> doc
        = plainTextDocument(c->Edit()->text(), c->Edit()->currentFont());
    return form.udskriv(*doc);
}
