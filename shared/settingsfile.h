// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "result.h"
#include "textfile.h"

#include <functional>
#include <QStringList>

// A window's settings file: one value a line, its meaning given by its position.
// Reading never fails: a missing file, a short file or a line that does not hold what it
// should leaves that value's default. Line numbers here count from 1, as the file's
// tables of lines do.
//
// A file that is there but cannot be read is another matter than a missing one: its values
// are the user's, only out of reach. It is reported once (see setReporter) and, for the rest
// of the run, never written over, so the defaults that stood in for it do not replace it at
// program end.
class SettingsFile {
public:
    SettingsFile() = default;
    explicit SettingsFile(QStringList lines)
        : m_lines(std::move(lines))
    { }

    static SettingsFile load(const QString& path);

    bool exists() const { return m_exists; }
    // The file is there, but it could not be read; error() says why.
    bool unreadable() const { return !m_error.isEmpty(); }
    QString error() const { return m_error; }
    int count() const { return int(m_lines.size()); }
    const QStringList& lines() const { return m_lines; }
    TextEncoding encoding() const { return m_encoding; }

    QString text(int line, const QString& fallback = {}) const;
    int integer(int line, int fallback) const;
    // Exactly "1" is true and any other text false; only a missing line keeps the fallback.
    bool truth(int line, bool fallback) const;

    // Building a file to write.
    SettingsFile& add(const QString& value);
    SettingsFile& add(const char* value) { return add(QString::fromUtf8(value)); }
    SettingsFile& add(int value);
    SettingsFile& add(bool value);

    // Writes the file, except one that could not be read during this run: that is left as
    // it is, which is no failure (the user was told so when it was read).
    Status save(const QString& path) const;
    // A save the user asked for (an edited list, a choice from a menu): a file kept unread
    // is not written either, but that is a failure that says why, not silence.
    Status saveAsked(const QString& path) const;

    // Where the reports of unreadable files go: one Danish message per file, once a run.
    // Reports made before a reporter is set wait for it; an empty one stops the reports.
    using Reporter = std::function<void(const QString& message)>;
    static void setReporter(Reporter reporter);
    // True when the file could not be read during this run and is therefore kept.
    static bool isKept(const QString& path);

private:
    QStringList m_lines;
    TextEncoding m_encoding = TextEncoding::Ansi;
    bool m_exists = false;
    QString m_error;
};
