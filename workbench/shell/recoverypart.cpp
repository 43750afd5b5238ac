// SPDX-License-Identifier: GPL-3.0-or-later
#include "recoverypart.h"

#include "documents.h"
#include "platform/platform.h"
#include "shared/rtf/rtf.h"
#include "workbench.h"
#include "workbench/editor/documenteditor.h"
#include "workbench/editor/tmdichild.h"

#include <QCoreApplication>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTimer>

namespace {

// A rich document's copy is its RTF, so bold, colours and fonts come back with the text.
QString copyText(DocumentEditor& edit)
{
    if (const QTextDocument* rich = edit.richDocument())
        return QString::fromLatin1(writeRtf(*rich));
    return edit.text();
}

// The copy goes over the text as one edit, so Undo brings back what was read from disk.
// Copies from before rich documents were kept as RTF hold plain text; so does one of a
// document that was plain when it was copied.
void putCopy(DocumentEditor& edit, const QString& text)
{
    QTextDocument* rich = edit.richDocument();
    const QByteArray bytes = text.toUtf8();
    if (!rich || !isRtf(bytes)) {
        edit.setPlainText(text);
        return;
    }
    QTextDocument copy;
    copy.setDefaultFont(rich->defaultFont());
    readRtf(bytes, copy);
    QTextCursor all(rich);
    all.select(QTextCursor::Document);
    all.insertFragment(QTextDocumentFragment(&copy));
}

} // namespace

RecoveryPart::RecoveryPart(Workbench& workbench)
    : m_wb(workbench)
    , m_timer(new QTimer(this))
{
    const QString folder = m_wb.platform().recoveryFolder();
    if (folder.isEmpty())
        return;
    m_store = std::make_unique<RecoveryStore>(folder, QCoreApplication::applicationPid());
    m_keeper = std::make_unique<RecoveryKeeper>(*m_store, *this);
    m_clock.start();
    m_timer->setSingleShot(true);
    connect(m_timer, &QTimer::timeout, this, &RecoveryPart::tick);
    Documents& docs = m_wb.documents();
    connect(&docs, &Documents::documentChanged, this, &RecoveryPart::changed);
    // Written under its name, or closed (with or without saving): the copy goes.
    connect(&docs, &Documents::documentSaved, this, [this](int id) { m_keeper->settled(id); });
    connect(&docs, &Documents::documentClosed, this, [this](int id) { m_keeper->settled(id); });
}

RecoveryPart::~RecoveryPart() = default;

void RecoveryPart::changed(int id)
{
    const TMDIChild* child = m_wb.documents().window(id);
    if (child && child->document().isModified()) {
        m_keeper->changed(id, m_clock.elapsed());
        schedule();
    } else {
        // Undone back to the saved text.
        m_keeper->settled(id);
    }
}

void RecoveryPart::schedule()
{
    const std::optional<qint64> due = m_keeper->nextDue();
    if (!due)
        return;
    const qint64 wait = std::max<qint64>(0, *due - m_clock.elapsed());
    if (!m_timer->isActive() || m_timer->remainingTime() > wait)
        m_timer->start(int(wait));
}

void RecoveryPart::tick()
{
    if (const Status s = m_keeper->tick(m_clock.elapsed()); !s.ok())
        m_wb.frame().showMessage(
            QStringLiteral("Kopien til gendannelse kunne ikke gemmes: %1").arg(s.error()));
    schedule();
}

std::optional<RecoveryEntry> RecoveryPart::snapshot(int documentId) const
{
    const TMDIChild* child = m_wb.documents().window(documentId);
    if (!child || !child->document().isModified())
        return std::nullopt;
    RecoveryEntry e;
    e.documentId = documentId;
    e.filnavn = child->filnavn();
    e.capNavn = child->capNavn();
    e.docExt = child->docExt();
    e.rich = child->Edit()->isRich();
    e.encoding = child->plainFormat().encoding;
    e.lineEnding = child->plainFormat().lineEnding;
    e.written = QDateTime::currentDateTimeUtc();
    e.text = copyText(*child->Edit());
    return e;
}

void RecoveryPart::firstShow()
{
    if (!m_store)
        return;
    for (const RecoveryEntry& e : Recovery::offer(*m_store, m_wb.prompter()))
        restore(e);
}

void RecoveryPart::sessionEnding()
{
    if (!m_keeper)
        return;
    // The copies already written stay as they are: the documents are not closed, so nothing
    // settles them, and the next start offers them as after a crash.
    m_timer->stop();
    if (const Status s = m_keeper->flush(); !s.ok())
        m_wb.prompter().information(
            QStringLiteral("Kopien til gendannelse kunne ikke gemmes: %1").arg(s.error()));
}

void RecoveryPart::restore(const RecoveryEntry& e)
{
    Documents& docs = m_wb.documents();
    // The file on disk (if there is one) is read first and the copy goes over it as an edit:
    // nothing is written until the user saves, and Undo brings back the saved text.
    TMDIChild* child = docs.openRestored(e.filnavn, e.docExt);
    child->document().setPlainFormat({ e.encoding, e.lineEnding });
    putCopy(*child->Edit(), e.text);
    child->document().setModified(true);
    // The old copy goes only once this run holds its own.
    if (m_keeper->copyNow(docs.idOf(child)).ok())
        m_store->discard(e);
}
