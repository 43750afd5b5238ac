// SPDX-License-Identifier: GPL-3.0-or-later
#include "outputpanel.h"

#include "shared/widgets/appicons.h"
#include "workbench/runner/consoleoutput.h"

#include <QCloseEvent>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Error lines carry a three-item list of file, line and column under this role. Other lines have
// no data there, which is how activateFirstError tells them apart.
constexpr int LocationRole = Qt::UserRole;
// A script that writes without end must not eat the memory: the oldest lines go.
constexpr int MaxLines = 20000;

} // namespace

// The dock can only be closed, not moved or floated. Stop stays disabled until a run starts.
OutputPanel::OutputPanel(QWidget* parent)
    : QDockWidget(QStringLiteral("Output"), parent)
    , m_state(new QLabel(this))
    , m_stop(new QToolButton(this))
    , m_clear(new QToolButton(this))
    , m_lines(new QListWidget(this))
{
    setObjectName(QStringLiteral("outputpanel"));
    setFeatures(QDockWidget::DockWidgetClosable);
    m_state->setObjectName(QStringLiteral("outputState"));
    m_stop->setObjectName(QStringLiteral("stopKnap"));
    m_stop->setIcon(themedIcon("process-stop", QStyle::SP_BrowserStop));
    m_stop->setText(QStringLiteral("Stop"));
    m_stop->setToolTip(QStringLiteral("Stop scriptet"));
    m_stop->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_stop->setEnabled(false);
    m_clear->setIcon(themedIcon("edit-clear", QStyle::SP_DialogResetButton));
    m_clear->setToolTip(QStringLiteral("Ryd outputvinduet"));
    m_lines->setObjectName(QStringLiteral("outputLines"));
    m_lines->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    m_lines->setUniformItemSizes(true);
    m_lines->setSelectionMode(QAbstractItemView::SingleSelection);

    auto* body = new QWidget(this);
    auto* head = new QHBoxLayout;
    head->setContentsMargins(4, 2, 4, 0);
    head->addWidget(m_state, 1);
    head->addWidget(m_clear);
    head->addWidget(m_stop);
    auto* col = new QVBoxLayout(body);
    col->setContentsMargins(0, 0, 0, 0);
    col->setSpacing(2);
    col->addLayout(head);
    col->addWidget(m_lines, 1);
    setWidget(body);

    connect(&m_run, &OutputRun::lineReady, this, &OutputPanel::addLine);
    connect(&m_run, &OutputRun::finished, this, &OutputPanel::done);
    // m_stopped is set before stopping, so done reports the run as stopped and emits -1.
    connect(m_stop, &QToolButton::clicked, this, [this] {
        m_stopped = true;
        m_run.stop();
    });
    // Clearing empties only the list; a running script continues and goes on adding lines.
    connect(m_clear, &QToolButton::clicked, m_lines, &QListWidget::clear);
    // Both a click and activation (Enter or a double-click) jump to an error line.
    connect(m_lines, &QListWidget::itemClicked, this, &OutputPanel::activate);
    connect(m_lines, &QListWidget::itemActivated, this, &OutputPanel::activate);
}

bool OutputPanel::start(const LaunchRequest& request, const QString& title)
{
    // Only one run at a time: while running, the call returns false and leaves the output
    // untouched.
    if (m_run.isRunning())
        return false;
    // The list is cleared and the panel shown before starting, so a start failure is visible in
    // the state text.
    m_lines->clear();
    m_title = title;
    m_stopped = false;
    show();
    raise();
    if (!m_run.start(request)) {
        setState(QStringLiteral("%1 kunne ikke startes.").arg(title), false);
        return false;
    }
    m_hasRun = true;
    setState(QStringLiteral("Kører %1 ...").arg(title), true);
    return true;
}

QString OutputPanel::state() const
{
    return m_state->text();
}

void OutputPanel::closeEvent(QCloseEvent* event)
{
    // A closed panel leaves no script running out of sight.
    if (m_run.isRunning()) {
        m_stopped = true;
        m_run.stop();
    }
    QDockWidget::closeEvent(event);
}

void OutputPanel::setState(const QString& text, bool running)
{
    m_state->setText(text);
    m_stop->setEnabled(running);
}

void OutputPanel::addLine(const QString& text)
{
    // Once the list reaches 20000 lines, each new line drops the oldest, so the count stays at
    // MaxLines. takeItem hands the item over, hence the delete.
    if (m_lines->count() >= MaxLines)
        delete m_lines->takeItem(0);
    auto* item = new QListWidgetItem(text, m_lines);
    const ConsoleOutput::ErrorLocation where = ConsoleOutput::parseErrorLine(text);
    if (where.valid()) {
        // activate checks for exactly these three values before emitting.
        item->setData(LocationRole, QVariantList { where.file, where.line, where.column });
        item->setForeground(QColor(0xb0, 0x1c, 0x1c));
        QFont f = m_lines->font();
        f.setUnderline(true);
        item->setFont(f);
        item->setToolTip(QStringLiteral("Klik for at gå til linie %1").arg(where.line));
    }
    // Each new line is scrolled into view, so the view follows the output.
    m_lines->scrollToItem(item);
}

void OutputPanel::done(int exitCode)
{
    if (m_stopped)
        setState(QStringLiteral("%1 blev stoppet.").arg(m_title), false);
    else
        setState(QStringLiteral("%1 sluttede med kode %2.").arg(m_title).arg(exitCode), false);
    // A stopped run reports -1. For example, a run stopped by the user that exits with code 1
    // shows "blev stoppet." and emits -1.
    emit runFinished(m_stopped ? -1 : exitCode);
}

void OutputPanel::activate(QListWidgetItem* item)
{
    // A null item or a line without a location gives an empty list, and nothing is emitted.
    const QVariantList where = item ? item->data(LocationRole).toList() : QVariantList();
    if (where.size() == 3)
        emit errorActivated(where.at(0).toString(), where.at(1).toInt(), where.at(2).toInt());
}

bool OutputPanel::activateFirstError()
{
    // This scans from the oldest kept line, selects the first error found and jumps to it. It
    // returns false when there is none.
    for (int i = 0; i < m_lines->count(); ++i) {
        QListWidgetItem* item = m_lines->item(i);
        if (item->data(LocationRole).isValid()) {
            m_lines->setCurrentItem(item);
            activate(item);
            return true;
        }
    }
    return false;
}
