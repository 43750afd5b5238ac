// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

struct MainOptions;
class SettingsWindows;

// One feature of the workbench: a panel, a window or a set of actions with what they do.
// The main window builds each part with the `Workbench` context, owns it, and calls the
// hooks below on every part in the order the parts were made. Every hook has a default that
// does nothing, so a part overrides only what it has.
//
// Contract:
// - The constructor puts the part's widgets in the frame and connects its actions (by name
//   from the action table). It must not read the main options: they come in applyOptions().
// - A part never reaches another part's widgets. What parts share goes through the context:
//   the documents service, the folder view, the action table and the frame.
// - Parts are destroyed before the main window's widgets, in the reverse order of making.
class WorkbenchPart {
public:
    virtual ~WorkbenchPart() = default;

    // Once, after all parts are made: the part's values from mainoptions.txt.
    virtual void applyOptions(const MainOptions& options) { (void)options; }
    // At program end, before mainoptions.txt is written: the part's values back in.
    virtual void collectOptions(MainOptions& options) const { (void)options; }
    // Once, after applyOptions(): windows whose own settings files are written at the end.
    virtual void registerSettings(SettingsWindows& windows) { (void)windows; }
    // At idle time (a few times a second) and after a document changes: enabled and checked
    // states of the part's actions. Must be cheap.
    virtual void updateActions() { }
    // Once, when the main window is shown the first time, before the files named on the
    // command line are opened.
    virtual void firstShow() { }
    // The program is ending: every document is closed and the close was not cancelled.
    // Stop what runs in the background; the options are collected after this.
    virtual void closing() { }
    // The system asked the program to end (logout, `kill`) and no one will answer a question:
    // the documents stay open and unsaved. Keep what the next start needs to give them back,
    // and stop what runs; the options are collected after this.
    virtual void sessionEnding() { }
};
