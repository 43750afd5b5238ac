// SPDX-License-Identifier: GPL-3.0-or-later
#include "typeliste.h"

#include "shared/filtermask.h"

namespace {

// The display entry of a type built by FilterMask::entry from its name and mask.
QString entryText(const FileType& t)
{
    return FilterMask::entry(t.name, t.mask);
}

} // namespace

namespace Typeliste {

// Lines are read three at a time. The loop condition drops an incomplete last group, so 7 lines
// give 2 types. Only a third line of exactly "1" makes a type active.
QList<FileType> fromLines(const QStringList& lines)
{
    QList<FileType> types;
    for (qsizetype i = 0; i + 2 < lines.size(); i += 3)
        types.append({ lines[i], lines[i + 1], lines[i + 2] == QLatin1String("1") });
    return types;
}

// The inverse of fromLines: three lines per type, with the flag written as "1" or "0".
QStringList toLines(const QList<FileType>& types)
{
    QStringList lines;
    for (const FileType& t : types)
        lines << t.name << t.mask << (t.active ? QStringLiteral("1") : QStringLiteral("0"));
    return lines;
}

QStringList typeBoxEntries(const QList<FileType>& types)
{
    QStringList out;
    for (const FileType& t : types) {
        if (t.active)
            out.append(entryText(t));
    }
    return out;
}

QStringList filterEntries(const QList<FileType>& types)
{
    return typeBoxEntries(types);
}

// Each active type adds its display entry and its mask, and entries are joined with '|' without a
// leading or trailing bar. Two active types give "entryA|*.a|entryB|*.b".
QString filterText(const QList<FileType>& types)
{
    QString out;
    for (const FileType& t : types) {
        if (!t.active)
            continue;
        if (!out.isEmpty())
            out += u'|';
        out += entryText(t) + u'|' + t.mask;
    }
    return out;
}

// The catch-all "*.*" is skipped, and no row starts with its template box checked.
QList<TemplateRow> templateRows(const QList<FileType>& types)
{
    QList<TemplateRow> rows;
    for (const FileType& t : types) {
        if (t.active && t.mask != QLatin1String("*.*"))
            rows.append({ t.name, t.mask, false });
    }
    return rows;
}

QList<TemplateRow> defaultTemplateRows()
{
    // The last row has an empty mask, which gives no extension through extensionOfMask.
    static const char* const rows[][2] = { { "Hjemmeside", "*.html" }, { "XML", "*.xml" },
        { "Javascript", "*.js" }, { "Stylesheet", "*.css" }, { "ASP", "*.asp" },
        { "Includefile", "*.inc" }, { "Tekstfil", "*.txt" }, { "Rich Text", "*.rtf" },
        { "Windows script file", "*.wsf" }, { "Batch fil", "*.bat" }, { "Andet", "" } };
    QList<TemplateRow> out;
    for (const auto& r : rows)
        out.append({ QString::fromUtf8(r[0]), QString::fromUtf8(r[1]), false });
    return out;
}

// Only the text after the last dot counts: "a.vbs" gives "vbs" and then "*.vbs". Text without a
// dot is used whole.
QString maskFromInput(const QString& typed)
{
    if (typed == QLatin1String("*.*"))
        return typed;
    const qsizetype dot = typed.lastIndexOf(u'.');
    return QStringLiteral("*.") + (dot < 0 ? typed : typed.mid(dot + 1));
}

// mid(1) drops the leading '*', so "*.vbs" is compared as ".vbs" and ext must include its dot.
// Inactive types match as well.
bool isItTextfile(const QList<FileType>& types, const QString& ext)
{
    for (const FileType& t : types) {
        if (t.mask.mid(1).compare(ext, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

// The match is exact and case-sensitive, so ".TXT" gives "ukendt".
QString DokumentType(const QString& ext)
{
    static const char* const kinds[][2] = { { ".txt", "Tekst" }, { ".html", "Hjemmeside" },
        { ".xml", "XML" }, { ".js", "Javascript" }, { ".css", "Stylesheet" }, { ".asp", "ASP" },
        { ".inc", "Includefile" }, { ".rtf", "Rich Text" }, { ".wsf", "Window Script File" },
        { ".bat", "Batch file" }, { ".vbs", "Visual Basic Script" },
        { ".ps1", "Powershell script" } };
    for (const auto& k : kinds) {
        if (ext == QLatin1String(k[0]))
            return QString::fromUtf8(k[1]);
    }
    return QStringLiteral("ukendt");
}

QString extensionOfMask(const QString& mask)
{
    return mask.mid(1);
}

} // namespace Typeliste
