// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "workbenchpart.h"

#include <functional>
#include <memory>
#include <QObject>

class QToolBar;
class ScriptRunner;
class Workbench;
class WmiGenerator;
class WmiPanel;

// The WMI panel: a tool bar row across the top holding the panel, hidden until
// "WMI værktøjslinie..." shows it, with the generator behind it. The generators are started
// through the run service; written scripts open through the documents service.
class WmiPart : public QObject, public WorkbenchPart {
    Q_OBJECT
public:
    // runner: the run service's script runner, asked for at each start (it is rebuilt when
    // the launcher changes).
    WmiPart(Workbench& workbench, std::function<ScriptRunner&()> runner);
    ~WmiPart() override;

    void updateActions() override;

    WmiGenerator& generator() const { return *m_generator; }
    WmiPanel* panel() const { return m_panel; }
    QToolBar* bar() const { return m_bar; }

private:
    class Host;
    Workbench& m_wb;
    std::unique_ptr<Host> m_host;
    WmiGenerator* m_generator;
    WmiPanel* m_panel;
    QToolBar* m_bar;
};
