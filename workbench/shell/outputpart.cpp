// SPDX-License-Identifier: GPL-3.0-or-later
#include "outputpart.h"

#include "childdocument.h"
#include "documents.h"
#include "mainactions.h"
#include "outputpanel.h"
#include "platform/paths.h"
#include "workbench.h"
#include "workbench/editor/documenteditor.h"
#include "workbench/editor/tmdichild.h"
#include "workbench/runner/scriptrunner.h"

#include <QAction>
#include <QFileInfo>
#include <QMainWindow>

OutputPart::OutputPart(Workbench& workbench, std::function<ScriptRunner&()> runner)
    : m_wb(workbench)
    , m_runner(std::move(runner))
    , m_output(new OutputPanel(workbench.frame().window()))
{
    m_wb.frame().addDock(m_output, Qt::BottomDockWidgetArea);
    m_output->hide();
    connect(m_output, &OutputPanel::errorActivated, this, &OutputPart::goToLine);
    connect(m_wb.actions().get(QStringLiteral("AKorOutput")), &QAction::triggered, this,
        &OutputPart::runInOutput);
}

OutputPart::~OutputPart()
{
    // A script still running ends with Ravnpen.
    if (m_output->isRunning())
        m_output->stop();
}

void OutputPart::runInOutput()
{
    TMDIChild* child = m_wb.documents().active();
    if (!child || m_output->isRunning())
        return;
    ChildDocument document(m_wb.documents(), child);
    if (const std::optional<LaunchRequest> request = m_runner().captureRequest(document)) {
        m_runScript = child->filnavn();
        m_output->start(*request, Paths::fileName(child->filnavn()));
    }
}

void OutputPart::goToLine(const QString& file, int line, int column)
{
    QString path = file;
    // Wine writes paths in code page 437: a name with a letter it lacks ("ø") comes back
    // changed. Never open such a name as a new, empty document; it is the script that ran.
    if (!QFileInfo::exists(path) && path.size() == m_runScript.size())
        path = m_runScript;
    if (!QFileInfo::exists(path))
        return;
    Documents& documents = m_wb.documents();
    TMDIChild* child = documents.findByFilnavn(path, Qt::CaseSensitive);
    if (child)
        documents.activate(child);
    else
        documents.openWin(path);
    child = documents.active();
    if (!child || child->filnavn() != path)
        return;
    // Positions count a line break as one character, as the editor's text does.
    const QString text = child->Edit()->text();
    qsizetype position = 0;
    for (int i = 1; i < line && position >= 0; ++i) {
        position = text.indexOf(u'\n', position);
        if (position >= 0)
            ++position;
    }
    if (position < 0)
        position = text.size();
    const qsizetype lineEnd = text.indexOf(u'\n', position);
    const qsizetype width = (lineEnd < 0 ? text.size() : lineEnd) - position;
    position += std::clamp<qsizetype>(column - 1, 0, width);
    child->Edit()->setCaretPosition(int(position));
    child->Edit()->widget()->setFocus();
}

void OutputPart::updateActions()
{
    m_wb.actions()
        .get(QStringLiteral("AKorOutput"))
        ->setEnabled(m_wb.documents().active() != nullptr && !m_output->isRunning());
}
