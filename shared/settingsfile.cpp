// SPDX-License-Identifier: GPL-3.0-or-later
#include "settingsfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QSet>

namespace {

// The files found unreadable during this run, and the reports still waiting for a reporter.
struct Unreadable {
    QMutex mutex;
    QSet<QString> kept;
    QStringList waiting;
    SettingsFile::Reporter reporter;
};

Unreadable& unreadableFiles()
{
    static Unreadable u;
    return u;
}

QString keyOf(const QString& path)
{
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

// The first time only: bm.txt, say, is read again when its window is first shown.
void keep(const QString& path, const QString& why)
{
    const QString message = QStringLiteral("Filen %1 kunne ikke læses: %2.\nProgrammet bruger "
                                           "sine standardværdier i stedet og lader filen være, "
                                           "som den er.")
                                .arg(QDir::toNativeSeparators(path), why);
    Unreadable& u = unreadableFiles();
    SettingsFile::Reporter report;
    {
        QMutexLocker lock(&u.mutex);
        if (u.kept.contains(keyOf(path)))
            return;
        u.kept.insert(keyOf(path));
        if (!u.reporter) {
            u.waiting.append(message);
            return;
        }
        report = u.reporter;
    }
    report(message);
}

} // namespace

SettingsFile SettingsFile::load(const QString& path)
{
    SettingsFile file;
    if (!QFileInfo(path).isFile())
        return file;
    QFile in(path);
    QByteArray bytes;
    if (in.open(QIODevice::ReadOnly))
        bytes = in.readAll();
    if (!in.isOpen() || in.error() != QFileDevice::NoError) {
        file.m_error = TextFile::describeError(in);
        keep(path, file.m_error);
        return file;
    }
    const DecodedText decoded = TextFile::decode(bytes);
    file.m_lines = TextFile::splitLines(decoded.text);
    file.m_encoding = decoded.encoding;
    file.m_exists = true;
    return file;
}

void SettingsFile::setReporter(Reporter reporter)
{
    Unreadable& u = unreadableFiles();
    QStringList waiting;
    {
        QMutexLocker lock(&u.mutex);
        u.reporter = reporter;
        if (reporter)
            waiting.swap(u.waiting);
    }
    for (const QString& message : std::as_const(waiting))
        reporter(message);
}

bool SettingsFile::isKept(const QString& path)
{
    Unreadable& u = unreadableFiles();
    QMutexLocker lock(&u.mutex);
    return u.kept.contains(keyOf(path));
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

Status SettingsFile::saveAsked(const QString& path) const
{
    if (isKept(path)) {
        return Status::failure(QStringLiteral("Filen %1 blev ikke gemt: den kunne ikke læses, og "
                                              "programmet overskriver den derfor ikke.")
                                   .arg(QDir::toNativeSeparators(path)));
    }
    return save(path);
}

Status SettingsFile::save(const QString& path) const
{
    if (isKept(path))
        return {};
    return TextFile::writeLines(path, m_lines, m_encoding);
}
