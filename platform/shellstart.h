// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "launcher.h"

#include <functional>
#include <QString>
#include <QStringList>

class QObject;

class ScriptHost;
struct WineJob;

// A request to the desktop shell: a verb ("open" or "edit"), a file or program, its
// arguments, and the folder to run in (empty: the process's current folder).
struct ShellRequest {
    QString verb;
    QString file;
    QStringList arguments;
    QString workingFolder;
};

// Shell start on Linux: decides what runs a file and starts it; what Wine runs is handed to
// the script host as one job. Answers with the Windows shell's result codes so their messages
// stand: above 32 is success; 2 file not found, 3 path not found, 5 access denied,
// 31 no program for the file.
//
// "open": .vbs, .js, .wsf through the script host; .bat and .cmd, "cmd" and "cscript" in a
// terminal running Wine's cmd; .exe through Wine unless it is a Linux program; .ps1 through
// pwsh; a program found on PATH ("X.exe" also as "X"); everything else through xdg-open.
// "edit": $VISUAL, $EDITOR, else the desktop's text editor.
class ShellStart {
public:
    static constexpr int Started = 42;
    static constexpr int FileNotFound = 2;
    static constexpr int PathNotFound = 3;
    static constexpr int AccessDenied = 5;
    static constexpr int NoAssociation = 31;

    ShellStart(Launcher& launcher, ScriptHost& host);

    int execute(const ShellRequest& request);

    // Addresses go to xdg-open, which starts and only then finds that no browser or mail
    // program is there; when set, such a late failure is handed to `failed` with the address.
    void setAddressFailed(QObject* context, std::function<void(const QString&)> failed)
    {
        m_addressContext = context;
        m_addressFailed = std::move(failed);
    }

    // Splits a typed parameter string into arguments by the Windows rules: blanks separate,
    // double quotes group, "" inside quotes is one quote.
    static QStringList splitParameters(const QString& parameters);
    static bool succeeded(int code) { return code > 32; }

private:
    int open(const QString& file, const QStringList& arguments, const QString& folder);
    int edit(const QString& file, const QString& folder);
    int openCommand(const QString& name, const QStringList& arguments, const QString& folder);
    int openAddress(const QString& address, const QString& folder);
    int openFile(const QString& path, const QStringList& arguments, const QString& folder);
    int startWine(const WineJob& job);
    int start(const LaunchRequest& request);

    Launcher& m_launcher;
    ScriptHost& m_host;
    QObject* m_addressContext = nullptr;
    std::function<void(const QString&)> m_addressFailed;
};
