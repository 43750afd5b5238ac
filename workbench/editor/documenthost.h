#pragma once

#include <QFont>
#include <QPoint>
#include <QString>

class InformationsAabner;
class QAction;
class Prompter;
class StrukturOpslag;
class TMDIChild;
struct Medlemsliste;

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

// What a document window needs from the window that holds it. The main window
// implements it; the document window never reaches further up.
class DocumentHost {
public:
    virtual ~DocumentHost() = default;

    virtual int newCount() const = 0;
    virtual QFont documentFont() const = 0; // optname, optsize
    virtual QString scriptMappe() const = 0;
    virtual QString objektdir() const = 0;
    virtual ScriptSwitches scriptSwitches() const = 0;
    virtual void setScriptSwitches(const ScriptSwitches& switches) = 0;
    virtual QAction* hostAction(HostAction which) = 0;
    virtual Prompter& prompter() = 0;

    // The tab row.
    virtual void MakePU(int notNum) = 0;
    virtual void SetTCindex() = 0;
    virtual void RenameTab(const QString& oldCapNavn, const QString& newCapNavn) = 0;

    // Status bar panels: 1 line count, 3 caret position, 4 messages.
    virtual void setStatusPanel(int panel, const QString& text) = 0;
    virtual void showDocumentFont(const QFont& font) = 0;

    // Saves the document (asking for a name when it has none); true when it was written.
    virtual bool Gem(TMDIChild* child) = 0;
    // The user cancelled a close: stop closing all documents and the program.
    virtual void cancelClosing() = 0;
    // A document window became the active one / is about to be destroyed.
    virtual void documentActivated(TMDIChild* child) = 0;
    virtual void documentClosing(TMDIChild* child) = 0;

    // Script help. The object structure of the main window's panel, which the checker and
    // the completion look objects and members up in; null when there is none.
    virtual const StrukturOpslag* strukturOpslag() const { return nullptr; }
    // "Struktur fokus": the node shown, selected and expanded, its definition shown.
    virtual void strukturFokus(int node) { (void)node; }
    // A member inserted from the pop-up: its node (-1 for none) selected in the tree, then
    // the panel's selection handling.
    virtual void strukturMedlemValgt(int node) { (void)node; }
    // "Find i objektstrukturen".
    virtual void FindBeskrivelse(const QString& ord) { (void)ord; }
    // The member pop-up at a global point, for this window; false when it has nothing.
    virtual bool visMedlemmer(TMDIChild* child, const Medlemsliste& liste, QPoint ved)
    {
        (void)child, (void)liste, (void)ved;
        return false;
    }
    virtual void skjulPopup() { }
    // The information viewer's openers; null until it exists.
    virtual InformationsAabner* informationsAabner() { return nullptr; }
};
