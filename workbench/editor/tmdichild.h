// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "document.h"
#include "documenthost.h"

#include <memory>
#include <QWidget>

class DocumentBars;
class DocumentEditor;
class ScriptAssist;
class VbsChecker;
class QAction;
class QToolBar;

// The window of one open document: the editor that shows its text (QScintilla for plain
// text, a rich-text editor for ".rtf"), the tool bar and panels of its kind, and the script
// help. What the document is, its text and its file belong to the `document()` the window
// holds; the window follows it. Lives in the main window's document area, one tab each.
class TMDIChild : public QWidget {
    Q_OBJECT
public:
    // The document comes named (and is read in by readFile()), so the window is made once
    // for its final kind.
    TMDIChild(std::unique_ptr<Document> document, DocumentHost& host, DocumentOwner& owner,
        QWidget* parent = nullptr);
    ~TMDIChild() override;

    Document& document() const { return *m_document; }
    DocumentEditor* Edit() const { return m_edit; }
    const DocumentState& state() const { return m_document->state(); }
    // Short forms of the state's fields.
    QString filnavn() const { return state().filnavn(); }
    QString capNavn() const { return state().capNavn(); }
    QString dirnavn() const { return state().dirnavn(); }
    QString docExt() const { return state().docExt(); }
    int docNo() const { return state().docNo(); }
    bool docScript() const { return state().docScript(); }
    const KindTraits& kind() const { return state().kind(); }
    PlainFormat plainFormat() const { return state().plainFormat(); }
    // The script aids as this window has them switched.
    ScriptSwitches scriptSwitches() const;

    // Reads the document's file in, showing the progress of a long load.
    void readFile();
    // After "Gem som" or a rename in the browser: the document has a new name (and maybe
    // kind); the text stays.
    void renameTo(const QString& filnavn);
    void XYinfo();
    void FormActivate();
    void readScript(bool medOrdRedigering);
    // The script help: checker, typing help, object panel and help keys.
    ScriptAssist& scriptAssist() const { return *m_assist; }
    // The checker's registry of this document; null for a document that is no script.
    const VbsChecker* checker() const;

    // The close handling: asks about saving a modified document. False when the
    // window must stay open.
    bool FormClose();

    QToolBar* visibleToolbar() const;
    QWidget* scriptPanel() const { return m_bundPanel; }
    QWidget* objectPanel() const;
    QAction* ownAction(const QString& objectName) const;

    // The switches as "Dokumentet er et script" and "Linier opdeles" change them.
    void setDocScript(bool on);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void SetDocKind();
    void connectActions();
    void layOut();
    void setEditorForm(bool rich);
    void showContextMenu(const QPoint& at);
    void updateSwitchActions();
    bool handleOwnKey(QKeyEvent* key);
    void setSwitch(bool ScriptSwitches::*which, bool on);

    std::unique_ptr<Document> m_document;
    DocumentHost& m_host;
    DocumentOwner& m_owner;
    DocumentEditor* m_edit = nullptr;
    DocumentBars* m_bars;
    QWidget* m_editorArea = nullptr;
    QWidget* m_bundPanel = nullptr;
    ScriptAssist* m_assist = nullptr;
    bool m_musNede = false;
};
