// SPDX-License-Identifier: GPL-3.0-or-later
#include "registrering.h"

#include "shared/textfile.h"

#include <QDir>
#include <QFileInfo>

Registrering Registrering::forFolder(const QString& folder)
{
    QString f = QDir::fromNativeSeparators(folder);
    while (f.size() > 1 && f.endsWith(u'/'))
        f.chop(1);
    const QString base = f == QLatin1String("/") ? f : f + u'/';
    return { base + QStringLiteral("struktur.txt"), base + QStringLiteral("data.txt"),
        base + QStringLiteral("tekstfiler/") };
}

namespace {

QString asciiLower(const QString& s)
{
    QString out = s;
    for (QChar& c : out) {
        if (c >= u'A' && c <= u'Z')
            c = QChar(c.unicode() + 32);
    }
    return out;
}

} // namespace

namespace Registreringer {

QStringList list(const QString& programdir)
{
    return QDir(programdir).entryList({ QStringLiteral("*.txt") }, QDir::Files, QDir::Unsorted);
}

bool isListed(const QStringList& entries, const QString& navn)
{
    const QString wanted = asciiLower(navn + QStringLiteral(".txt"));
    for (const QString& e : entries) {
        if (asciiLower(e) == wanted)
            return true;
    }
    return false;
}

Result<Registrering> read(const QString& programdir, const QString& entry)
{
    auto lines = TextFile::readLines(programdir + u'/' + entry);
    if (!lines)
        return Result<Registrering>::failure(lines.error());
    const QStringList& l = lines->lines;
    if (l.size() < 3 || l.at(0).isEmpty() || l.at(1).isEmpty() || l.at(2).isEmpty())
        return Result<Registrering>::failure(
            QStringLiteral("Registreringsfilen %1 skal have tre linjer: strukturfil, datafil "
                           "og dokumentmappe.")
                .arg(entry));
    // Registrations that ship with the program name their files relative to the work
    // folder, which lies in a different place on every machine.
    const QDir work = QFileInfo(programdir).dir();
    const auto resolve = [&work](const QString& line) {
        QString path = QDir::fromNativeSeparators(line);
        if (QDir::isAbsolutePath(path))
            return path;
        const bool folder = path.endsWith(u'/');
        path = QDir::cleanPath(work.absoluteFilePath(path));
        return folder ? path + u'/' : path;
    };
    return Registrering { resolve(l.at(0)), resolve(l.at(1)), resolve(l.at(2)) };
}

Status write(const QString& programdir, const QString& navn, const Registrering& reg)
{
    QDir().mkpath(programdir);
    return TextFile::writeLines(programdir + u'/' + navn + QStringLiteral(".txt"),
        { reg.strukturfil, reg.datafil, reg.tekstmappe });
}

} // namespace Registreringer
