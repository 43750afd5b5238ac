// SPDX-License-Identifier: GPL-3.0-or-later
#include "strukturfiler.h"

namespace StrukturFiler {

Linje parseLine(const QString& line)
{
    int level = 0;
    while (level < line.size() && (line.at(level) == u'\t' || line.at(level) == u' '))
        ++level;
    return { level, line.mid(level) };
}

QByteArray encodeStructure(const QStringList& lines, TextEncoding encoding)
{
    if (lines.isEmpty())
        return {};
    QString text;
    for (const QString& line : lines) {
        text += line;
        text += u'\n';
    }
    return TextFile::encodeFor(text, encoding).bytes;
}

QByteArray encodeData(const QStringList& lines)
{
    QString text;
    for (const QString& line : lines) {
        text += line;
        text += u'\n';
    }
    // A name that Windows-1252 cannot hold would come back as "?" and lose its page.
    return TextFile::encodeFor(text, TextEncoding::Ansi).bytes;
}

QString invalidLevelMessage(int level, const QString& text)
{
    return QStringLiteral("Invalid level (%1) for item \"%2\"").arg(level).arg(text);
}

} // namespace StrukturFiler
