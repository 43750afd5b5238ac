// SPDX-License-Identifier: GPL-3.0-or-later
#include "infostrukturer.h"

#include "shared/struktur/navneregler.h"
#include "shared/struktur/strukturmodel.h"

#include <QDir>
#include <QFileInfo>

namespace InfoStrukturer {

// Built once on the first call and returned by reference, so the Info pointers that forOperation
// hands out stay valid for the rest of the program.
const QVector<Info>& alle()
{
    static const QVector<Info> tabel = {
        { "HtmlInfo", "information.txt", Ikonliste::Html, "Html information",
            "Information og eksempler angående html5" },
        { "HtmlEksemplerInfo", "Eksempler.txt", Ikonliste::Html, "Html eksempler",
            "Html eksempler med css-koder" },
        { "CssInfo", "CSS.txt", Ikonliste::Html, "Css information",
            "Information og eksempler angående Css-koder" },
        { "JsInfo", "JavaScript.txt", Ikonliste::Html, "JavaScript information",
            "Information og eksempler angående JavaScript" },
        { "VbsInfo", "VBS.txt", Ikonliste::Script, "Script information",
            "Information og eksempler angående WScript og VbScript" },
        { "ProgramInfo", kProgramStruktur, Ikonliste::Program, "Program information",
            "Information om programmet" },
    };
    return tabel;
}

// A linear search by exact, case-sensitive operation name. It returns null when no entry matches,
// and aabnInfo then does nothing.
const Info* forOperation(const QString& operation)
{
    for (const Info& i : alle())
        if (operation == QLatin1String(i.operation))
            return &i;
    return nullptr;
}

Filer filerFor(const QString& strukturdir, const QString& navn)
{
    // Only the last path component, up to its last dot, names the structure's folder. "CSS.txt"
    // gives strukturdir/CSS, "a.b.txt" gives strukturdir/a.b, and a name without a dot is used
    // whole. The registration path keeps navn as given.
    const QString sidste = QFileInfo(navn).fileName();
    const qsizetype punkt = sidste.lastIndexOf(u'.');
    const QString base = punkt < 0 ? sidste : sidste.left(punkt);
    const QString mappe = strukturdir + u'/' + base;
    Filer f;
    f.registrering = strukturdir + u'/' + navn;
    f.billedmappe = mappe + QStringLiteral("/Billeder/");
    f.strukturfile = mappe + QStringLiteral("/struktur.txt");
    f.datafile = mappe + QStringLiteral("/data.txt");
    f.infomappe = mappe + QStringLiteral("/tekstfiler/");
    // Joined without a separator, so htmlmappe depends on infomappe ending in "/".
    f.htmlmappe = f.infomappe + QStringLiteral("Design og funktioner/");
    return f;
}

namespace {

QChar foldAZ(QChar c)
{
    // Adding 32 turns ASCII capitals into lower case. Every other character, Æ, Ø and Å included,
    // is returned unchanged, so "ÆBLE" and "æble" do not match.
    return (c >= u'A' && c <= u'Z') ? QChar(c.unicode() + 32) : c;
}

} // namespace

bool sammeNavn(const QString& a, const QString& b)
{
    // The fold maps one character to one, so strings of unequal length can never match and are
    // rejected before the loop.
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i)
        if (foldAZ(a[i]) != foldAZ(b[i]))
            return false;
    return true;
}

StrukturNode* findEmne(const StrukturModel& model, const QString& emne)
{
    // Walks the nodes in the model's index order and returns the first whose title matches.
    if (emne.isEmpty())
        return model.firstNode();
    for (int i = 0; i < model.nodeCount(); ++i)
        if (sammeNavn(model.nodeAt(i)->text, emne))
            return model.nodeAt(i);
    return nullptr;
}

StrukturNode* soegEfter(const StrukturModel& model, const StrukturNode* fra, const QString& tekst)
{
    // start stays 0 when fra is null or not in the model, so the search begins at index 1. With
    // fra at index 3 it begins at 4. It never wraps back to earlier nodes.
    int start = 0;
    for (int i = 0; fra && i < model.nodeCount(); ++i)
        if (model.nodeAt(i) == fra)
            start = i;
    for (int i = start + 1; i < model.nodeCount(); ++i)
        if (sammeNavn(model.nodeAt(i)->text, tekst))
            return model.nodeAt(i);
    return nullptr;
}

QString sideFil(const QString& infomappe, const StrukturNode& node)
{
    // The data's first character is the icon digit, so data shorter than 2 holds no name. For
    // example, data "3Echo" gives infomappe + "Echo.html".
    if (!node.data || node.data->size() < 2)
        return {};
    const QString navn = node.data->mid(1);
    // A data string from a file must not reach outside the structure's folder.
    if (!Navneregler::checkFileName(navn, QStringLiteral("Filnavnet")))
        return {};
    return infomappe + navn + QStringLiteral(".html");
}

QString soegeAdresse()
{
    return QStringLiteral("https://duckduckgo.com/?q=");
}

QString adresseMaal(const QString& infomappe, const QString& tekst)
{
    const QString fil = infomappe + tekst;
    // Text containing ".." always goes to the search, and so does anything that is not an existing
    // regular file, such as a folder. The text is appended to the search address unencoded.
    if (!tekst.contains(QStringLiteral("..")) && QFileInfo(fil).isFile())
        return fil;
    return soegeAdresse() + tekst;
}

} // namespace InfoStrukturer
