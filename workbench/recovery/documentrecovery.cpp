/*
 * Links open document windows to a RecoveryKeeper. Each watched window gets an id, and its
 * editor's change signals feed the keeper together with times from a monotonic clock. One
 * single-shot timer fires when the keeper's next copy is due. The keeper reads each window's
 * current text and format back through snapshot(), since this object is its RecoverySource.
 * restore() reopens an earlier run's copies through a window factory and copies them again under
 * this process before the old copy is deleted.
 */
#include "documentrecovery.h"

#include "workbench/editor/documenteditor.h"
#include "workbench/editor/tmdichild.h"

#include <QTimer>

// m_store is declared before m_keeper, so it exists when the keeper takes a reference to it.
DocumentRecovery::DocumentRecovery(RecoveryStore store, QObject* parent)
    : QObject(parent)
    , m_store(std::move(store))
    , m_keeper(m_store, *this)
    , m_timer(new QTimer(this))
{
    m_clock.start();
    m_timer->setSingleShot(true);
    connect(m_timer, &QTimer::timeout, this, &DocumentRecovery::tick);
}

DocumentRecovery::~DocumentRecovery() = default;

void DocumentRecovery::watch(TMDIChild* child)
{
    // Ids start at 1 and are never reused, so a late signal for a closed window finds no entry.
    const int id = m_nextId++;
    m_children.insert(id, child);
    connectEditor(id);
    // Saving as .rtf swaps the editor; the caption changes with it.
    connect(child, &QWidget::windowTitleChanged, this, [this, id] { connectEditor(id); });
    // Drops the id's bookkeeping, and settled() deletes any stored copy, so a closed document
    // leaves nothing to recover.
    connect(child, &QObject::destroyed, this, [this, id] {
        m_children.remove(id);
        m_editorConnections.remove(id);
        m_keeper.settled(id);
    });
}

void DocumentRecovery::connectEditor(int id)
{
    // take() removes the old editor's connections first, so a replaced editor no longer reports
    // edits.
    for (const QMetaObject::Connection& c : m_editorConnections.take(id))
        disconnect(c);
    TMDIChild* child = m_children.value(id);
    // The QPointer reads as null once the window is destroyed.
    if (!child || !child->Edit())
        return;
    EditorNotifier* notifier = child->Edit()->notifier();
    m_editorConnections[id] = {
        connect(notifier, &EditorNotifier::textChanged, this, [this, id] { edited(id); }),
        // Saved, or undone back to the saved text.
        connect(notifier, &EditorNotifier::modificationChanged, this,
            [this, id](bool modified) { modified ? edited(id) : m_keeper.settled(id); }),
    };
}

void DocumentRecovery::edited(int id)
{
    const TMDIChild* child = m_children.value(id);
    // A text change that leaves the document unmodified starts no copy.
    if (!child || !child->Edit()->isModified())
        return;
    m_keeper.changed(id, m_clock.elapsed());
    schedule();
}

void DocumentRecovery::schedule()
{
    const std::optional<qint64> due = m_keeper.nextDue();
    if (!due)
        return;
    // An overdue copy gets a wait of 0. A running timer is restarted only when it would fire later
    // than this due time, so an earlier pending fire is never pushed back.
    const qint64 wait = std::max<qint64>(0, *due - m_clock.elapsed());
    if (!m_timer->isActive() || m_timer->remainingTime() > wait)
        m_timer->start(int(wait));
}

void DocumentRecovery::tick()
{
    // The keeper reports a repeated error text only once, so the problem signal does not fire on
    // every tick.
    if (const Status s = m_keeper.tick(m_clock.elapsed()); !s.ok())
        emit problem(QStringLiteral("Gendannelseskopien kunne ikke gemmes: %1").arg(s.error()));
    schedule();
}

std::optional<RecoveryEntry> DocumentRecovery::snapshot(int documentId) const
{
    const TMDIChild* child = m_children.value(documentId);
    // Returning nothing makes the keeper delete the stored copy, because there is nothing unsaved
    // to keep.
    if (!child || !child->Edit() || !child->Edit()->isModified())
        return std::nullopt;
    RecoveryEntry e;
    e.documentId = documentId;
    e.filnavn = child->Filnavn;
    e.capNavn = child->CapNavn;
    e.docExt = child->DocExt;
    e.rich = child->Edit()->isRich();
    e.encoding = child->plainFormat().encoding;
    e.lineEnding = child->plainFormat().lineEnding;
    e.written = QDateTime::currentDateTimeUtc();
    e.text = child->Edit()->text();
    return e;
}

int DocumentRecovery::restore(Prompter& prompter, const NewDocument& newDocument)
{
    int opened = 0;
    for (const RecoveryEntry& e : Recovery::offer(m_store, prompter)) {
        TMDIChild* child = newDocument();
        if (!child)
            continue;
        // The file on disk (if any) is read first, then the copy goes over it as an edit,
        // so nothing is written until the user saves, and Undo shows the saved text.
        child->Filnavn = e.filnavn;
        child->DocExt = e.docExt;
        child->InfoCap();
        child->setPlainFormat({ e.encoding, e.lineEnding });
        child->Edit()->setPlainText(e.text);
        child->Edit()->setModified(true);
        ++opened;
        // The window is found only if newDocument handed it to watch(). Otherwise id is -1, and
        // the old copy is discarded at once.
        const int id = m_children.key(child, -1);
        // The old copy goes only once this run holds its own.
        if (id < 0 || m_keeper.copyNow(id).ok())
            m_store.discard(e);
    }
    return opened;
}
