// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <QHash>
#include <QObject>

class Prompter;
class QAction;
class QMenu;
class QWidget;
class SettingsWindows;
class Tkopiform;
class Trenameform;
struct Stier;

// What the file panel's actions need of the panel itself.
class FilpanelVisning {
public:
    virtual ~FilpanelVisning() = default;
    virtual QString folder() const = 0;
    // The selected file's full path; empty when none is selected.
    virtual QString selectedFile() const = 0;
    virtual void setFolder(const QString& path) = 0;
    // Reads the file and folder lists again.
    virtual void refresh() = 0;
};

// The file panel's file actions (delete, copy or move, rename), its folder actions (new
// folder, open the folder, the special and workbench folders) and its two context menus,
// with the "Kopier fil" and "Omdøb fil" windows they use.
class FilpanelHandlinger : public QObject {
    Q_OBJECT
public:
    FilpanelHandlinger(
        FilpanelVisning& panel, Prompter& prompter, const Stier& stier, QWidget* vinduesEjer);
    ~FilpanelHandlinger() override;

    // The run service's AktiverFil, which opens a folder or script with the shell.
    std::function<void(const QString&)> aktiverFil;
    // How the two windows are shown; tests answer them without a modal loop.
    std::function<bool(Tkopiform&)> visKopi;
    std::function<bool(Trenameform&)> visOmdoeb;

    QAction* get(const QString& navn) const { return m_actions.value(navn); }
    // "Slet valgte fil", "Kopier/Flyt valgte fil...", "Omdøb valgte fil...", a separator,
    // then aktiverScript.
    QMenu* filMenu(QAction* aktiverScript, QWidget* parent);
    // "Opret ny mappe i biblioteket...", "Åben aktuelle mappe...", then gemBibliotek.
    QMenu* mappeMenu(QAction* gemBibliotek, QWidget* parent);
    // The special and workbench folders of the folder drop-down, in menu order; the last
    // seven belong under "Andre mapper".
    QList<QAction*> mappeHandlinger() const;

    void updateActions();
    void registerSettings(SettingsWindows& windows);
    Tkopiform* kopiform() const { return m_kopi; }
    Trenameform* renameform() const { return m_omdoeb; }

    void AsletValgteExecute();
    void AkopierValgteExecute();
    void ArenamefileExecute();
    void AnymappeExecute();
    void mOpenMappeExecute();
    void AstifinderExecute();
    void gaaTilMappe(const QString& navn);

private:
    QAction* lav(const char* navn, const QString& caption, const QString& hint);

    FilpanelVisning& m_panel;
    Prompter& m_prompter;
    const Stier& m_stier;
    Tkopiform* m_kopi;
    Trenameform* m_omdoeb;
    QHash<QString, QAction*> m_actions;
    QList<QAction*> m_mapper;
};
