// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainframe.h"

#include "buttonbar.h"
#include "documentarea.h"
#include "mainactions.h"
#include "shared/widgets/fontsizebox.h"

#include <QDockWidget>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QSplitter>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

// The frame is parented to the window, so it is deleted with it. Menus and the button bar come
// first, then the central column with the document tab row above a horizontal splitter. At this
// point the splitter holds only the document area; addPanel later places side panels around it.
MainFrame::MainFrame(QMainWindow& window, MainActions& actions)
    : QObject(&window)
    , m_window(window)
    , m_messageTimer(new QTimer(this))
{
    actions.buildMenus(window.menuBar());
    window.addToolBar(Qt::TopToolBarArea, createButtonBar(actions));

    auto* central = new QWidget(&window);
    auto* col = new QVBoxLayout(central);
    col->setContentsMargins(0, 0, 0, 0);
    col->setSpacing(0);
    m_area = new DocumentArea(central);
    // The tab row sits outside the splitter, so it spans the full width above both the documents
    // and any side panels.
    col->addWidget(m_area->tabRow());
    m_splitter = new QSplitter(Qt::Horizontal, central);
    m_splitter->setObjectName(QStringLiteral("mainSplitter"));
    m_splitter->addWidget(m_area);
    // With collapsing off, dragging a handle cannot shrink a panel or the documents down to zero
    // width.
    m_splitter->setChildrenCollapsible(false);
    col->addWidget(m_splitter, 1);
    window.setCentralWidget(central);
    window.setMinimumSize(866, 570);
    createStatusBar();

    // showMessage text in panel 4 is cleared 8 seconds after the latest message, because each call
    // restarts this single-shot timer.
    m_messageTimer->setInterval(8000);
    m_messageTimer->setSingleShot(true);
    connect(m_messageTimer, &QTimer::timeout, this, [this] { setStatusPanel(4, QString()); });
}

QToolBar* MainFrame::createButtonBar(MainActions& actions)
{
    // The bar can be neither moved nor floated, and addToolBarRow inserts every other bar row
    // above it.
    m_buttons = new QToolBar(QStringLiteral("Knapper"), &m_window);
    m_buttons->setObjectName(QStringLiteral("knapper"));
    m_buttons->setMovable(false);
    m_buttons->setFloatable(false);
    m_buttonBar = new ButtonBar(actions, m_buttons);
    m_buttons->addWidget(m_buttonBar);
    m_sizeBox = new TFontSizeComboBox(m_buttonBar);
    m_buttonBar->setSizeBox(m_sizeBox);
    return m_buttons;
}

void MainFrame::createStatusBar()
{
    QStatusBar* bar = m_window.statusBar();
    bar->setObjectName(QStringLiteral("Info"));
    bar->setSizeGripEnabled(true);
    // Panels 0 to 3 get minimum widths. The last panel has no minimum and a stretch of 1, so it
    // takes all remaining width for messages.
    const int widths[] = { 44, 60, 32, 80, 0 };
    for (int i = 0; i < 5; ++i) {
        m_panels[i] = new QLabel(bar);
        m_panels[i]->setObjectName(QStringLiteral("panel%1").arg(i));
        if (widths[i])
            m_panels[i]->setMinimumWidth(widths[i]);
        bar->addWidget(m_panels[i], i == 4 ? 1 : 0);
    }
    m_panels[0]->setText(QStringLiteral("Linier"));
    m_panels[2]->setText(QStringLiteral("Pos"));
}

void MainFrame::addPanel(QWidget* panel, Side side)
{
    // A left panel goes in at the document area's index, just before it, so a second left panel
    // lands between the first and the documents. A right panel is appended at the far end. The
    // area's index is looked up again because a left insert shifts it by one.
    const int documents = m_splitter->indexOf(m_area);
    m_splitter->insertWidget(side == Side::Left ? documents : m_splitter->count(), panel);
    m_splitter->setStretchFactor(m_splitter->indexOf(m_area), 1);
}

void MainFrame::setPanelWidth(QWidget* panel, int width)
{
    // The width is kept per panel and applied again on every later layoutPanels call.
    m_widths.insert(panel, width);
    layoutPanels();
}

void MainFrame::layoutPanels()
{
    QList<int> sizes;
    for (int i = 0; i < m_splitter->count(); ++i) {
        QWidget* w = m_splitter->widget(i);
        // Panels with no stored width fall back to their size hint. QSplitter spreads any
        // difference from its real width across the widgets by these relative weights.
        sizes.append(w == m_area ? m_window.width() : m_widths.value(w, w->sizeHint().width()));
    }
    m_splitter->setSizes(sizes);
}

void MainFrame::addDock(QDockWidget* dock, Qt::DockWidgetArea area)
{
    m_window.addDockWidget(area, dock);
}

void MainFrame::addToolBarRow(QToolBar* bar)
{
    // The break before the button bar puts each added bar on its own row directly above it, so the
    // newest row ends up nearest the button bar.
    m_window.insertToolBar(m_buttons, bar);
    m_window.insertToolBarBreak(m_buttons);
}

void MainFrame::setStatusPanel(int panel, const QString& text)
{
    // Valid indexes are 0 to 4; any other index is ignored.
    if (panel >= 0 && panel < 5)
        m_panels[panel]->setText(text);
}

QString MainFrame::statusPanel(int panel) const
{
    return panel >= 0 && panel < 5 ? m_panels[panel]->text() : QString();
}

void MainFrame::showMessage(const QString& text)
{
    // Calling setStatusPanel(4, …) directly does not start the timer, but a timer already running
    // still clears that text.
    setStatusPanel(4, text);
    m_messageTimer->start();
}

void MainFrame::addStatusWidget(QWidget* widget)
{
    m_window.statusBar()->addPermanentWidget(widget);
}

void MainFrame::stopTimers()
{
    // This cancels a pending clear, so the current message stays.
    m_messageTimer->stop();
}
