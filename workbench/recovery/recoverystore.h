// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "recoveryentry.h"
#include "shared/result.h"

#include <functional>
#include <QList>
#include <QString>

// The recovery folder: one file per modified document of each running Ravnpen, named after
// the process and the document. Copies whose process is gone are what a crash left behind.
class RecoveryStore {
public:
    using ProcessAlive = std::function<bool(qint64 pid)>;

    RecoveryStore(QString folder, qint64 ownPid, ProcessAlive alive = isProcessAlive);

    static bool isProcessAlive(qint64 pid);

    const QString& folder() const { return m_folder; }
    qint64 ownPid() const { return m_ownPid; }

    // Writes this process's copy of a document atomically; the pid is set to ours.
    Status write(RecoveryEntry entry) const;
    // Removes this process's copy of a document; nothing when there is none.
    void remove(int documentId) const;
    // Copies left by processes that no longer run, oldest first. Files that are not
    // complete copies are skipped (and left alone).
    QList<RecoveryEntry> leftovers() const;
    // Removes a copy that another process left.
    void discard(const RecoveryEntry& entry) const;

private:
    QString pathFor(qint64 pid, int documentId) const;

    QString m_folder;
    qint64 m_ownPid;
    ProcessAlive m_alive;
};
