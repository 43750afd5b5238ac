// SPDX-License-Identifier: GPL-3.0-or-later
#include "launcher.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>

void prepareProcess(QProcess& process, const LaunchRequest& request)
{
    process.setProgram(request.program);
    process.setArguments(request.arguments);
    // Empty is the current folder, also for a process that ran in another before.
    process.setWorkingDirectory(request.workingFolder);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const QString& entry : request.environment) {
        const qsizetype eq = entry.indexOf(u'=');
        if (eq > 0)
            env.insert(entry.left(eq), entry.mid(eq + 1));
    }
    process.setProcessEnvironment(env);
    process.setStandardInputFile(QProcess::nullDevice());
}

bool ProcessLauncher::start(const LaunchRequest& request)
{
    QProcess process;
    // The started program's output goes where ours goes.
    prepareProcess(process, request);
    return process.startDetached();
}

bool ProcessLauncher::startWatched(
    const LaunchRequest& request, QObject* context, std::function<void(int)> failed)
{
    // No parent: a process still running when Ravnpen ends is left alone, never killed.
    auto* process = new QProcess;
    prepareProcess(*process, request);
    QElapsedTimer clock;
    clock.start();
    QObject::connect(process, &QProcess::finished, process, &QObject::deleteLater);
    QObject::connect(process, &QProcess::finished, context,
        [clock, failed](int code, QProcess::ExitStatus status) {
            // A browser that ran in the foreground and ended later is no failure to report.
            if (clock.elapsed() < 60000 && (status != QProcess::NormalExit || code != 0))
                failed(status == QProcess::NormalExit ? code : -1);
        });
    process->start();
    if (!process->waitForStarted()) {
        delete process;
        return false;
    }
    return true;
}

int ProcessLauncher::run(const LaunchRequest& request, int timeoutMs)
{
    QProcess process;
    prepareProcess(process, request);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start();
    if (!process.waitForStarted())
        return -1;
    if (!process.waitForFinished(timeoutMs)) {
        process.kill();
        process.waitForFinished(1000);
        return -1;
    }
    process.readAll();
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

QString ProcessLauncher::findProgram(const QString& name) const
{
    return QStandardPaths::findExecutable(name);
}

std::unique_ptr<Launcher> makeProcessLauncher()
{
    return std::make_unique<ProcessLauncher>();
}
