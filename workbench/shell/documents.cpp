// SPDX-License-Identifier: GPL-3.0-or-later
#include "documents.h"

#include "documentarea.h"
#include "documenttypes.h"
#include "mainoptions.h"
#include "personalfolders.h"
#include "platform/paths.h"
#include "shared/prompter.h"
#include "shared/struktur/navneregler.h"
#include "shared/textfile.h"
#include "stier.h"
#include "workbench.h"
#include "workbench/editor/documenteditor.h"
#include "workbench/editor/tmdichild.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

// Matches on the lower-cased extension with its dot: "Foto.JPG" gives ".jpg" and routes to
// Picture. A name with no extension, or one not listed, is a Document.
Documents::Route Documents::routeFor(const QString& path)
{
    static const QStringList shellTypes
        = { ".exe", ".mp3", ".m4v", ".avi", ".mov", ".wmv", ".mpg", ".ts", ".m4a" };
    static const QStringList pictures
        = { ".bmp", ".jpg", ".ico", ".gif", ".png", ".jpeg", ".tif", ".tiff", ".emf", ".wmf" };
    static const QStringList ignored = { ".dfs", ".opt", ".opx", ".dll", ".ocx", ".url" };
    const QString ext = Paths::extension(path).toLower();
    if (shellTypes.contains(ext))
        return Route::Shell;
    if (pictures.contains(ext))
        return Route::Picture;
    if (ignored.contains(ext))
        return Route::Ignored;
    return Route::Document;
}

Documents::Documents(Workbench& workbench, DocumentHost& host, DocumentArea& area, QObject* parent)
    : QObject(parent)
    , m_wb(workbench)
    , m_host(host)
    , m_area(area)
{
    // A close from the tab menu always closes the active document.
    connect(&m_area, &DocumentArea::closeRequested, this, [this] { Luk(active()); });
    connect(&m_area, &DocumentArea::closeAllRequested, this, &Documents::LukAlle);
}

Documents::~Documents() = default;

void Documents::setRouteHandler(Route route, std::function<void(const QString&)> handler)
{
    // Registering a route again replaces its earlier handler.
    m_routes.insert(int(route), std::move(handler));
}

void Documents::setNewDocumentType(std::function<QString()> extension)
{
    m_newType = std::move(extension);
}

TMDIChild* Documents::active() const
{
    return m_area.active();
}

QList<TMDIChild*> Documents::windows() const
{
    return m_area.children();
}

int Documents::count() const
{
    return m_area.count();
}

TMDIChild* Documents::findByFilnavn(const QString& filnavn, Qt::CaseSensitivity cs) const
{
    return m_area.findByFilnavn(filnavn, cs);
}

void Documents::activate(TMDIChild* child)
{
    m_area.activate(child);
}

int Documents::idOf(const TMDIChild* child) const
{
    // An unknown or null window gives -1.
    return m_ids.value(child, -1);
}

TMDIChild* Documents::window(int id) const
{
    // A linear scan over all open windows. The keys are stored as const pointers, hence the
    // const_cast.
    for (auto it = m_ids.cbegin(); it != m_ids.cend(); ++it) {
        if (it.value() == id)
            return const_cast<TMDIChild*>(it.key());
    }
    return nullptr;
}

void Documents::followFolder(const QString& folder)
{
    // The file panel follows only when the skiftDir option is on.
    if (m_wb.options().skiftDir)
        m_wb.folderView().setFolder(folder);
}

void Documents::toScriptFolder()
{
    const QString scripts = m_wb.folders().scriptMappe;
    // The panel moves only when the Scripts folder exists as a folder.
    if (m_wb.options().skiftDir && QFileInfo(scripts).isDir())
        m_wb.folderView().setFolder(scripts);
}

// Numbered by the open requests counted so far.
std::unique_ptr<Document> Documents::makeDocument()
{
    // Callers raise m_newCount before this call, so each document gets the number of the request
    // that made it.
    return std::make_unique<Document>(m_newCount, m_host.scriptMappe(), m_wb.prompter());
}

