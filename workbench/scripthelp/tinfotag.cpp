// SPDX-License-Identifier: GPL-3.0-or-later
#include "tinfotag.h"

#include "asciitekst.h"

namespace {

// Finds the word around a column by scanning left and right while the characters belong to a word
// class; ordTegn and cssTegn are the two classes and ordVed is the shared scan that every public
// function uses.
bool ordTegn(QChar c)
{
    return AsciiTekst::erBogstav(c) || (c >= u'0' && c <= u'9') || c == u'_';
}

bool cssTegn(QChar c)
{
    return AsciiTekst::erBogstav(c) || c == u'-' || c == u'@';
}

template <typename Tegn>
QString ordVed(const QString& markering, const QString& linje, int kolonne, Tegn erTegn)
{
    if (!markering.isEmpty())
        return markering;
    // The column is clamped to the line, so -3 scans from the start and 99 on a 10-character line
    // from the end. In "ab cd" both column 1 and column 2 give "ab", since the scan looks left of
    // the column as well as from it.
    const qsizetype c = qBound(qsizetype(0), qsizetype(kolonne), linje.size());
    qsizetype start = c;
    while (start > 0 && erTegn(linje[start - 1]))
        --start;
    qsizetype slut = c;
    while (slut < linje.size() && erTegn(linje[slut]))
        ++slut;
    return linje.mid(start, slut - start);
}

} // namespace

namespace Tinfotag {

QString FindOrd(const QString& markering, const QString& linje, int kolonne)
{
    return ordVed(markering, linje, kolonne, ordTegn);
}

QString FindOrdCSS(const QString& markering, const QString& linje, int kolonne)
{
    return ordVed(markering, linje, kolonne, cssTegn);
}

QString FindOrdJs(const QString& markering, const QString& linje, int kolonne)
{
    return ordVed(markering, linje, kolonne, ordTegn);
}

} // namespace Tinfotag
