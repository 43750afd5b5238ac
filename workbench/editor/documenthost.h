// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QString>

class InformationsAabner;
class QAction;
class Prompter;
class ScriptAssistHost;
class TMDIChild;

// The three script aids a script document can switch on.
struct ScriptSwitches {
    bool AnvendPU = false; // "Kode popup"
    bool AnvendStrukturFocus = false; // "Struktur fokus"
    bool AnvendAutoWord = false; // "Ordredigering"
    bool operator==(const ScriptSwitches&) const = default;
};

// The main-window actions a document window puts on its toolbars.
enum class HostAction {
    VaelgFont,
    VaelgFarve,
    Fed,
    Kursiv,
    Understreg,
    Venstre,
    Centreret,
    Hoejre,
    Prik,
    KoerScriptet,
    RedigerAndet,
    IndsaetBogmaerke,
    Udskriv,
    LukDokument,
    Annuller,
    Klip,
    Kopier,
    SaetInd,
    IndsaetFraHjemmeside,
    VaelgAlt,
    SletValgte,
    IndsaetISenesteFiler
};

// What a document window needs from the window that holds it: fonts, folders, actions and
// the status bar. The main window implements it; the document window never reaches further
// up. Its tab is the document area's business.
class DocumentHost {
public:
    virtual ~DocumentHost() = default;

    virtual QFont documentFont() const = 0; // optname, optsize
    virtual QString scriptMappe() const = 0;
    virtual QString objektdir() const = 0;
    virtual ScriptSwitches scriptSwitches() const = 0;
    virtual void setScriptSwitches(const ScriptSwitches& switches) = 0;
    virtual QAction* hostAction(HostAction which) = 0;
    virtual Prompter& prompter() = 0;

    // Status bar panels: 1 line count, 3 caret position, 4 messages.
    virtual void setStatusPanel(int panel, const QString& text) = 0;
    virtual void showDocumentFont(const QFont& font) = 0;

    // The object structure's side of the script help; null where there is none.
    virtual ScriptAssistHost* scriptAssistHost() { return nullptr; }
    // The information viewer's openers; null until it exists.
    virtual InformationsAabner* informationsAabner() { return nullptr; }
};

// What a document window reports to the service that keeps the open documents.
class DocumentOwner {
public:
    virtual ~DocumentOwner() = default;

    // Saves the document before its window closes, asking for a name when it has none;
    // true when it was written.
    virtual bool saveBeforeClose(TMDIChild* child) = 0;
    // The user cancelled a close: stop closing all documents and the program.
    virtual void cancelClosing() = 0;
    // The window became the active one / is about to be destroyed.
    virtual void windowActivated(TMDIChild* child) = 0;
    virtual void windowClosing(TMDIChild* child) = 0;
};