TMDIChild* Documents::makeWindow(std::unique_ptr<Document> document)
{
    auto* child = new TMDIChild(std::move(document), m_host, *this, &m_area);
    // Ids come from a counter that only counts up, so a closed window's id is not given out again
    // here.
    m_ids.insert(child, m_nextId++);
    const Document* doc = &child->document();
    // Text and state changes are both reported as a change of the document with this id.
    auto changed = [this, child] { emit documentChanged(idOf(child)); };
    connect(doc, &Document::textChanged, this, changed);
    connect(doc, &Document::stateChanged, this, changed);
    // A change in the modified flag also sets or clears the dot on the window's tab.
    connect(doc, &Document::modificationChanged, this, [this, child](bool modified) {
        m_area.showModified(child, modified);
        emit documentChanged(idOf(child));
    });
    connect(child, &QWidget::windowTitleChanged, this,
        [this, child] { emit captionChanged(idOf(child)); });
    return child;
}

// Every document is named, read in and its script read before its window joins the row and
// comes forward, so whoever follows the active document (the file panel, the checker) sees
// it once, under its final name.
void Documents::show(TMDIChild* child)
{
    child->readScript(false);
    m_area.add(child);
    m_area.focus(child);
    // documentOpened is emitted only once the window has its tab and the focus.
    emit documentOpened(idOf(child));
}

TMDIChild* Documents::openNamed(const QString& filnavn, const QString& docExt)
{
    std::unique_ptr<Document> doc = makeDocument();
    if (filnavn.isEmpty())
        doc->nameNew(docExt);
    else
        doc->nameFile(filnavn);
    TMDIChild* child = makeWindow(std::move(doc));
    // A named document is read from its file after its window exists and before it is shown; an
    // unnamed one starts empty.
    if (!filnavn.isEmpty())
        child->readFile();
    show(child);
    return child;
}

void Documents::openWin(const QString& name)
{
    // Each request is counted, even one routed to another handler or one that finds its file
    // already open.
    ++m_newCount;
    if (name.isEmpty()) {
        toScriptFolder();
        // Without a type function, the new document gets an empty extension.
        openNamed(QString(), m_newType ? extensionFromTypeEntry(m_newType()) : QString());
        return;
    }
    if (const Route route = routeFor(name); route != Route::Document) {
        // A route with no handler does nothing: the file is not opened as a document either.
        if (const auto handler = m_routes.value(int(route)))
            handler(name);
        return;
    }
    // The match is case-sensitive, and a file already open is brought forward without being read
    // again.
    if (TMDIChild* open = m_area.findByFilnavn(name, Qt::CaseSensitive)) {
        m_area.activate(open);
        return;
    }
    openNamed(name, QString());
}

// Restored windows skip the routing and the already-open check, but still use up a document
// number.
TMDIChild* Documents::openRestored(const QString& filnavn, const QString& docExt)
{
    ++m_newCount;
    return openNamed(filnavn, docExt);
}

void Documents::newFromTemplate(const std::optional<TemplateRow>& row)
{
    toScriptFolder();
    // With no template row, a plain new document opens.
    if (!row) {
        openWin(QString());
        return;
    }
    const QString ext = Typeliste::extensionOfMask(row->mask);
    // The template file is "kliche" followed by the mask's extension, in the template folder.
    const QString kliche = m_wb.stier().klichedir + QStringLiteral("/kliche") + ext;
    ++m_newCount;
    if (QFileInfo(kliche).isFile()) {
        std::unique_ptr<Document> doc = makeDocument();
        doc->nameNew(ext);
        TMDIChild* child = makeWindow(std::move(doc));
        // The template's text is in before the script is read, so its objects are known.
        if (row->useTemplate) {
            // A failed read is reported, and the window is still shown with whatever text it has.
            if (const Status read = child->document().readTemplate(kliche); !read)
                m_wb.prompter().information(read.error());
        }
        show(child);
        return;
    }
    // Without a template, an unnamed document of the type opens. An empty template file is then
    // made and opened in a second window for the user to write.
    openNamed(QString(), ext);
    // A mask from the type list names the template; it must not lead out of its folder.
    Status made = Navneregler::checkFileName(
        QStringLiteral("kliche") + ext, QStringLiteral("Klichenavnet"));
    if (made) {
        QDir().mkpath(m_wb.stier().klichedir);
        // The template file is written only after its name passes the check and its folder exists.
        made = TextFile::writeBytes(kliche, QByteArray());
    }
    if (!made) {
        m_wb.prompter().information(made.error());
        return;
    }
    openWin(kliche);
    m_wb.prompter().information(
        QStringLiteral("Der fandtes ikke nogen kliche til filtypen.\nDen er nu "
                       "oprettet.\nSkriv klicheen og gem filen."));
}

