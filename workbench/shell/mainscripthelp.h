#pragma once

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
struct Medlemsliste;
struct Stier;

// The main window's side of the script help: the object-structure panel, the structure
// box and the member pop-up, and what the document windows ask of them.
class MainScriptHelp : public QObject {
    Q_OBJECT
public:
    MainScriptHelp(QWidget* mainWindow, QWidget* panelParent, Prompter& prompter,
        std::function<TMDIChild*()> activeDocument);

    // Paths from the work folder; the main structure is loaded.
    void start(const Stier& stier);
    // "Objektstruktur...": shows or hides the panel.
    void connectToggle(QAction* aObjektstruktur);
    void applyOptions(const MainOptions& opt);
    void collectOptions(MainOptions& opt) const;
    void registerSettings(SettingsWindows& windows);

    TStrukturpanel* panel() const { return m_panel; }
    Tstrukturform* strukturform() const { return m_strukturform; }
    Tpopupform* popup() const { return m_popup; }

    const StrukturOpslag* strukturOpslag() const;
    void strukturFokus(int node);
    void strukturMedlemValgt(int node);
    void FindBeskrivelse(const QString& ord);
    bool visMedlemmer(TMDIChild* child, const Medlemsliste& liste, QPoint ved);
    void skjulPopup();

private:
    QWidget* m_main;
    Prompter& m_prompter;
    std::function<TMDIChild*()> m_active;
    TStrukturpanel* m_panel;
    Tstrukturform* m_strukturform = nullptr;
    Tpopupform* m_popup = nullptr;
    QAction* m_toggle = nullptr;
};
