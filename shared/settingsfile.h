#pragma once

#include "result.h"
#include "textfile.h"

#include <QStringList>

// A window's settings file: one value a line, its meaning given by its position.
// Reading never fails: a missing file, a short file or a line that does not hold what it
// should leaves that value's default. Line numbers here count from 1, as the file's
// tables of lines do.
class SettingsFile {
public:
    SettingsFile() = default;
    explicit SettingsFile(QStringList lines)
        : m_lines(std::move(lines))
    { }

    static SettingsFile load(const QString& path);

    bool exists() const { return m_exists; }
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

    Status save(const QString& path) const;

private:
    QStringList m_lines;
    TextEncoding m_encoding = TextEncoding::Ansi;
    bool m_exists = false;
};
