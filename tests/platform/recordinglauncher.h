// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/launcher.h"

#include <QList>
#include <QMap>
#include <QTimer>

// A launcher that starts nothing: it records every request and finds only the programs the
// test names.
class RecordingLauncher : public Launcher {
public:
    QMap<QString, QString> programs { { "wine", "/usr/bin/wine" },
        { "wineserver", "/usr/bin/wineserver" }, { "xdg-open", "/usr/bin/xdg-open" },
        { "x-terminal-emulator", "/usr/bin/x-terminal-emulator" } };
    QList<LaunchRequest> started;
    QList<LaunchRequest> ran;
    bool startSucceeds = true;
    int runExitCode = 0;
    // What a watched start's program ends with, later: 0 is success and reports nothing.
    int watchedExitCode = 0;

    bool start(const LaunchRequest& request) override
    {
        started.append(request);
        return startSucceeds;
    }
    bool startWatched(
        const LaunchRequest& request, QObject* context, std::function<void(int)> failed) override
    {
        started.append(request);
        if (startSucceeds && watchedExitCode != 0)
            QTimer::singleShot(0, context, [failed, code = watchedExitCode] { failed(code); });
        return startSucceeds;
    }
    int run(const LaunchRequest& request, int) override
    {
        ran.append(request);
        return runExitCode;
    }
    QString findProgram(const QString& name) const override { return programs.value(name); }
};
