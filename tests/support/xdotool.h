// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QElapsedTimer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTest>

// Drives the real program's window on a private X display through xdotool. Waits go by the
// clock, not by poll steps, so a slow xdotool on a busy machine does not stretch them.
class XdoTool {
public:
    XdoTool(QString tool, QProcessEnvironment env)
        : m_tool(std::move(tool))
        , m_env(std::move(env))
    { }

    // The tool's output, trimmed; empty when it failed or took more than ten seconds.
    QString run(const QStringList& args) const
    {
        QProcess p;
        p.setProcessEnvironment(m_env);
        p.start(m_tool, args);
        if (!p.waitForFinished(10000))
            p.kill();
        return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
    }

    // The first window whose title matches the pattern; empty when none came within `ms`.
    QString waitForWindow(const QString& titlePattern, int ms = 120000) const
    {
        QString window;
        QElapsedTimer waited;
        waited.start();
        while ((window = run({ "search", "--name", titlePattern }).section('\n', 0, 0)).isEmpty()
            && waited.elapsed() < ms)
            QTest::qWait(500);
        return window;
    }

    // A click in the middle of the window, six tenths down: inside the editor of the main
    // window as it first opens.
    void clickInEditor(const QString& window) const
    {
        const QString geometry = run({ "getwindowgeometry", "--shell", window });
        const int width = geometry.section("WIDTH=", 1).section('\n', 0, 0).toInt();
        const int height = geometry.section("HEIGHT=", 1).section('\n', 0, 0).toInt();
        run({ "mousemove", "--window", window, QString::number(width / 2),
            QString::number(height * 6 / 10), "click", "1" });
    }

private:
    QString m_tool;
    QProcessEnvironment m_env;
};
