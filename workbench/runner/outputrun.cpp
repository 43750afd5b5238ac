// SPDX-License-Identifier: GPL-3.0-or-later
#include "outputrun.h"

#include "consoleoutput.h"

OutputRun::OutputRun(QObject* parent)
    : QObject(parent)
{
    // With merged channels, the host's error report arrives through readyReadStandardOutput,
    // interleaved in order with ordinary output.
    m_process.setProcessChannelMode(QProcess::MergedChannels);
    connect(&m_process, &QProcess::readyReadStandardOutput, this, &OutputRun::readOutput);
    connect(&m_process, &QProcess::finished, this, &OutputRun::done);
}

OutputRun::~OutputRun()
{
    // No signal may reach a half-destroyed object.
    m_process.disconnect(this);
    // The process is killed and waited for up to two seconds, so it is not left running when the
    // QProcess member is destroyed.
    if (m_process.state() != QProcess::NotRunning) {
        m_process.kill();
        m_process.waitForFinished(2000);
    }
}

bool OutputRun::start(const LaunchRequest& request)
{
    if (isRunning() || request.program.isEmpty())
        return false;
    // Clears any partial line kept from an earlier run.
    m_pending.clear();
    prepareProcess(m_process, request);
    m_process.start();
    // Blocks until the process has started; false when the program could not be launched.
    return m_process.waitForStarted();
}

bool OutputRun::isRunning() const
{
    return m_process.state() != QProcess::NotRunning;
}

void OutputRun::stop()
{
    if (isRunning())
        m_process.kill();
}

void OutputRun::readOutput()
{
    m_pending += m_process.readAllStandardOutput();
    qsizetype end;
    // The buffer is split at each LF, and decode() strips the CR. Bytes after the last LF stay in
    // m_pending, so a line split across two reads is joined.
    while ((end = m_pending.indexOf('\n')) >= 0) {
        emit lineReady(ConsoleOutput::decode(m_pending.left(end)));
        m_pending.remove(0, end + 1);
    }
}

void OutputRun::done(int exitCode, QProcess::ExitStatus status)
{
    // Output still unread is drained first; then a final line without an LF is emitted as it is.
    readOutput();
    if (!m_pending.isEmpty()) {
        emit lineReady(ConsoleOutput::decode(m_pending));
        m_pending.clear();
    }
    // A crash or kill() gives CrashExit, reported as -1.
    emit finished(status == QProcess::NormalExit ? exitCode : -1);
}
