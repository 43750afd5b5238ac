#include "settingsfile.h"

#include <QFileInfo>

SettingsFile SettingsFile::load(const QString& path)
{
    SettingsFile file;
    if (!QFileInfo(path).isFile())
        return file;
    auto read = TextFile::readLines(path);
    if (!read)
        return file;
    file.m_lines = read->lines;
    file.m_encoding = read->encoding;
    file.m_exists = true;
    return file;
}

QString SettingsFile::text(int line, const QString& fallback) const
{
    return line >= 1 && line <= m_lines.size() ? m_lines.at(line - 1) : fallback;
}

int SettingsFile::integer(int line, int fallback) const
{
    bool ok = false;
    const int value = text(line).trimmed().toInt(&ok, 10);
    return ok ? value : fallback;
}

bool SettingsFile::truth(int line, bool fallback) const
{
    if (line < 1 || line > m_lines.size())
        return fallback;
    return m_lines.at(line - 1) == QLatin1String("1");
}

SettingsFile& SettingsFile::add(const QString& value)
{
    // A value never spans lines, or every later line would shift on reading.
    QString flat = value;
    flat.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    m_lines.append(flat);
    return *this;
}

SettingsFile& SettingsFile::add(int value)
{
    m_lines.append(QString::number(value));
    return *this;
}

SettingsFile& SettingsFile::add(bool value)
{
    m_lines.append(value ? QStringLiteral("1") : QStringLiteral("0"));
    return *this;
}

Status SettingsFile::save(const QString& path) const
{
    return TextFile::writeLines(path, m_lines, m_encoding);
}
