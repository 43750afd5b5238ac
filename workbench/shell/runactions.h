// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/launcher.h"
#include "platform/scripthost.h"
#include "platform/shellstart.h"
#include "workbench/runner/scriptrunner.h"
#include "workbenchpart.h"

#include <memory>
#include <QObject>
#include <QPointer>

class MainActions;
class Tkommandoform;
class UrlPanel;
class Workbench;

// Connects the main window's run actions to the script runner: running and editing the
// active document, the file panel's run buttons, the command box, the sibling programs,
// and the URL bar. Owns the launcher, the script host and the shell start,
// and hands programs and media from the open routine to the desktop.
class RunActions : public QObject, public WorkbenchPart {
    Q_OBJECT
public:
    explicit RunActions(Workbench& workbench);
    ~RunActions() override;

    // Tests put a recording launcher and a prefix of their own in place of the real ones.
    void useLauncher(Launcher& launcher, const QString& prefix);

    ScriptRunner& runner() { return *m_runner; }
    ScriptHost& host() { return *m_host; }
    Tkommandoform* kommandoform() const { return m_kommando; }
    UrlPanel* urlPanel() const { return m_url; }

    void applyOptions(const MainOptions& options) override;
    void collectOptions(MainOptions& options) const override;
    void registerSettings(SettingsWindows& windows) override;
    void updateActions() override;
    void sessionEnding() override { stopWine(); }
    // A program or media file opened by the desktop, as the open routine hands them on;
    // like a double click, nothing is reported when it fails.
    void openWithShell(const QString& path);
    // "Åben url i browser": the typed address, or the default one when the field is empty.
    void AWebbrowserExecute();

private:
    void build(Launcher& launcher, const QString& prefix);
    void stopWine();
    void runDocument(const QString& verb);
    void connectDocumentActions();
    void connectPrograms();
    void connectAddresses();

    Workbench& m_wb;
    MainActions& m_actions;
    class Noting;
    std::unique_ptr<Launcher> m_ownLauncher;
    std::unique_ptr<Noting> m_launcher; // notes whether anything was started
    std::unique_ptr<ScriptHost> m_host;
    std::unique_ptr<ShellStart> m_shell;
    std::unique_ptr<ScriptRunner> m_runner;
    Tkommandoform* m_kommando = nullptr;
    UrlPanel* m_url;
};
