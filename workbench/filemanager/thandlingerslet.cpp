// SPDX-License-Identifier: GPL-3.0-or-later
#include "grundmetoder.h"
#include "progresstracker.h"
#include "shared/prompter.h"
#include "thandlinger.h"

#include <QFileInfo>

using namespace Grundmetoder;

int THandlinger::DeleteElementer(bool tilPapirkurven)
{
    if (AktiveStruktur != 2)
        return 0;
    const QString remembered = m_grundmappe;
    const QList<int> rows = selectedRows();
    if (rows.isEmpty()) {
        m_prompter.information(QStringLiteral("Der er ikke valgt elementer til sletning."));
        return 0;
    }
    QStringList folders;
    QStringList files;
    for (int row : rows) {
        const StrukturRec& rec = m_model.item(row).rec;
        if (rec.isFolder())
            folders.append(rec.mappe);
        else
            files.append(rec.filnavn);
    }
    Confirmation c;
    c.caption = QStringLiteral("Sletning af elementer");
    c.question = QStringLiteral("Skal valgte elementer Slettes?");
    c.picture = 4;
    c.source = getElementMappe();
    c.dest = tilPapirkurven ? QStringLiteral("Papirkurv")
                            : QStringLiteral("Ingen: Elementerne slettes permanent.");
    for (const QString& f : files)
        c.files.append(getLastDirectory(f));
    for (const QString& f : folders)
        c.folders.append(mappeNavn(f));
    if (!m_ui.confirm(c))
        return 0;

    ProgressTracker tracker(m_ui);
    tracker.forbered(false);
    tracker.visFremskridt(int(folders.size()));
    QList<QPair<QString, qint64>> entries;
    Counts counts { 0, tracker.antalMapper, 0 };
    for (const QString& folder : folders) {
        const qint64 before = counts.bytes;
        if (Status s = m_ops.countFolder(folder, counts, &tracker); !s)
            return deleteFailed(tracker, s, 0);
        entries.append({ folder, counts.bytes - before });
    }
    tracker.antalMapper = counts.folders;
    tracker.totalSize = counts.bytes;
    for (const QString& file : files) {
        const Result<qint64> size = m_ops.fileSize(file);
        if (!size)
            return deleteFailed(tracker, Status::failure(size.error()), 0);
        tracker.totalSize += *size;
        entries.append({ file, *size });
    }
    tracker.antalFiler = entries.size();
    tracker.optaelt();
    tracker.visOpsummering(false);
    if (Status s = removeEntries(entries, tilPapirkurven, tracker); !s) {
        const int result = deleteFailed(tracker, s, -1);
        makeStruktur2(m_grundmappe, false);
        return result;
    }
    tracker.nulstilBjaelker();
    tracker.skjulFremskridt();
    relistAfterDelete(remembered, !folders.isEmpty());
    return int(entries.size());
}

Status THandlinger::removeEntries(
    const QList<QPair<QString, qint64>>& entries, bool toTrash, ProgressTracker& tracker)
{
    tracker.visSletInfo(true);
    for (const auto& [path, share] : entries) {
        if (tracker.cancelRequested())
            return Status::failure(QString());
        Status s = toTrash ? m_ops.moveToTrash(path) : m_ops.removePermanently(path);
        if (!s)
            return s;
        tracker.fremskridt(share);
    }
    tracker.visSletInfo(false);
    return {};
}

int THandlinger::deleteFailed(ProgressTracker& tracker, const Status& status, int result)
{
    tracker.nulstilBjaelker();
    tracker.skjulFremskridt();
    if (status.error().isEmpty())
        return 0;
    m_prompter.information(QStringLiteral("Der er opstået en fejl.\n") + status.error());
    return result;
}

void THandlinger::relistAfterDelete(const QString& remembered, bool foldersDeleted)
{
    while (!m_grundmappe.isEmpty() && !QFileInfo(m_grundmappe).isDir())
        m_grundmappe = folderOf(m_grundmappe);
    if (!foldersDeleted || m_grundmappe.compare(remembered, Qt::CaseInsensitive) == 0)
        makeStruktur2(m_grundmappe, false);
}
