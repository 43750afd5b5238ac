#pragma once

#include "platform/launcher.h"

#include <QList>
#include <QMap>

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

    bool start(const LaunchRequest& request) override
    {
        started.append(request);
        return startSucceeds;
    }
    int run(const LaunchRequest& request, int) override
    {
        ran.append(request);
        return runExitCode;
    }
    QString findProgram(const QString& name) const override { return programs.value(name); }
};
