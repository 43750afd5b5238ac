// SPDX-License-Identifier: GPL-3.0-or-later
#include "documenttypes.h"

#include "platform/paths.h"
#include "shared/filtermask.h"

bool isKnownDocumentExtension(const QString& path)
{
    // Built once, on the first call; the extension is lowered before the lookup, so an upper-case
    // extension matches its lower-case entry here.
    static const QStringList known = { ".asp", ".bat", ".html", ".inc", ".js", ".vbs", ".css",
        ".txt", ".wsf", ".xml", ".rtf", ".asa" };
    return known.contains(Paths::extension(path).toLower());
}

QString extensionFromTypeEntry(const QString& entry)
{
    const QString mask = FilterMask::of(entry);
    // "*.*" and an empty mask give no extension; otherwise mid(1) drops the leading "*", so
    // "*.vbs" becomes ".vbs".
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
