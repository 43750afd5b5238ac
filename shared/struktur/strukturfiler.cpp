#include "strukturfiler.h"

#include "shared/cp1252.h"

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
    return TextFile::encode(text, TextFile::encodingFor(text, encoding), LineEnding::CrLf);
}

QByteArray encodeData(const QStringList& lines)
{
    QByteArray out;
    for (const QString& line : lines) {
        out += Cp1252::encode(line);
        out += "\r\n";
    }
    return out;
}

QString invalidLevelMessage(int level, const QString& text)
{
    return QStringLiteral("Invalid level (%1) for item \"%2\"").arg(level).arg(text);
}

} // namespace StrukturFiler
