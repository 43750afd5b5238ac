// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

class QSocketNotifier;

// Turns the system's requests to end the program (SIGTERM at logout or from `kill`, SIGHUP
// when the terminal goes) into a Qt signal delivered on the event loop, where the program
// can write what it keeps and end in order. A request that arrives before the event loop
// runs waits for it. Only one instance may exist; on systems without these signals it never
// fires.
class QuitSignals : public QObject {
    Q_OBJECT
public:
    explicit QuitSignals(QObject* parent = nullptr);
    ~QuitSignals() override;

    // False when the handlers could not be installed (the signals then end the program as
    // they always did).
    bool installed() const { return m_notifier != nullptr; }

signals:
    // The number of the signal that asked; emitted once per request.
    void quitRequested(int signalNumber);

private:
    void readRequest();

    QSocketNotifier* m_notifier = nullptr;
};
