#pragma once

#include "dockind.h"
#include "documentfile.h"
#include "documenthost.h"
#include "documentstate.h"

#include <memory>
#include <QWidget>

class DocumentEditor;
class EditorNotifier;
class ScriptAssist;
class VbsChecker;
class QAction;
class QColor;
class QTextDocument;
class QToolBar;
class QVBoxLayout;

// One open document's window: its editor, the toolbar and panels of its kind. What the
// document is (name, kind, format) is its `state()`; the window follows it. Lives in the
// main window's document area, one tab per window.
class TMDIChild : public QWidget {
    Q_OBJECT
public:
    TMDIChild(DocumentHost& host, DocumentOwner& owner, QWidget* parent = nullptr);
    ~TMDIChild() override;

    DocumentEditor* Edit() const { return m_edit; }
    // The editor's notifications, from whichever editor the window holds: a document
    // that turns rich (or plain) gets a new editor, and listeners stay connected.
    EditorNotifier* notifier() const { return m_notifier; }
    const DocumentState& state() const { return m_state; }
    // Short forms of the state's name fields.
    QString filnavn() const { return m_state.filnavn(); }
    QString capNavn() const { return m_state.capNavn(); }
    QString dirnavn() const { return m_state.dirnavn(); }
    QString docExt() const { return m_state.docExt(); }
    int docNo() const { return m_state.docNo(); }
    bool docScript() const { return m_state.docScript(); }
    const KindTraits& kind() const { return m_state.kind(); }
    PlainFormat plainFormat() const { return m_state.plainFormat(); }
    // The script aids as this window has them switched.
    ScriptSwitches scriptSwitches() const;
    // True until the window has been activated the first time.
    bool firstActivation() const { return opstart; }
    // How a restored text is to be written when it is saved.
    void setPlainFormat(const PlainFormat& format) { m_state.setPlainFormat(format); }

    // A new, empty document of the kind of `docExt`; not modified.
    void newDocument(const QString& docExt);
    // The document becomes the file's, and the file is read in.
    void openFile(const QString& filnavn);
    // After "Gem som": the document has a new name (and maybe kind); the text stays.
    void renameTo(const QString& filnavn);
    void XYinfo();
    void FormActivate();
    void readScript(bool medOrdRedigering);
    // The script help: checker, typing help, object panel and help keys.
    ScriptAssist& scriptAssist() const { return *m_assist; }
    // The checker's registry of this document; null for a document that is no script.
    const VbsChecker* checker() const;

    // Writes the document to `path` in the format its name asks for. A failure with an empty
    // error text is a save the user cancelled.
    Status writeTo(const QString& path);
    void unreadable(const QString& message);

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
    void InfoCap();
    void SetDocKind();
    void createActions();
    void createToolbars();
    void createScriptPanel();
    void setEditorForm(bool rich);
    static void colourWholeText(QTextDocument& document, const QColor& color);
    void readFile();
    Status writeFormat(const QString& path);
    Status writeRich(const QString& path);
    void updateSwitchActions();
    QToolBar* makeToolbar(const QString& name, const QList<QList<QAction*>>& groups);
    QAction* makeAction(const QString& name, const QString& caption, const QString& hint,
        const QKeySequence& key = {});
    bool handleOwnKey(QKeyEvent* key);
    void setSwitch(bool ScriptSwitches::*which, bool on);

    DocumentHost& m_host;
    DocumentOwner& m_owner;
    DocumentState m_state;
    bool opstart = true;
    int LinieAntal = 0;
    int posX = 0;
    int posY = 0;
    DocumentEditor* m_edit = nullptr;
    EditorNotifier* m_notifier;
    bool m_kunVist = false; // read only: the editor could not hold the whole file
    DiskStamp m_disk; // the file as it was read or last written
    QVBoxLayout* m_layout = nullptr;
    QWidget* m_editorArea = nullptr;
    QList<QToolBar*> m_toolbars; // in the order of DocToolbar
    QWidget* m_bundPanel = nullptr;
    QList<QAction*> m_scriptMenuEntries;
    bool m_musNede = false;
    ScriptAssist* m_assist = nullptr;
};
