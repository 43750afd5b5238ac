// SPDX-License-Identifier: GPL-3.0-or-later
#include "lspknowledge.h"

#include "platform/paths.h"
#include "workbench/scripthelp/asciitekst.h"

#include <QFile>
#include <QRegularExpression>

namespace Lsp {

namespace {

QString key(QStringView s)
{
    return AsciiTekst::lower(s);
}

// The text of an HTML fragment: tags dropped, the entities our pages use turned back.
QString plainText(QString html)
{
    // Tags go first, then entities. "&amp;" is turned back last, so "&amp;lt;" becomes the text
    // "&lt;" and not "<".
    static const QRegularExpression tag(QStringLiteral("<[^>]*>"));
    html.remove(tag);
    html.replace(QLatin1String("&quot;"), QLatin1String("\""));
    html.replace(QLatin1String("&lt;"), QLatin1String("<"));
    html.replace(QLatin1String("&gt;"), QLatin1String(">"));
    html.replace(QLatin1String("&amp;"), QLatin1String("&"));
    return html.trimmed();
}

} // namespace

// Object nodes with at least one member are indexed by lowered name; of several with the same
// name, the first one kept wins. The language's words are read from the nodes that follow the
// top-level "vbscript" node, and the scan stops at the first node whose root is another one. This
// relies on a group's descendants following it without a gap. Words are picked by icon number
// alone. A later word with the same lowered name replaces the earlier one in m_words, but both
// stay in m_languageWords. When there is no such node, language stays -1 and no words are read.
Knowledge::Knowledge(StrukturListe structure, Vbs::TypeModel model, QString helpFolder)
    : m_structure(std::move(structure))
    , m_model(std::move(model))
    , m_helpFolder(std::move(helpFolder))
{
    const ObjektStruktur& s = m_structure;
    int language = -1;
    for (int i = 0; i < s.antal(); ++i) {
        const QString k = key(s.tekst(i));
        if (Struktur::erObjekt(s, i) && !Struktur::medlemmer(s, i).isEmpty()
            && !m_objects.contains(k))
            m_objects.insert(k, i);
        if (s.foraelder(i) < 0 && k == u"vbscript")
            language = i;
    }
    // The language's words sit below its group node, some in groups of their own.
    for (int i = language + 1; language >= 0 && i < s.antal(); ++i) {
        int top = i;
        while (s.foraelder(top) >= 0)
            top = s.foraelder(top);
        if (top != language)
            break;
        const int icon = s.ikon(i);
        if (icon == 3 || icon == 4 || icon == 5 || icon == 8) {
            m_languageWords.append(i);
            m_words.insert(key(s.tekst(i)), i);
        }
    }
}

// A structure that fails to load ends the load with its error. The type model and the help folder
// are taken as they are, with no failure path here.
Result<Knowledge> Knowledge::load(const QString& workFolder, const QString& seedFolder)
{
    const QString objects = Paths::join(workFolder, QStringLiteral("strukturobjekter"));
    Result<StrukturListe> structure
        = StrukturListe::hent(Paths::join(objects, QStringLiteral("allestrukturer.txt")),
            Paths::join(objects, QStringLiteral("alledata.txt")));
    if (!structure)
        return Result<Knowledge>::failure(structure.error());
    return Knowledge(std::move(structure.value()), Vbs::loadTypeModel(workFolder, seedFolder),
        Paths::join(objects, QStringLiteral("Struktur/VBS/tekstfiler")));
}

int Knowledge::objectNode(QStringView type) const
{
    return m_objects.value(key(type), -1);
}

// An unknown type gives no members and so -1. Members are matched without regard to case, and the
// first match wins.
int Knowledge::memberNode(QStringView type, QStringView member) const
{
    const int node = objectNode(type);
    for (int m : node >= 0 ? Struktur::medlemmer(m_structure, node) : QList<int>()) {
        if (key(m_structure.tekst(m)) == key(member))
            return m;
    }
    return -1;
}

int Knowledge::languageWord(QStringView name) const
{
    return m_words.value(key(name), -1);
}

// The page is the node's name plus ".html". A member's page is prefixed with its parent's name and
// "_", so a member "Close" under "File" reads "File_Close.html". Pages over 256 KiB, and pages
// that cannot be opened, give an empty list.
QStringList Knowledge::helpSummary(int node) const
{
    if (node < 0 || node >= m_structure.antal() || m_helpFolder.isEmpty())
        return {};
    QString name = m_structure.tekst(node) + QStringLiteral(".html");
    const int parent = m_structure.foraelder(node);
    if (Struktur::erMedlem(m_structure, node) && parent >= 0)
        name = m_structure.tekst(parent) + u'_' + name;
    QFile page(Paths::join(m_helpFolder, name));
    if (page.size() > 256 * 1024 || !page.open(QIODevice::ReadOnly))
        return {};
    const QString html = QString::fromUtf8(page.readAll());
    QStringList lines;
    static const QRegularExpression syntax(QStringLiteral("<pre class=\"syntaks\">(.*?)</pre>"),
        QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression paragraph(
        QStringLiteral("<p>(.*?)</p>"), QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch s = syntax.match(html);
    if (s.hasMatch())
        lines.append(plainText(s.captured(1)));
    // The first paragraph is searched for after the syntax block when there is one, else from the
    // start. The result has at most two lines: syntax, then that paragraph.
    const QRegularExpressionMatch p = paragraph.match(html, s.hasMatch() ? s.capturedEnd() : 0);
    if (p.hasMatch())
        lines.append(plainText(p.captured(1)));
    return lines;
}

} // namespace Lsp
