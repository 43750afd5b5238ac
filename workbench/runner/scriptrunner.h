// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/shellstart.h"

#include <functional>
#include <optional>
#include <QString>

class Prompter;
class ScriptHost;

// The document "Kør scriptet" and "Rediger i andet program" act on.
class RunnableDocument {
public:
    virtual ~RunnableDocument() = default;
    // The full path; empty for an unnamed document.
    virtual QString fileName() const = 0;
    virtual bool isModified() const = 0;
    // Gem: saves; an unnamed document opens the save dialog. False when nothing was saved.
    virtual bool save() = 0;
};

// The file list the run buttons take their file from (the file panel implements it).
class FileSelection {
public:
    virtual ~FileSelection() = default;
    // The full path of the selected file; empty when none is selected.
    virtual QString selectedFile() const = 0;
};

// Every way Ravnpen starts something: documents, files, commands, sibling programs and web
// addresses. Failed starts are shown through the prompter with the shell's error messages.
class ScriptRunner {
public:
    // Returned when a check stopped a start before the shell was asked.
    static constexpr int NotStarted = -1;

    ScriptRunner(ShellStart& shell, ScriptHost& host, Prompter& prompter, QString programDir);

    // The folder a start runs in when it names none: the file panel's folder. The process's
    // own current folder is never changed for a run; without this (or when the folder is
    // gone) the start runs where Ravnpen was started.
    void setCurrentFolder(std::function<QString()> folder) { m_currentFolder = std::move(folder); }

    // "Kør scriptet" (verb "open", F9) and "Rediger i andet program" (verb "edit"): an
    // unnamed document is only saved; a modified one is saved first, and not started when
    // that fails.
    int Ago(RunnableDocument& document, const QString& verb = QStringLiteral("open"));
    // A .bat in a console that stays ("cmd /K name.bat"), anything else opened.
    int AktiverFil(const QString& path);
    // "Aktiver script" and "Kør som cscript" on the selected file; nothing without one.
    int aktiverScript(const FileSelection& selection);
    int korSomCscript(const FileSelection& selection);
    // The command box's "Kør" and "Konsol...": "CMD" when the command is empty.
    int runCommand(const QString& command, const QString& parameters);
    // Starts a file after three checks, each with its own message.
    int goScript(const QString& Fname);
    // A file opened with arguments, running in folder (the WMI generators); a failed
    // start is shown.
    int openIn(const QString& file, const QStringList& arguments, const QString& folder);
    // A sibling program in Ravnpen's own folder.
    int openProgram(const QString& fName);
    // The same, for a sibling that may well be missing: nothing is reported.
    int openProgramQuietly(const QString& fName);
    // The box for a shell result; nothing for a success.
    void ErrorInfo(int code);

    // "Kør i outputvindue": the same save-first rule as Ago, then the console script host
    // with its output captured. Nothing when a check failed (its message has been shown).
    std::optional<LaunchRequest> captureRequest(RunnableDocument& document);

    // A web address in "Netrude.exe" (internal) or the system's browser.
    int openAddress(const QString& address, bool internalBrowser);

private:
    int shell(ShellRequest request);
    int startChecked(const QString& path);

    ShellStart& m_shell;
    ScriptHost& m_host;
    Prompter& m_prompter;
    QString m_programDir;
    std::function<QString()> m_currentFolder;
};
