// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "documenthost.h"

#include <memory>
#include <QObject>
#include <QPoint>

class InformationsAabner;
class Prompter;
class QKeyEvent;
class QListWidget;
class QListWidgetItem;
class QTreeWidget;
class QWidget;
class Skrivehjaelp;
class StrukturOpslag;
class TMDIChild;
class VbsChecker;
struct Medlemsliste;
struct Skrivehandling;

// What the script assistance asks of the object structure outside the document window.
// The defaults do nothing: a program without an object-structure panel gets no help.
class ScriptAssistHost {
public:
    virtual ~ScriptAssistHost() = default;

    // The object structure the checker and the completion look objects and members up in;
    // null when there is none.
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
};

// The script help of one document window: the checker behind the object panel, word
// tracking, block completion and the member pop-up while a script is typed, and the help
// keys (Ctrl+I, H, J, K, B). The window forwards its keys, clicks and caret moves here.
class ScriptAssist : public QObject {
    Q_OBJECT
public:
    // host may be null (no object structure); info may be null (no information viewer).
    ScriptAssist(TMDIChild& window, ScriptAssistHost* host, InformationsAabner* info,
        Prompter& prompter, const QString& objektdir);
    ~ScriptAssist() override;

    // The object panel: the registered objects and the "Eventuelt: Information" list.
    // Hidden at first; a child of the window.
    QWidget* objectPanel() const { return m_panel; }
    const VbsChecker* checker() const { return m_checker.get(); }
    const ScriptSwitches& switches() const { return m_switches; }
    void setSwitches(const ScriptSwitches& switches) { m_switches = switches; }

    // The document became a script (or may have): the checker is made once.
    void documentKindChanged();
    // The objects of the script read anew; with word editing on, the words are corrected.
    void readScript(bool medOrdRedigering);
    // A member chosen in the pop-up goes in at the caret, followed by its suffix.
    void indsaetMedlem(const QString& medlem, const QString& suffix, int objNode);
    void infoBoxClick(QListWidgetItem* item);
    // Ctrl+B: the script word at the caret searched in the object structure.
    void findIObjektstruktur();

    // A key typed in the editor; true when it was handled here and must not reach it.
    bool keyPress(QKeyEvent* key);
    void mousePressed();
    void mouseReleased();
    void caretMoved(int lines, int line, int column);

private:
    void createObjectPanel();
    void connectHelpActions(InformationsAabner* info);
    QString ordVedCaret(bool css) const;
    void anvend(const Skrivehandling& h);
    void synkPaneler();
    void ordRedigerDokument();

    TMDIChild& m_window;
    ScriptAssistHost& m_host;
    Prompter& m_prompter;
    QString m_defaultObjects;
    ScriptSwitches m_switches;
    QWidget* m_panel = nullptr;
    QTreeWidget* m_objdis = nullptr;
    QListWidget* m_infoBox = nullptr;
    std::unique_ptr<VbsChecker> m_checker;
    std::unique_ptr<Skrivehjaelp> m_skriv;
};
