#include "documenttypes.h"

#include "platform/paths.h"

bool isKnownDocumentExtension(const QString& path)
{
    static const QStringList known = { ".asp", ".bat", ".html", ".inc", ".js", ".vbs", ".css",
        ".txt", ".wsf", ".xml", ".rtf", ".asa" };
    return known.contains(Paths::extension(path).toLower());
}

QString extensionFromTypeEntry(const QString& entry)
{
    const qsizetype open = entry.indexOf(u'(');
    if (open < 0)
        return {};
    const qsizetype close = entry.indexOf(u')', open + 1);
    const QString mask = entry.mid(open + 1, close < 0 ? -1 : close - open - 1);
    if (mask == QLatin1String("*.*") || mask.isEmpty())
        return {};
    return mask.mid(1);
}

QStringList builtInFilters()
{
    return { QStringLiteral("Alle filer (*.*)"), QStringLiteral("Visual Basic Script (*.vbs)"),
        QStringLiteral("Windows Script File (*.wsf)"), QStringLiteral("Hjemmeside (*.html)"),
        QStringLiteral("Tekst (*.txt)") };
}
