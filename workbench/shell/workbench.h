// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "workbench/runner/scriptrunner.h"

#include <functional>
#include <qnamespace.h>
#include <QString>
#include <QStringList>

class Documents;
class InformationsAabner;
class MainActions;
class Platform;
class Prompter;
class QDockWidget;
class QMainWindow;
class QToolBar;
class QWidget;
class TFolderDialog;
struct MainOptions;
struct PersonalFolders;
struct Stier;

// The folder the user looks at in the file panel. Documents and parts follow it and move it
// without knowing the panel's widgets. `selectedFile()` (from FileSelection) is the file
// selected in the panel's file list, empty when none is.
class FolderView : public FileSelection {
public:
    virtual QString folder() const = 0;
    virtual void setFolder(const QString& path) = 0;
    // Re-reads the folder, after a file was written or removed.
    virtual void refresh() = 0;
    // The entries of the filter box ("Alle filer (*.*)", ...); the selection is kept by index.
    virtual void setFilters(const QStringList& entries) = 0;
    // The filter box's entries and the one selected (the find window starts with them).
    virtual QStringList filters() const = 0;
    virtual int filterIndex() const = 0;
    // Called with a file's full path when the user clicks it in the file list.
    virtual void onFileClicked(std::function<void(const QString& path)> handler) = 0;
};

// The main window's frame as parts see it: where panels, docks and tool bars go, and the
// status bar. The frame owns what is put in it (Qt parent); the part keeps plain pointers.
class WorkbenchFrame {
public:
    enum class Side { Left, Right };

    virtual ~WorkbenchFrame() = default;

    // The main window: the parent of a part's dialogs and windows.
    virtual QMainWindow* window() = 0;
    // A panel beside the documents, in the main splitter. Left panels come before the
    // documents, right ones after, each side in the order added.
    virtual void addPanel(QWidget* panel, Side side) = 0;
    // The width a panel is laid out with; the documents get the rest.
    virtual void setPanelWidth(QWidget* panel, int width) = 0;
    // A dock window along an edge (the output panel along the bottom).
    virtual void addDock(QDockWidget* dock, Qt::DockWidgetArea area) = 0;
    // A tool bar on a row of its own above the button bar.
    virtual void addToolBarRow(QToolBar* bar) = 0;
    // The status bar's panels: 0 "Linier", 1 line count, 2 "Pos", 3 caret position,
    // 4 messages and hints. Other numbers are ignored (read as empty).
    virtual void setStatusPanel(int panel, const QString& text) = 0;
    virtual QString statusPanel(int panel) const = 0;
    // A message in panel 4 that is cleared after eight seconds.
    virtual void showMessage(const QString& text) = 0;
    // A widget of a part's own at the right end of the status bar.
    virtual void addStatusWidget(QWidget* widget) = 0;
};

// What every part is handed: the paths, the platform, the prompter, the action table, the
// documents, the folder view and the frame. It lives as long as the main window; the
// references it gives stay valid for a part's whole life.
//
// The documents service and the folder view are set by the main window before the parts that
// use them are made (the folder view by the file panel part, which comes first).
class Workbench {
public:
    Workbench(Platform& platform, const Stier& stier, PersonalFolders& folders,
        const MainOptions& options, Prompter& prompter, MainActions& actions, WorkbenchFrame& frame)
        : m_platform(platform)
        , m_stier(stier)
        , m_folders(folders)
        , m_options(options)
        , m_prompter(prompter)
        , m_actions(actions)
        , m_frame(frame)
    { }

    Platform& platform() const { return m_platform; }
    const Stier& stier() const { return m_stier; }
    // The user's Scripts, Opgaver and WMI folders; "Bestem mapper" changes them.
    PersonalFolders& folders() const { return m_folders; }
    // The main options as read at start and changed since (skiftDir, autoSeneste, ...).
    // A part writes its own values only in collectOptions().
    const MainOptions& options() const { return m_options; }
    // Every message and question goes through here; tests answer it.
    Prompter& prompter() const { return m_prompter; }
    // The main window's actions by name ("AGem", "Ago", ...).
    MainActions& actions() const { return m_actions; }
    WorkbenchFrame& frame() const { return m_frame; }
    Documents& documents() const { return *m_documents; }
    FolderView& folderView() const { return *m_folderView; }

    void setDocuments(Documents& documents) { m_documents = &documents; }
    void setFolderView(FolderView& view) { m_folderView = &view; }

    // The information viewer's openers, which script documents use for their help keys;
    // null until a part provides them.
    InformationsAabner* informationsAabner() const { return m_informationsAabner; }
    void setInformationsAabner(InformationsAabner* openers) { m_informationsAabner = openers; }
    // The main window's folder picker ("Vælg mappe"); null until the browser part made it.
    TFolderDialog* mappeDia() const { return m_mappeDia; }
    void setMappeDia(TFolderDialog* dialog) { m_mappeDia = dialog; }

private:
    Platform& m_platform;
    const Stier& m_stier;
    PersonalFolders& m_folders;
    const MainOptions& m_options;
    Prompter& m_prompter;
    MainActions& m_actions;
    WorkbenchFrame& m_frame;
    Documents* m_documents = nullptr;
    FolderView* m_folderView = nullptr;
    InformationsAabner* m_informationsAabner = nullptr;
    TFolderDialog* m_mappeDia = nullptr;
};