bool Documents::writeDocument(TMDIChild* child, const QString& path)
{
    const Status written = child->document().writeTo(path);
    if (!written && !written.error().isEmpty()) // empty: the user cancelled
        m_wb.prompter().information(written.error());
    return written.ok();
}

void Documents::showSaved(TMDIChild* child, const QString& filnavn)
{
    m_wb.frame().showMessage(QStringLiteral("Filen: ") + QDir::toNativeSeparators(filnavn)
        + QStringLiteral(" er gemt!"));
    emit documentSaved(idOf(child));
}

void Documents::setSaveAsDialog(std::function<void(TMDIChild*, const QString&)> show)
{
    m_saveAsDialog = std::move(show);
}

void Documents::setWaitingSaveAsDialog(std::function<bool(TMDIChild*, const QString&)> save)
{
    m_waitingSaveAs = std::move(save);
}

void Documents::setOpenDialog(std::function<void()> show)
{
    m_openDialog = std::move(show);
}

void Documents::Hent()
{
    if (m_openDialog)
        m_openDialog();
}

// An unnamed document goes to save-as instead. A named one is written in place and reported in the
// status bar.
bool Documents::Gem(TMDIChild* child, bool wait)
{
    if (!child)
        return false;
    const QString filnavn = child->filnavn();
    if (filnavn.isEmpty())
        return GemSomDokument(child, wait);
    if (!writeDocument(child, filnavn))
        return false;
    showSaved(child, filnavn);
    return true;
}

bool Documents::GemSomDokument(TMDIChild* child, bool wait)
{
    if (!child)
        return false;
    const QString name = child->filnavn().isEmpty() ? QStringLiteral("IkkeNavngivet")
                                                    : Paths::fileName(child->filnavn());
    if (!wait) {
        if (m_saveAsDialog)
            m_saveAsDialog(child, name);
        // Without waiting, nothing is saved yet, so false is returned even if the browser saves
        // later.
        return false;
    }
    // When waiting, the result is the browser's own save; false if no waiting dialog is set.
    return m_waitingSaveAs && m_waitingSaveAs(child, name);
}

bool Documents::GemSom(TMDIChild* child, const QString& filnavnet)
{
    if (!child)
        return false;
    QString target = filnavnet;
    // A name without an extension gets the document's own: "notes" with docExt ".txt" becomes
    // "notes.txt".
    if (Paths::extension(target).isEmpty())
        target += child->docExt();
    // Saving under the current name, even with different letter case, is a plain save.
    if (target.compare(child->filnavn(), Qt::CaseInsensitive) == 0)
        return Gem(child);
    if (QFileInfo::exists(target)) {
        if (!m_wb.prompter().askYesNo({ QStringLiteral("Filen ") + Paths::fileName(target)
                    + QStringLiteral(" eksisterer allerede!"),
                QStringLiteral("Skal den overskrives?") }))
            return false;
        // Another window showing the file about to be overwritten is closed first, so two windows
        // never show the same file.
        lukDokument(target, child);
    }
    if (!writeDocument(child, target))
        return false;
    // The window takes the new name only after the write has succeeded.
    child->renameTo(target);
    // The file panel is refreshed so the new file appears in it.
    m_wb.folderView().refresh();
    showSaved(child, target);
    m_area.focus(child);
    return true;
}

void Documents::gemAlle()
{
    // A copy, because a save through the browser may close another window via GemSom and change
    // the list while it is walked.
    const QList<TMDIChild*> all = m_area.children();
    for (TMDIChild* c : all) {
        if (!c->document().isModified())
            continue;
        if (!c->filnavn().isEmpty()) {
            // Named documents are written without a status message; only documentSaved is emitted.
            if (writeDocument(c, c->filnavn()))
                emit documentSaved(idOf(c));
            continue;
        }
        // In front, so the user sees which document the browser names; the browser asks the
        // one overwrite question (through GemSom).
        m_area.activate(c);
        if (m_waitingSaveAs)
            m_waitingSaveAs(c, c->capNavn());
    }
}

bool Documents::Luk(TMDIChild* child)
{
    // FormClose may refuse the close, and the window then stays open.
    if (!child || !child->FormClose())
        return false;
    // The id is read before the window leaves the id map, so documentClosed can still name it.
    const int id = idOf(child);
    m_area.remove(child);
    m_ids.remove(child);
    // Deleted later, not at once, since the close may come from the window's own signals.
    child->deleteLater();
    emit documentClosed(id);
    return true;
}

