// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/launcher.h"
#include "platform/scripthost.h"

#include <QProcess>
#include <QTemporaryDir>

// One private Wine prefix per test executable, made once and stopped at the end.
class WineFixture {
public:
    WineFixture()
        : m_host(m_launcher, m_tmp.filePath("prefix"),
            qEnvironmentVariable("RAVN_SOURCE_DIR") + "/data/programfiler/scriptvaert.js")
    { }
    ~WineFixture() { m_host.stopServer(); }

    bool available() const { return m_host.available(); }
    QString prepare() { return m_host.ensurePrefix(); }
    ScriptHost& host() { return m_host; }
    QString folder() const { return m_tmp.path(); }

    struct Outcome {
        int exitCode = -1;
        QString output;
    };
    // Runs a request to its end and collects what it wrote (ASCII in these tests).
    static Outcome run(const LaunchRequest& request)
    {
        QProcess p;
        prepareProcess(p, request);
        p.start();
        if (!p.waitForFinished(180000))
            p.kill();
        p.waitForFinished(1000);
        Outcome o;
        o.exitCode = p.exitCode();
        o.output = QString::fromLatin1(p.readAllStandardOutput()).remove('\r');
        return o;
    }

private:
    QTemporaryDir m_tmp;
    ProcessLauncher m_launcher;
    ScriptHost m_host;
};
