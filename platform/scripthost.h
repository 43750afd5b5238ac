// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "launcher.h"

#include <functional>
#include <optional>
#include <QString>
#include <QStringList>

// What the shell start hands Wine: it decides that Wine runs something, the script host
// turns that into the request.
struct WineJob {
    enum class Kind {
        Script, // a .vbs, .js or .wsf file under wscript and the host script
        Batch, // a .bat or .cmd file under cmd /c, in a terminal
        Program, // a Windows .exe file
        Console, // cmd with the arguments, in a terminal
        NamedProgram, // one of Wine's own programs by its Windows name ("wscript.exe")
    };
    Kind kind;
    QString file; // the Linux path; the Windows name for NamedProgram; unused for Console
    QStringList arguments;
    QString workingFolder;
};

// The Windows script host and command interpreter on Linux: Wine's own wscript.exe,
// cscript.exe and cmd.exe, in a Wine prefix of the program's own. Scripts run through
// Ravnpen's host script (programfiler/scriptvaert.js), which runs .wsf jobs and reports
// every error with its line. Console commands open in a terminal window that stays.
class ScriptHost {
public:
    // prefix: an absolute folder for Wine's prefix; hostScript: the Linux path of
    // scriptvaert.js.
    ScriptHost(Launcher& launcher, QString prefix, QString hostScript);

    // Under the user's data home: ~/.local/share/ravnpen/wine.
    static QString defaultPrefix();
    // Where the host script lies in the program folder: programDir/programfiler/scriptvaert.js.
    static QString hostScriptIn(const QString& programDir);
    // The Windows name Wine gives a Linux path: "/a/b c.vbs" is "Z:\a\b c.vbs". A relative
    // path only gets its separators turned.
    static QString windowsPath(const QString& linuxPath);
    // Shown while the prefix is made on first use.
    static QString preparingText();

    const QString& prefix() const { return m_prefix; }
    const QString& hostScript() const { return m_hostScript; }
    // Wine is installed.
    bool available() const;
    // What every Wine process gets: its prefix, its own messages off, a UTF-8 locale (an
    // uninstalled locale garbles non-ASCII arguments).
    QStringList environment() const;

    // Called with preparingText() just before the prefix is created (it takes seconds).
    void setPreparingNotice(std::function<void(const QString&)> notice);
    bool prefixReady() const;
    // Creates the prefix when it is missing. Empty on success, else a Danish message.
    QString ensurePrefix();

    // The request that runs the job, with the prefix made first when it is missing; nothing
    // when Wine or a needed terminal is missing or the prefix could not be made.
    std::optional<LaunchRequest> prepare(const WineJob& job);

    // A script started the way a double click does: wscript with the host script.
    LaunchRequest windowed(
        const QString& script, const QStringList& arguments, const QString& workingFolder) const;
    // The same under cscript, output to the caller: for running with captured output.
    LaunchRequest captured(
        const QString& script, const QStringList& arguments, const QString& workingFolder) const;
    // The words that run a script under cscript inside a cmd line ("cscript //nologo
    // Z:\...\scriptvaert.js test.vbs"), so console runs report errors too.
    QStringList consoleScriptWords(const QString& script) const;
    // Wine's cmd.exe with these arguments, in a terminal window; an empty program when
    // there is no terminal.
    LaunchRequest console(const QStringList& cmdArguments, const QString& workingFolder) const;
    // A Windows program started through Wine.
    LaunchRequest windowsProgram(
        const QString& exe, const QStringList& arguments, const QString& workingFolder) const;
    // Wine's name for one of its own programs ("notepad" gives "notepad.exe"), when the
    // prefix has it; empty otherwise.
    QString windowsProgramName(const QString& name) const;
    // The terminal program: x-terminal-emulator, else xterm; empty when neither exists.
    QString terminal() const;

    // Ends every process of the prefix (wineserver -k); called when Ravnpen ends.
    void stopServer();
    // A script request was built here: Wine may have been started with it, by whoever ran it.
    bool scriptRequested() const { return m_scriptRequested; }

private:
    LaunchRequest request(const WineJob& job) const;
    LaunchRequest hostRequest(const QString& exe, const QString& script,
        const QStringList& arguments, const QString& workingFolder) const;

    Launcher& m_launcher;
    QString m_prefix;
    QString m_hostScript;
    std::function<void(const QString&)> m_notice;
    mutable bool m_scriptRequested = false;
};
