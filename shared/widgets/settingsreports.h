// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "shared/prompter.h"
#include "shared/settingsfile.h"

#include <QTimer>
#include <QWidget>

// While it lives, a settings file that cannot be read is told about from the event loop,
// over the main window, not from inside the window that was being built when it was read.
class SettingsReports {
public:
    SettingsReports(QWidget& main, Prompter& prompter)
    {
        SettingsFile::setReporter([&main, &prompter](const QString& message) {
            QTimer::singleShot(0, &main, [&prompter, message] { prompter.information(message); });
        });
    }
    ~SettingsReports() { SettingsFile::setReporter({}); }
    SettingsReports(const SettingsReports&) = delete;
    SettingsReports& operator=(const SettingsReports&) = delete;
};
