// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "recoverystore.h"
#include "recoverythrottle.h"
#include "shared/prompter.h"

#include <optional>

// What the keeper sees of the open documents.
class RecoverySource {
public:
    virtual ~RecoverySource() = default;
    // The document as it is now; nothing when it is unknown or has no unsaved changes.
    virtual std::optional<RecoveryEntry> snapshot(int documentId) const = 0;
};

// Keeps a copy of every modified document in the store, throttled, and drops it when the
// document is saved or closed. The caller feeds it the editing events and a clock, and
// calls tick() when nextDue() has come.
class RecoveryKeeper {
public:
    RecoveryKeeper(const RecoveryStore& store, const RecoverySource& source,
        RecoveryThrottle throttle = RecoveryThrottle());

    void changed(int documentId, qint64 now);
    // Saved, closed, or back to its saved text: the copy goes.
    void settled(int documentId);
    // Writes the copies that are due. A failure is returned once per new error text, so a
    // full disk is reported once and not on every keystroke.
    Status tick(qint64 now);
    std::optional<qint64> nextDue() const { return m_throttle.nextDue(); }
    // Writes the copy at once (a restored document must not wait for the throttle); every
    // failure is returned.
    Status copyNow(int documentId);
    // Writes every copy still pending, due or not: the program is about to end.
    Status flush();

private:
    Status copy(int documentId);
    Status copyAll(const QList<int>& documentIds);

    const RecoveryStore& m_store;
    const RecoverySource& m_source;
    RecoveryThrottle m_throttle;
    QString m_lastError;
};

namespace Recovery {

// The question at start when copies of an earlier run remain ("Ja" restores them, "Nej"
// deletes them, "Annuller" keeps them for the next start).
QString question(const QList<RecoveryEntry>& entries);

// Asks about the leftovers of earlier runs and returns the copies to open; the copies of a
// "Nej" are deleted at once, those to open are deleted by the caller once they are open
// and copied again under this process.
QList<RecoveryEntry> offer(const RecoveryStore& store, Prompter& prompter);

} // namespace Recovery