void Documents::lukDokument(const QString& filnavn, TMDIChild* except)
{
    // Only the first other window with the name, compared case-insensitively, is closed.
    for (TMDIChild* c : m_area.children()) {
        if (c != except && c->filnavn().compare(filnavn, Qt::CaseInsensitive) == 0) {
            Luk(c);
            return;
        }
    }
}

void Documents::LukAlle()
{
    m_programLukkes = true;
    while (m_area.count() > 0) {
        Luk(active());
        // Closed windows are deleted at once instead of waiting for the event loop.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // The loop stops early only when m_programLukkes has been cleared during a close;
        // otherwise it runs until no window is left.
        if (!m_programLukkes)
            break;
    }
}

void Documents::windowActivated(TMDIChild* child)
{
    // An unnamed document moves the panel to its own folder, a named one to its file's folder.
    followFolder(
        child->filnavn().isEmpty() ? child->dirnavn() : Paths::folderPart(child->filnavn()));
    emit documentActivated(idOf(child));
}

void Documents::windowClosing(TMDIChild* child)
{
    emit documentClosing(idOf(child));
    // The tabs are rebuilt without the closing window while it is still in the list.
    m_area.MakePU(child->docNo());
}

OpenDocument Documents::info(int id) const
{
    const TMDIChild* c = window(id);
    // An unknown id gives a default OpenDocument.
    if (!c)
        return {};
    return { id, c->filnavn(), c->capNavn(), c->docExt(), c->kind().rich,
        c->document().isModified() };
}

const DocumentState* Documents::state(int id) const
{
    const TMDIChild* c = window(id);
    // The pointer is into the window itself and is valid only while that window stays open.
    return c ? &c->state() : nullptr;
}

Document* Documents::document(int id) const
{
    const TMDIChild* c = window(id);
    return c ? &c->document() : nullptr;
}

PlainFormat Documents::format(int id) const
{
    const TMDIChild* c = window(id);
    return c ? c->plainFormat() : PlainFormat {};
}

QList<OpenDocument> Documents::documents() const
{
    QList<OpenDocument> all;
    // Listed in tab order, the order the windows were added.
    for (const TMDIChild* c : m_area.children())
        all.append(info(idOf(c)));
    return all;
}

int Documents::activeId() const
{
    return idOf(active());
}

QString Documents::text(int id) const
{
    const TMDIChild* c = window(id);
    return c ? c->document().text() : QString();
}

bool Documents::select(int id, int start, int length)
{
    TMDIChild* c = window(id);
    if (!c)
        return false;
    c->Edit()->select(start, length);
    // The window comes forward with the focus so the selection is visible.
    m_area.focus(c);
    return true;
}

namespace {

// Where a caret in the old text stands once the edits (in text order) are made: moved by
// the edits before it, and after the replacement when an edit covered it.
int caretAfterEdits(int caret, const QList<TextEdit>& edits)
{
    // Worked example, caret 10. An edit at 2 replacing 3 characters with 5 adds 2 to the shift. An
    // edit at 8 of length 4 covers the caret, so the caret lands at 8+2+0 = 10, after its empty
    // replacement. An edit starting at or after the caret stops the walk.
    int shift = 0;
    for (const TextEdit& e : edits) {
        if (e.start >= caret)
            break;
        if (e.start + e.length > caret)
            return e.start + shift + int(e.text.size());
        shift += int(e.text.size()) - e.length;
    }
    return caret + shift;
}

} // namespace

bool Documents::replace(int id, const QList<TextEdit>& edits)
{
    TMDIChild* c = window(id);
    if (!c)
        return false;
    DocumentEditor* edit = c->Edit();
    // The caret is read before any edit moves it.
    const int caret = edit->caretPosition();
    // From the end backwards, so the positions before each edit stay those of the old text.
    edit->beginUndoGroup();
    for (auto it = edits.crbegin(); it != edits.crend(); ++it) {
        edit->select(it->start, it->length);
        edit->replaceSelection(it->text);
    }
    edit->endUndoGroup();
    // The user's place in the text, not the first replacement.
    edit->setCaretPosition(caretAfterEdits(caret, edits));
    return true;
}
