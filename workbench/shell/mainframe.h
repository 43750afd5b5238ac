// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "workbench.h"

#include <QHash>
#include <QObject>

class ButtonBar;
class DocumentArea;
class MainActions;
class QLabel;
class QMainWindow;
class QSplitter;
class QTimer;
class QToolBar;
class TFontSizeComboBox;

// The main window's frame: menus, the button bar, the tab row over the documents with the
// side panels in one splitter, the docks and the status bar with its five panels.
class MainFrame : public QObject, public WorkbenchFrame {
    Q_OBJECT
public:
    MainFrame(QMainWindow& window, MainActions& actions);

    DocumentArea* documentArea() const { return m_area; }
    ButtonBar* buttonBar() const { return m_buttonBar; }
    TFontSizeComboBox* sizeBox() const { return m_sizeBox; }
    QSplitter* splitter() const { return m_splitter; }
    // Lays the splitter out with the panels' widths, the documents getting the rest.
    void layoutPanels();
    void stopTimers();

    // WorkbenchFrame
    QMainWindow* window() override { return &m_window; }
    void addPanel(QWidget* panel, Side side) override;
    void setPanelWidth(QWidget* panel, int width) override;
    void addDock(QDockWidget* dock, Qt::DockWidgetArea area) override;
    void addToolBarRow(QToolBar* bar) override;
    void setStatusPanel(int panel, const QString& text) override;
    QString statusPanel(int panel) const override;
    void showMessage(const QString& text) override;
    void addStatusWidget(QWidget* widget) override;

private:
    QToolBar* createButtonBar(MainActions& actions);
    void createStatusBar();

    QMainWindow& m_window;
    DocumentArea* m_area = nullptr;
    QSplitter* m_splitter = nullptr;
    QToolBar* m_buttons = nullptr;
    ButtonBar* m_buttonBar = nullptr;
    TFontSizeComboBox* m_sizeBox = nullptr;
    QLabel* m_panels[5] = {};
    QTimer* m_messageTimer;
    QHash<QWidget*, int> m_widths;
};
