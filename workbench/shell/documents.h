// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "typeliste.h"
#include "workbench/editor/documentfile.h"
#include "workbench/editor/documenthost.h"
#include "workbench/editor/opendocuments.h"

#include <functional>
#include <memory>
#include <optional>
#include <QHash>
#include <QObject>

class Document;
class DocumentArea;
class DocumentState;
class TMDIChild;
class Workbench;

// The open documents and the routines over them: open, save, save as, close, new documents
// from templates. The main window, the parts and the document windows all go through here.
//
// A document is known by an id that stays the same while it is open (ids are never reused
// during a run); the window behind an id is there for the parts that show documents.
// Everything that saves or closes asks its questions through the workbench's prompter.
//
// Signals follow a document's life, for parts that keep something per document (recent
// lists, bookmarks, crash recovery): documentOpened after its text is read in;
// documentActivated when it comes to the front; documentChanged when its text or its state
// (name, kind, format, modified) changes; documentSaved after its text was written (its name may be
// new); documentClosing while it is still readable, once the close is certain; documentClosed after
// it is gone; captionChanged when its tab text changes.
class Documents : public QObject, public OpenDocuments, public DocumentOwner {
    Q_OBJECT
public:
    // What the open routine does with a path, by its extension.
    enum class Route {
        Document, // opened for editing
        Shell, // programs and media, handed to the desktop
        Picture, // shown in a picture window
        Ignored, // files of the program's own that are never opened
    };
    static Route routeFor(const QString& path);

    Documents(
        Workbench& workbench, DocumentHost& host, DocumentArea& area, QObject* parent = nullptr);
    ~Documents() override;

    // The handler of a route other than Document; without one such files are ignored.
    void setRouteHandler(Route route, std::function<void(const QString& path)> handler);
    // The extension a new document gets (from the file-type box); ".txt" style, may be empty.
    void setNewDocumentType(std::function<QString()> extension);

    // The open routine: a new document for an empty name, else the named file by its route.
    // A file that is open already comes to the front.
    void openWin(const QString& name);
    // "Ny fil...": a new document of the row's type, its template's text in when asked; no
    // row gives a plain new document.
    void newFromTemplate(const std::optional<TemplateRow>& row);
    // A window for a crash copy: the named file read in (even when it is open already), or a
    // new document of the kind of `docExt` when the copy had no file.
    TMDIChild* openRestored(const QString& filnavn, const QString& docExt);
    // The document browser: shown in save mode for a document and a proposed name, or in
    // open mode. The waiting save returns once the document was written (true) or the user
    // gave up (false); without it nothing unnamed can be saved where a caller must wait.
    void setSaveAsDialog(std::function<void(TMDIChild* child, const QString& name)> show);
    void setWaitingSaveAsDialog(std::function<bool(TMDIChild* child, const QString& name)> save);
    void setOpenDialog(std::function<void()> show);
    // "Hent": the open dialog.
    void Hent();
    // Saves under its name, or asks for one; true when it was written. `wait` false lets an
    // unnamed document be named in the browser shown without waiting (the result is then
    // false: nothing was written yet); closing and "save all" wait for a name.
    bool Gem(TMDIChild* child, bool wait = true);
    // Asks for a name, then GemSom().
    bool GemSomDokument(TMDIChild* child, bool wait = true);
    // Saves under a new name (the document's extension added when it has none), after asking
    // before overwriting; an open document of that name is closed.
    bool GemSom(TMDIChild* child, const QString& filnavnet);
    // Every modified document written; unnamed ones ask for a name.
    void gemAlle();
    // Closes after asking about unsaved changes; false when the window stays.
    bool Luk(TMDIChild* child);
    // Closes the document of that name (any letter case), unless it is `except`.
    void lukDokument(const QString& filnavn, TMDIChild* except = nullptr);
    // Closes every document; stops at the first that is kept open.
    void LukAlle();
    // True while LukAlle() runs and after it closed every document (the program may end).
    bool programLukkes() const { return m_programLukkes; }
    void cancelClosing() override { m_programLukkes = false; }
    // Counts every open request; new documents are numbered by it ("Vbs dokument: 4").
    int newCount() const { return m_newCount; }

    TMDIChild* active() const;
    QList<TMDIChild*> windows() const;
    int count() const;
    TMDIChild* findByFilnavn(const QString& filnavn, Qt::CaseSensitivity cs) const;
    void activate(TMDIChild* child);
    int idOf(const TMDIChild* child) const; // -1 for none
    TMDIChild* window(int id) const; // null for an unknown id
    // How a plain document is written back; the default for rich or unknown ones.
    PlainFormat format(int id) const;
    // Name, kind and format of a document; null for an unknown id.
    const DocumentState* state(int id) const;
    // The document itself (its text, its changes, its file); null for an unknown id.
    Document* document(int id) const;
    OpenDocument info(int id) const;

    // DocumentOwner: what the document windows report.
    bool saveBeforeClose(TMDIChild* child) override { return Gem(child); }
    void windowActivated(TMDIChild* child) override;
    void windowClosing(TMDIChild* child) override;

    // OpenDocuments
    QList<OpenDocument> documents() const override;
    int activeId() const override;
    QString text(int id) const override;
    bool select(int id, int start, int length) override;
    bool replace(int id, const QList<TextEdit>& edits) override;

signals:
    void documentOpened(int id);
    void documentActivated(int id);
    void documentChanged(int id);
    void documentSaved(int id);
    void documentClosing(int id);
    void documentClosed(int id);
    // A document's caption (its tab text and window title) changed.
    void captionChanged(int id);

private:
    std::unique_ptr<Document> makeDocument();
    TMDIChild* makeWindow(std::unique_ptr<Document> document);
    TMDIChild* openNamed(const QString& filnavn, const QString& docExt);
    void show(TMDIChild* child);
    bool writeDocument(TMDIChild* child, const QString& path);
    void showSaved(TMDIChild* child, const QString& filnavn);
    void followFolder(const QString& folder);
    void toScriptFolder();

    Workbench& m_wb;
    DocumentHost& m_host;
    DocumentArea& m_area;
    QHash<const TMDIChild*, int> m_ids;
    int m_nextId = 1;
    int m_newCount = 0;
    bool m_programLukkes = false;
    QHash<int, std::function<void(const QString&)>> m_routes;
    std::function<QString()> m_newType;
    std::function<void(TMDIChild*, const QString&)> m_saveAsDialog;
    std::function<bool(TMDIChild*, const QString&)> m_waitingSaveAs;
    std::function<void()> m_openDialog;
};
