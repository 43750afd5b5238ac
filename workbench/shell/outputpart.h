// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "workbenchpart.h"

#include <functional>
#include <QObject>

class OutputPanel;
class ScriptRunner;
class Workbench;

// "Kør i outputvindue": the active script run under cscript with its output in the panel
// along the bottom of the main window. A click on an error line takes the caret there.
class OutputPart : public QObject, public WorkbenchPart {
    Q_OBJECT
public:
    // runner: saves the document and builds the run's request.
    OutputPart(Workbench& workbench, std::function<ScriptRunner&()> runner);
    ~OutputPart() override;

    OutputPanel* panel() const { return m_output; }
    void runInOutput();
    // The caret to a line (and column) of a file, opening it when it is not open.
    void goToLine(const QString& file, int line, int column);

    void updateActions() override;

private:
    Workbench& m_wb;
    std::function<ScriptRunner&()> m_runner;
    OutputPanel* m_output;
    QString m_runScript; // the script last run in the panel
};
