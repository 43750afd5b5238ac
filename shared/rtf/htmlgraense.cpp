// SPDX-License-Identifier: GPL-3.0-or-later
#include "htmlgraense.h"

#include <QList>
#include <QLocale>

namespace HtmlGraense {

namespace {

// Void elements never get an end tag, so dybde does not push them. The name matches in any case,
// so "BR" counts too.
bool tom(QStringView navn)
{
    static const char* const tomme[] = { "area", "base", "br", "col", "embed", "hr", "img", "input",
        "link", "meta", "param", "source", "track", "wbr" };
    for (const char* t : tomme)
        if (navn.compare(QLatin1String(t), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// Elements a new one of the same kind ends without an end tag.
bool slutterSinEgen(QStringView navn)
{
    static const char* const navne[] = { "p", "li", "dt", "dd", "tr", "td", "th", "option" };
    for (const char* t : navne)
        if (navn.compare(QLatin1String(t), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

bool navnetegn(QChar c)
{
    return c.isLetterOrNumber() || c == u'-' || c == u':' || c == u'_';
}

// The end of the tag that starts at `i` ('<'): past its '>', quoted values skipped.
qsizetype tagSlut(QStringView html, qsizetype i)
{
    // The quote character now open, or null outside quotes. A '>' inside "..." or '...' does not
    // end the tag, and an unclosed quote runs the tag to the end of the text.
    QChar citat;
    for (++i; i < html.size(); ++i) {
        const QChar c = html[i];
        if (!citat.isNull()) {
            if (c == citat)
                citat = QChar();
        } else if (c == u'"' || c == u'\'') {
            citat = c;
        } else if (c == u'>') {
            return i + 1;
        }
    }
    return html.size();
}

qsizetype efter(QStringView html, qsizetype fra, QLatin1String slut)
{
    const qsizetype i = html.indexOf(slut, fra, Qt::CaseInsensitive);
    // When the end marker is missing, the rest of the text is skipped and the scan stops.
    return i < 0 ? html.size() : i + slut.size();
}

} // namespace

int dybde(QStringView html)
{
    // Names of the elements now open, innermost last; dybest keeps the largest count seen.
    QList<QStringView> aabne;
    int dybest = 0;
    qsizetype i = 0;
    while ((i = html.indexOf(u'<', i)) >= 0) {
        if (html.sliced(i).startsWith(QLatin1String("<!--"))) {
            i = efter(html, i + 4, QLatin1String("-->"));
            continue;
        }
        const bool slut = i + 1 < html.size() && html[i + 1] == u'/';
        qsizetype n = i + (slut ? 2 : 1);
        const qsizetype navnStart = n;
        while (n < html.size() && navnetegn(html[n]))
            ++n;
        const QStringView navn = html.mid(navnStart, n - navnStart);
        const qsizetype naeste = tagSlut(html, i);
        // The emptiness test comes first, so html[navnStart] lies within the text. A name that
        // starts with a digit or a sign is not counted as an element either.
        if (navn.isEmpty() || !html[navnStart].isLetter()) {
            i = naeste; // "<!doctype", "<?xml", a lone "<"
            continue;
        }
        if (slut) {
            // An end tag closes its nearest open element and every one opened after it. An end tag
            // with no open match changes nothing. For "<div><b></div>" the stack goes from div, b
            // to empty.
            for (qsizetype k = aabne.size() - 1; k >= 0; --k) {
                if (aabne[k].compare(navn, Qt::CaseInsensitive) == 0) {
                    aabne.resize(k);
                    break;
                }
            }
        } else if (!tom(navn) && !(naeste >= 2 && html[naeste - 2] == u'/')) {
            // For "<li>a<li>b" the second li replaces the first, so the depth stays 1 rather than
            // 2.
            if (slutterSinEgen(navn) && !aabne.isEmpty()
                && aabne.last().compare(navn, Qt::CaseInsensitive) == 0)
                aabne.removeLast();
            aabne.append(navn);
            dybest = qMax(dybest, int(aabne.size()));
            if (navn.compare(QLatin1String("script"), Qt::CaseInsensitive) == 0
                || navn.compare(QLatin1String("style"), Qt::CaseInsensitive) == 0) {
                // The element counts for the depth, and then its text is skipped up to its end
                // tag. That end tag is never seen as a tag, so the element is popped here. The
                // name's length tells "script" (6) from "style" (5).
                i = efter(html, naeste,
                    navn.size() == 6 ? QLatin1String("</script") : QLatin1String("</style"));
                aabne.removeLast();
                continue;
            }
        }
        i = naeste;
    }
    return dybest;
}

Status kontroller(QStringView html)
{
    const QLocale dansk(QLocale::Danish);
    // The size is checked before the depth pass, so an oversized text is never scanned. Numbers
    // are written with Danish digit grouping.
    if (html.size() > maksTegn)
        return Status::failure(
            QStringLiteral("HTML-teksten er for stor: %1 tegn, højst %2 kan indlæses.")
                .arg(dansk.toString(html.size()), dansk.toString(maksTegn)));
    if (const int d = dybde(html); d > maksDybde)
        return Status::failure(
            QStringLiteral("HTML-teksten har elementer inden i hinanden i %1 niveauer, højst "
                           "%2 kan indlæses.")
                .arg(dansk.toString(d), dansk.toString(maksDybde)));
    return {};
}

} // namespace HtmlGraense
