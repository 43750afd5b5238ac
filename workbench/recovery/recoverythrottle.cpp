// SPDX-License-Identifier: GPL-3.0-or-later
#include "recoverythrottle.h"

#include <algorithm>
#include <utility>

// Tracks, for each document id, when an unsaved change began and when that document was last
// copied, and turns these two times into a due time. changed() opens a pending period only when
// none is open, so further typing does not push the due time back. takeDue() returns the documents
// whose time has come, clears their pending mark and stamps their copy time. nextDue() gives the
// earliest time at which a caller should call takeDue() again.
RecoveryThrottle::RecoveryThrottle(qint64 delayMs, qint64 minGapMs)
    : m_delay(delayMs)
    , m_minGap(minGapMs)
{ }

void RecoveryThrottle::changed(int documentId, qint64 now)
{
    State& s = m_states[documentId];
    if (!s.pendingSince)
        s.pendingSince = now;
}

void RecoveryThrottle::forget(int documentId)
{
    // Dropping the whole state also drops lastCopy, so the next change after a save is not held
    // back by minGap.
    m_states.remove(documentId);
}

qint64 RecoveryThrottle::dueAt(const State& s) const
{
    const qint64 afterChange = *s.pendingSince + m_delay;
    // Example with delay 2000 and minGap 1000: a change at 5000 and a copy at 6500 give max(7000,
    // 7500) = 7500.
    return s.lastCopy ? std::max(afterChange, *s.lastCopy + m_minGap) : afterChange;
}

QList<int> RecoveryThrottle::takeDue(qint64 now)
{
    QList<int> due;
    for (auto it = m_states.begin(); it != m_states.end(); ++it) {
        State& s = it.value();
        if (s.pendingSince && dueAt(s) <= now) {
            due << it.key();
            s.pendingSince.reset();
            s.lastCopy = now;
        }
    }
    std::sort(due.begin(), due.end());
    return due;
}

QList<int> RecoveryThrottle::takePending()
{
    QList<int> pending;
    for (auto it = m_states.begin(); it != m_states.end(); ++it) {
        // std::exchange clears pendingSince and tests the old value, but lastCopy is left
        // unchanged.
        if (std::exchange(it.value().pendingSince, std::nullopt))
            pending << it.key();
    }
    std::sort(pending.begin(), pending.end());
    return pending;
}

std::optional<qint64> RecoveryThrottle::nextDue() const
{
    std::optional<qint64> next;
    for (const State& s : m_states) {
        if (s.pendingSince)
            next = next ? std::min(*next, dueAt(s)) : dueAt(s);
    }
    return next;
}
