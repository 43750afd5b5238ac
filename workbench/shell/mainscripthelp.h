// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "workbench/editor/scriptassist.h"
#include "workbenchpart.h"

#include <functional>
#include <QObject>
#include <QPoint>

struct MainOptions;
class Prompter;
class QAction;
class QWidget;
class SettingsWindows;
class StrukturOpslag;
class TMDIChild;
class TStrukturpanel;
class Tpopupform;
class Tstrukturform;
class Workbench;
struct Medlemsliste;

// The main window's side of the script help: the object-structure panel, the structure
// box and the member pop-up, and what the document windows ask of them. The panel sits on
// the right of the documents; "Objektstruktur..." shows or hides it.
class MainScriptHelp : public QObject, public WorkbenchPart, public ScriptAssistHost {
    Q_OBJECT
public:
    // The main structure is loaded from the work folder. strukturprogram starts the
    // object-structure program the panel asks for.
    MainScriptHelp(Workbench& workbench, std::function<void()> strukturprogram);

    void applyOptions(const MainOptions& opt) override;
    void collectOptions(MainOptions& opt) const override;
    void registerSettings(SettingsWindows& windows) override;

    TStrukturpanel* panel() const { return m_panel; }
    Tstrukturform* strukturform() const { return m_strukturform; }
    Tpopupform* popup() const { return m_popup; }

    // ScriptAssistHost
    const StrukturOpslag* strukturOpslag() const override;
    void strukturFokus(int node) override;
    void strukturMedlemValgt(int node) override;
    void FindBeskrivelse(const QString& ord) override;
    bool visMedlemmer(TMDIChild* child, const Medlemsliste& liste, QPoint ved) override;
    void skjulPopup() override;

private:
    void start();
    void connectToggle(QAction* aObjektstruktur);
    TMDIChild* active() const;
    void tilbageTilEditoren();

    Workbench& m_wb;
    TStrukturpanel* m_panel;
    Tstrukturform* m_strukturform = nullptr;
    Tpopupform* m_popup = nullptr;
    QAction* m_toggle = nullptr;
};
