// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "filesystem.h"
#include "shared/result.h"

#include <QString>

// What counting found: files (links and other entries count as files), folders and bytes.
struct Counts {
    qint64 files = 0;
    qint64 folders = 0;
    qint64 bytes = 0;
};

// Hears how a running operation gets on, and may stop it. Every call has a default, so a
// caller listens only to what it shows.
class OperationObserver {
public:
    virtual ~OperationObserver() = default;
    // A subfolder was counted; folders is the running total of the count.
    virtual void folderCounted(qint64 folders) { Q_UNUSED(folders) }
    // Part of one file was copied: 0 to 100, only when the figure changed.
    virtual void filePercent(int percent) { Q_UNUSED(percent) }
    // One file (or link) of a folder copy is done; bytes as the count saw it.
    virtual void entryDone(qint64 bytes) { Q_UNUSED(bytes) }
    // Asked between files and between chunks of a file; true stops the operation.
    virtual bool cancelRequested() { return false; }
};

// The file work of the file manager without any window: counting, copying, removing.
// Copies never follow links (a link is copied as a link), never leave a half-written file
// behind and are checked against the source's size. Every failure names the entry in a
// Danish text; a cancelled operation fails with an empty text.
class FileOperations {
public:
    explicit FileOperations(FileSystem& fs);

    FileSystem& fileSystem() { return m_fs; }

    // Adds the files, bytes and subfolders below folder to counts; hidden entries count.
    Status countFolder(
        const QString& folder, Counts& counts, OperationObserver* observer = nullptr);
    // A file's size for the totals; an empty file counts as 1 byte.
    Result<qint64> fileSize(const QString& path);

    // Copies one file or link to target. An existing target is replaced only when
    // overwrite is true, and then only once the new copy is whole.
    Status copyFile(const QString& from, const QString& target, bool overwrite,
        OperationObserver* observer = nullptr);
    // Copies the contents of folder source into folder target (made when missing); what
    // exists in target is overwritten.
    Status copyTree(
        const QString& source, const QString& target, OperationObserver* observer = nullptr);
    // Makes a folder; an existing folder is fine.
    Status ensureFolder(const QString& path);

    // Removes a file, a link or a whole folder for good; links are removed, not followed.
    Status removePermanently(const QString& path);
    Status moveToTrash(const QString& path);

    // The Danish reason for a system error number.
    static QString reason(int code);

private:
    Status copyFresh(
        const QString& from, const QString& to, const FsEntry& source, OperationObserver* observer);
    Status copyTreeInner(
        const QString& source, const QString& target, OperationObserver* observer, int depth);
    Status countInner(
        const QString& folder, Counts& counts, OperationObserver* observer, int depth);
    bool stopped(OperationObserver* observer);

    FileSystem& m_fs;
};
