// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "document.h"

#include <memory>
#include <QElapsedTimer>
#include <QString>

class QProgressDialog;
class QWidget;

// Shows a load's progress in a small window over `window` once it takes more than a moment;
// the program keeps being drawn meanwhile, and what the user does waits until the text is in.
class LoadProgressWindow : public LoadProgress {
public:
    LoadProgressWindow(QWidget* window, const QString& fileName);
    ~LoadProgressWindow() override;
    void progress(double share) override;

private:
    QWidget* m_window;
    QString m_name;
    QElapsedTimer m_clock;
    std::unique_ptr<QProgressDialog> m_dialog;
};
