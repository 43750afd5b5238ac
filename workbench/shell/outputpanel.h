// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "workbench/runner/outputrun.h"

#include <QDockWidget>

class QLabel;
class QListWidget;
class QListWidgetItem;
class QToolButton;

// "Output": the output of a script run inside the main window, line by line, at the bottom
// of the window. A line of an error report is shown as a link; clicking it asks for the
// caret to go to that place.
class OutputPanel : public QDockWidget {
    Q_OBJECT
public:
    explicit OutputPanel(QWidget* parent = nullptr);

    // Clears the panel and starts the run; false when it could not start.
    bool start(const LaunchRequest& request, const QString& title);
    bool isRunning() const { return m_run.isRunning(); }
    void stop() { m_run.stop(); }
    // A run was started since the panel was made.
    bool hasRun() const { return m_hasRun; }

    QListWidget* lines() const { return m_lines; }
    QString state() const;
    // Clicks the first error line, as the user would.
    bool activateFirstError();

signals:
    void errorActivated(const QString& file, int line, int column);
    // The run ended: its exit code, -1 when it was stopped.
    void runFinished(int exitCode);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void addLine(const QString& text);
    void done(int exitCode);
    void activate(QListWidgetItem* item);
    void setState(const QString& text, bool running);

    OutputRun m_run;
    QString m_title;
    bool m_stopped = false;
    bool m_hasRun = false;
    QLabel* m_state;
    QToolButton* m_stop;
    QToolButton* m_clear;
    QListWidget* m_lines;
};
