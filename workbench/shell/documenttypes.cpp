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

QStringList defaultTypeEntries()
{
    return { QStringLiteral("Vbscript (*.vbs)"), QStringLiteral("Windows Script File (*.wsf)"),
        QStringLiteral("Html (*.html)"), QStringLiteral("Javascript (*.js)"),
        QStringLiteral("Stylesheet (*.css)"), QStringLiteral("Batch fil (*.bat)"),
        QStringLiteral("Powershell (*.ps1)"), QStringLiteral("Asp (*.asp)"),
        QStringLiteral("Xml (*.xml)"), QStringLiteral("Tekst (*.txt)"),
        QStringLiteral("RichText (*.rtf)"), QStringLiteral("Alle filer (*.*)") };
}

QString documentKindName(const QString& docExt, const QStringList& entries)
{
    for (const QString& entry : entries) {
        const QString ext = extensionFromTypeEntry(entry);
        if (!ext.isEmpty() && ext == docExt)
            return entry.left(entry.indexOf(u'(')).trimmed();
    }
    return QStringLiteral("ukendt");
}
