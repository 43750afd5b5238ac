// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <memory>
#include <QString>
#include <QStringList>

class QObject;
class QProcess;

// One program to start: always an argument list, never a command line for a shell to parse.
struct LaunchRequest {
    QString program;
    QStringList arguments;
    // Empty: the process's current folder.
    QString workingFolder;
    // "NAME=value" entries added to the program's environment.
    QStringList environment;

    bool operator==(const LaunchRequest&) const = default;
};

// Starts programs. The shell start and the script host reach processes only through this,
// so tests put a recorder in its place.
class Launcher {
public:
    virtual ~Launcher() = default;

    // Starts the program and returns at once; false when it could not be started.
    virtual bool start(const LaunchRequest& request) = 0;
    // Starts the program like start(), and when it gives up by itself soon after (an error exit
    // code within a minute, or a crash) calls `failed` with the code from the event loop, as
    // long as `context` lives. For helpers such as xdg-open that fail only after they started.
    virtual bool startWatched(
        const LaunchRequest& request, QObject* context, std::function<void(int)> failed)
    {
        (void)context;
        (void)failed;
        return start(request);
    }
    // Runs a short helper to its end: its exit code, -1 when it could not run or timed out.
    virtual int run(const LaunchRequest& request, int timeoutMs) = 0;
    // The full path of a program on PATH, empty when there is none.
    virtual QString findProgram(const QString& name) const = 0;
};

// The real launcher: detached processes through QProcess.
class ProcessLauncher : public Launcher {
public:
    bool start(const LaunchRequest& request) override;
    bool startWatched(
        const LaunchRequest& request, QObject* context, std::function<void(int)> failed) override;
    int run(const LaunchRequest& request, int timeoutMs) override;
    QString findProgram(const QString& name) const override;
};

std::unique_ptr<Launcher> makeProcessLauncher();

// Sets a process up for the request: program, arguments, folder, the system's environment
// with the request's entries over it, and no stdin of ours.
void prepareProcess(QProcess& process, const LaunchRequest& request);
