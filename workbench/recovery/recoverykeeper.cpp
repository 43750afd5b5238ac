// SPDX-License-Identifier: GPL-3.0-or-later
#include "recoverykeeper.h"

#include "platform/paths.h"

// Only references to the store and source are kept, so both must outlive the keeper.
RecoveryKeeper::RecoveryKeeper(
    const RecoveryStore& store, const RecoverySource& source, RecoveryThrottle throttle)
    : m_store(store)
    , m_source(source)
    , m_throttle(std::move(throttle))
{ }

void RecoveryKeeper::changed(int documentId, qint64 now)
{
    m_throttle.changed(documentId, now);
}

void RecoveryKeeper::settled(int documentId)
{
    m_throttle.forget(documentId);
    m_store.remove(documentId);
}

Status RecoveryKeeper::copy(int documentId)
{
    const std::optional<RecoveryEntry> entry = m_source.snapshot(documentId);
    // A document with nothing to keep counts as a success, not a failure.
    if (!entry) {
        // Undone back to the saved text, or gone: nothing to keep.
        m_store.remove(documentId);
        return {};
    }
    return m_store.write(*entry);
}

Status RecoveryKeeper::tick(qint64 now)
{
    return copyAll(m_throttle.takeDue(now));
}

Status RecoveryKeeper::flush()
{
    return copyAll(m_throttle.takePending());
}

Status RecoveryKeeper::copyAll(const QList<int>& documentIds)
{
    Status result;
    // Every id is tried even after one fails. A failure is returned only when its text differs
    // from the last one reported. m_lastError is not cleared by a success, so the same text again
    // stays silent.
    for (int id : documentIds) {
        Status s = copy(id);
        if (s.ok() || s.error() == m_lastError)
            continue;
        m_lastError = s.error();
        result = s;
    }
    return result;
}

Status RecoveryKeeper::copyNow(int documentId)
{
    // Forgetting the pending change first means the throttle will not write this document a second
    // time. Calling copy() directly means the failure bypasses copyAll's repeat check.
    m_throttle.forget(documentId);
    return copy(documentId);
}

namespace Recovery {

QString question(const QList<RecoveryEntry>& entries)
{
    QString list;
    for (const RecoveryEntry& e : entries) {
        // Stored names are shown escaped: a line break in one must not forge another line.
        list += QStringLiteral("    ") + Paths::shown(e.capNavn);
        list += e.filnavn.isEmpty() ? QStringLiteral("  (aldrig gemt)")
                                    : QStringLiteral("  (%1)").arg(Paths::shown(e.filnavn));
        list += u'\n';
    }
    return QStringLiteral("Ravnpen blev ikke lukket rigtigt sidst. Der er kopier af dokumenter "
                          "med ændringer, som ikke blev gemt:\n\n%1\n"
                          "Skal de gendannes? De åbnes som ændrede dokumenter, så intet "
                          "skrives, før du gemmer.\n"
                          "Nej sletter kopierne; Annuller gemmer dem til næste start.")
        .arg(list);
}

QList<RecoveryEntry> offer(const RecoveryStore& store, Prompter& prompter)
{
    const QList<RecoveryEntry> entries = store.leftovers();
    if (entries.isEmpty())
        return {};
    // Yes hands back every copy, and No deletes them all. Cancel leaves the files in place for the
    // next start and opens nothing.
    switch (prompter.askYesNoCancel(question(entries))) {
    case Prompter::Answer::Yes:
        return entries;
    case Prompter::Answer::No:
        for (const RecoveryEntry& e : entries)
            store.discard(e);
        return {};
    case Prompter::Answer::Cancel:
        break;
    }
    return {};
}

} // namespace Recovery
