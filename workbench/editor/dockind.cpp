// SPDX-License-Identifier: GPL-3.0-or-later
#include "dockind.h"

#include "platform/paths.h"

KindTraits kindTraits(const QString& docExt)
{
    // Only RTF is rich and word-wrapped; the fields run kind, rich, wordWrap, toolbar,
    // scriptPanel, docScript.
    if (docExt == QLatin1String(".rtf"))
        return { DocKind::Rich, true, true, DocToolbar::REbar, false, false };
    // Only scripts turn on the script panel and docScript.
    if (docExt == QLatin1String(".vbs") || docExt == QLatin1String(".wsf"))
        return { DocKind::Script, false, false, DocToolbar::vbBar, true, true };
    if (docExt == QLatin1String(".html") || docExt == QLatin1String(".js")
        || docExt == QLatin1String(".css"))
        return { DocKind::Web, false, false, DocToolbar::htmlBar, false, false };
    // Any other extension, the empty one included, is plain text.
    return { DocKind::Text, false, false, DocToolbar::txtBar, false, false };
}

QString capNavnFor(int docNo, const QString& filnavn, const QString& docExt)
{
    if (!filnavn.isEmpty())
        return QString::number(docNo) + QStringLiteral(". ") + Paths::fileName(filnavn);
    if (docExt.isEmpty())
        return QStringLiteral("Dokument: ") + QString::number(docNo);
    // Drops the leading dot and capitalises the rest, e.g. ".vbs" gives "Vbs". A lone "." leaves
    // kind empty, so the caption then starts with a space.
    QString kind = docExt.mid(1);
    if (!kind.isEmpty())
        kind[0] = kind[0].toUpper();
    return kind + QStringLiteral(" dokument: ") + QString::number(docNo);
}

Highlight highlightFor(const QString& docExt)
{
    // The extension is lower-cased first, so ".JS" is highlighted like ".js", unlike kindTraits,
    // which compares exactly.
    const QString ext = docExt.toLower();
    if (ext == QLatin1String(".vbs") || ext == QLatin1String(".vb"))
        return Highlight::VBScript;
    if (ext == QLatin1String(".wsf") || ext == QLatin1String(".html")
        || ext == QLatin1String(".htm") || ext == QLatin1String(".asp")
        || ext == QLatin1String(".asa") || ext == QLatin1String(".inc")
        || ext == QLatin1String(".hta"))
        return Highlight::Html;
    if (ext == QLatin1String(".js") || ext == QLatin1String(".json"))
        return Highlight::JavaScript;
    if (ext == QLatin1String(".css"))
        return Highlight::Css;
    if (ext == QLatin1String(".xml") || ext == QLatin1String(".xsl")
        || ext == QLatin1String(".svg"))
        return Highlight::Xml;
    if (ext == QLatin1String(".bat") || ext == QLatin1String(".cmd"))
        return Highlight::Batch;
    if (ext == QLatin1String(".ps1") || ext == QLatin1String(".psm1"))
        return Highlight::PowerShell;
    return Highlight::None;
}
