#pragma once

#include "recoverykeeper.h"

#include <functional>
#include <QElapsedTimer>
#include <QHash>
#include <QObject>
#include <QPointer>

class TMDIChild;
class QTimer;

// Keeps recovery copies of the open document windows and brings them back after a crash.
// The window that holds the documents hands every new document window to watch(), and
// calls restore() once it is shown.
class DocumentRecovery : public QObject, private RecoverySource {
    Q_OBJECT
public:
    explicit DocumentRecovery(RecoveryStore store, QObject* parent = nullptr);
    ~DocumentRecovery() override;

    void watch(TMDIChild* child);

    // Makes an empty unnamed document window and returns it (null when it cannot).
    using NewDocument = std::function<TMDIChild*()>;
    // Offers the copies a crashed run left and opens those the user wants, modified and
    // under their own names; returns how many were opened.
    int restore(Prompter& prompter, const NewDocument& newDocument);

    const RecoveryStore& store() const { return m_store; }

signals:
    // A copy could not be written (reported once per cause).
    void problem(const QString& text);

private:
    std::optional<RecoveryEntry> snapshot(int documentId) const override;
    void connectEditor(int id);
    void edited(int id);
    void schedule();
    void tick();

    RecoveryStore m_store;
    RecoveryKeeper m_keeper;
    QElapsedTimer m_clock;
    QTimer* m_timer;
    int m_nextId = 1;
    QHash<int, QPointer<TMDIChild>> m_children;
    QHash<int, QList<QMetaObject::Connection>> m_editorConnections;
};
