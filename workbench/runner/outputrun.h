// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/launcher.h"

#include <QByteArray>
#include <QObject>
#include <QProcess>

// One script run whose console output is read back line by line, for the output panel.
// The script runs under the console script host (ScriptHost::captured); stop() ends it.
class OutputRun : public QObject {
    Q_OBJECT
public:
    explicit OutputRun(QObject* parent = nullptr);
    ~OutputRun() override;

    // False when it could not start (or a run is still going).
    bool start(const LaunchRequest& request);
    bool isRunning() const;
    // Ends the script host; programs the script started with .Run keep running.
    void stop();

signals:
    // A decoded line of output, without its line end.
    void lineReady(const QString& line);
    // The exit code; -1 when it was stopped or crashed.
    void finished(int exitCode);

private:
    void readOutput();
    void done(int exitCode, QProcess::ExitStatus status);

    QProcess m_process;
    QByteArray m_pending;
};
