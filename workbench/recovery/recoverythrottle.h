// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <QHash>
#include <QList>

// When to copy a modified document. A change is copied `delay` after it was made, even while
// the user keeps typing, and one document is never copied twice within `minGap`. Times are
// milliseconds on any steady clock.
class RecoveryThrottle {
public:
    explicit RecoveryThrottle(qint64 delayMs = 2000, qint64 minGapMs = 1000);

    void changed(int documentId, qint64 now);
    // The document was saved or closed: nothing of it is pending any more.
    void forget(int documentId);
    // The documents to copy now; they count as copied at `now`.
    QList<int> takeDue(qint64 now);
    // Every document with a change pending, due or not; none is pending afterwards.
    QList<int> takePending();
    // When the next copy falls due; nothing when no change is pending.
    std::optional<qint64> nextDue() const;

private:
    struct State {
        std::optional<qint64> pendingSince;
        std::optional<qint64> lastCopy;
    };
    qint64 dueAt(const State& s) const;

    qint64 m_delay;
    qint64 m_minGap;
    QHash<int, State> m_states;
};
