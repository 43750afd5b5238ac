// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "mainformfixture.h"
#include "platform/recordinglauncher.h"
#include "platform/scripthost.h"
#include "workbench/shell/mainactions.h"
#include "workbench/shell/runactions.h"

#include <QAction>

// A main window whose run actions hand their requests to a recorder, over a Wine prefix
// that looks ready, so nothing is started for real.
struct RunFixture : MainFormFixture {
    RecordingLauncher launcher;
    QString prefix;

    RunFixture()
    {
        prefix = dir.filePath(QStringLiteral("prefix"));
        write(prefix + QStringLiteral("/drive_c/windows/system32/cscript.exe"), "");
    }
    // The window goes first: its run actions hold the recorder.
    ~RunFixture() { main.reset(); }

    TMainForm& startRun()
    {
        TMainForm& w = start();
        w.runActions().useLauncher(launcher, prefix);
        return w;
    }
    QAction* action(const char* name) const
    {
        return main->actions().get(QString::fromLatin1(name));
    }
    void trigger(const char* name)
    {
        main->updateActions();
        action(name)->trigger();
    }
    QString hostZ() const
    {
        return ScriptHost::windowsPath(main->runActions().host().hostScript());
    }
    const LaunchRequest& last() const { return launcher.started.last(); }

    static void touch(const QString& path, bool executable = false)
    {
        write(path, "");
        if (executable) {
            QFile f(path);
            f.setPermissions(f.permissions() | QFile::ExeOwner);
        }
    }
};
