// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "filemanagerui.h"

#include <QDialog>

class QLabel;
class QProgressBar;
class QPushButton;

// The progress window of a copy, move or delete. It draws a ProgressState and has a
// "Stop" button: the running operation ends after the file it is at.
class Tprogressform : public QDialog {
    Q_OBJECT
public:
    explicit Tprogressform(QWidget* parent = nullptr);

    void render(const ProgressState& state);
    bool stopRequested() const { return m_stop; }
    void resetStop() { m_stop = false; }
    QPushButton* stopButton() const { return m_stopButton; }

private:
    QLabel* LabelInfo;
    QProgressBar* pBar;
    QLabel* LabelProcent;
    QLabel* LabelResterende;
    QProgressBar* pBarAll;
    QProgressBar* pBarAktiv;
    QLabel* LabelSletInfo;
    QLabel* m_panelMapper;
    QPushButton* m_stopButton;
    bool m_stop = false;
};
