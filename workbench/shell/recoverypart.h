// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "workbench/recovery/recoverykeeper.h"
#include "workbenchpart.h"

#include <memory>
#include <QElapsedTimer>
#include <QObject>

class QTimer;
class Workbench;

// Crash recovery: a copy of every modified document in the platform's recovery folder,
// written a moment after each change and removed when the document is saved or closed. At
// the first showing of the main window, copies a crashed run left are offered and opened
// again, modified, under their own names. Without a recovery folder the part does nothing.
class RecoveryPart : public QObject, public WorkbenchPart, public RecoverySource {
    Q_OBJECT
public:
    explicit RecoveryPart(Workbench& workbench);
    ~RecoveryPart() override;

    void firstShow() override;
    void sessionEnding() override;
    std::optional<RecoveryEntry> snapshot(int documentId) const override;

private:
    void changed(int id);
    void schedule();
    void tick();
    void restore(const RecoveryEntry& entry);

    Workbench& m_wb;
    std::unique_ptr<RecoveryStore> m_store;
    std::unique_ptr<RecoveryKeeper> m_keeper;
    QElapsedTimer m_clock;
    QTimer* m_timer;
};
