// SPDX-License-Identifier: GPL-3.0-or-later
#include "recoverystore.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <QDir>
#include <QFile>
#include <QSaveFile>

RecoveryStore::RecoveryStore(QString folder, qint64 ownPid, ProcessAlive alive)
    : m_folder(std::move(folder))
    , m_ownPid(ownPid)
    , m_alive(std::move(alive))
{ }

bool RecoveryStore::isProcessAlive(qint64 pid)
{
    if (pid <= 0)
        return false;
#ifdef Q_OS_WIN
    return false;
#else
    // EPERM: the process runs under another user; it is alive all the same.
    return ::kill(pid_t(pid), 0) == 0 || errno == EPERM;
#endif
}

QString RecoveryStore::pathFor(qint64 pid, int documentId) const
{
    return QStringLiteral("%1/%2-%3.gendan").arg(m_folder).arg(pid).arg(documentId);
}

Status RecoveryStore::write(RecoveryEntry entry) const
{
    entry.pid = m_ownPid;
    // Private: the copies hold whatever the user typed.
    if (!QDir().mkpath(m_folder))
        return Status::failure(QStringLiteral("Mappen %1 kunne ikke oprettes.")
                                   .arg(QDir::toNativeSeparators(m_folder)));
    QFile::setPermissions(m_folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QSaveFile file(pathFor(m_ownPid, entry.documentId));
    if (!file.open(QIODevice::WriteOnly))
        return Status::failure(file.errorString());
    file.write(RecoveryFormat::serialize(entry));
    if (!file.commit())
        return Status::failure(file.errorString());
    return {};
}

void RecoveryStore::remove(int documentId) const
{
    QFile::remove(pathFor(m_ownPid, documentId));
}

QList<RecoveryEntry> RecoveryStore::leftovers() const
{
    QList<RecoveryEntry> out;
    const QStringList names
        = QDir(m_folder).entryList({ QStringLiteral("*.gendan") }, QDir::Files, QDir::Name);
    for (const QString& name : names) {
        const qint64 pid = name.section(u'-', 0, 0).toLongLong();
        if (pid == m_ownPid || m_alive(pid))
            continue;
        QFile file(m_folder + u'/' + name);
        if (!TextFile::openForReading(file))
            continue;
        std::optional<RecoveryEntry> entry = RecoveryFormat::parse(file.readAll());
        // Only a copy under the very name this store gives it is offered: discard() must
        // find the same file, or "Nej" would leave it to come back at every start.
        if (entry && entry->pid == pid && pathFor(pid, entry->documentId) == file.fileName())
            out << *entry;
    }
    std::stable_sort(out.begin(), out.end(),
        [](const RecoveryEntry& a, const RecoveryEntry& b) { return a.written < b.written; });
    return out;
}

void RecoveryStore::discard(const RecoveryEntry& entry) const
{
    QFile::remove(pathFor(entry.pid, entry.documentId));
}
