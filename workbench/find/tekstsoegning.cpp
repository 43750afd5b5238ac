// SPDX-License-Identifier: GPL-3.0-or-later
#include "tekstsoegning.h"

namespace Soegning {

namespace {

bool heltOrd(QStringView tekst, int start, int length)
{
    if (start > 0 && erOrdtegn(tekst[start - 1]))
        return false;
    const int slut = start + length;
    return slut >= tekst.size() || !erOrdtegn(tekst[slut]);
}

Qt::CaseSensitivity kasus(Valg valg)
{
    return valg.storeSmaa ? Qt::CaseSensitive : Qt::CaseInsensitive;
}

} // namespace

bool erOrdtegn(QChar c)
{
    return c.isLetterOrNumber() || c == u'_';
}

Match findNaeste(QStringView tekst, QStringView soeg, int fra, Valg valg, int til)
{
    if (soeg.isEmpty())
        return {};
    const int slut = til < 0 ? int(tekst.size()) : qMin(til, int(tekst.size()));
    // Only the text before the limit is searched: a search of a short stretch of a long text
    // must not run on to the text's end.
    const QStringView foran = tekst.first(qMax(0, slut));
    int pos = qMax(0, fra);
    while (pos + soeg.size() <= slut) {
        const qsizetype i = foran.indexOf(soeg, pos, kasus(valg));
        if (i < 0)
            return {};
        if (!valg.heleOrd || heltOrd(tekst, int(i), int(soeg.size())))
            return { int(i), int(soeg.size()) };
        pos = int(i) + 1;
    }
    return {};
}

Match findForrige(QStringView tekst, QStringView soeg, int foer, Valg valg)
{
    // Forward searches up to the limit, each from one character after the last match: the
    // last one found is the match nearest before the limit.
    Match sidste;
    int fra = 0;
    for (;;) {
        const Match m = findNaeste(tekst, soeg, fra, valg, foer);
        if (!m.fundet())
            return sidste;
        sidste = m;
        fra = m.start + 1;
    }
}

QList<int> findAlle(QStringView tekst, QStringView soeg, Valg valg)
{
    QList<int> ud;
    int fra = 0;
    for (;;) {
        const Match m = findNaeste(tekst, soeg, fra, valg);
        if (!m.fundet())
            return ud;
        ud.append(m.start);
        fra = m.start + m.length;
    }
}

QList<TextEdit> erstatAlle(QStringView tekst, QStringView soeg, const QString& med, Valg valg)
{
    QList<TextEdit> edits;
    for (int pos : findAlle(tekst, soeg, valg))
        edits.append({ pos, int(soeg.size()), med });
    return edits;
}

QString anvend(QStringView tekst, const QList<TextEdit>& edits)
{
    QString ud;
    int fra = 0;
    for (const TextEdit& e : edits) {
        ud += tekst.mid(fra, e.start - fra);
        ud += e.text;
        fra = e.start + e.length;
    }
    ud += tekst.mid(fra);
    return ud;
}

namespace {

QString klip(QStringView tekst, int start, int slut, int pos, int maks)
{
    if (slut - start <= maks)
        return tekst.mid(start, slut - start).toString();
    const int fra = qMax(start, pos - maks / 4);
    const int til = int(qMin<qsizetype>(slut, fra + maks));
    return (fra > start ? QStringLiteral("…") : QString()) + tekst.mid(fra, til - fra).toString()
        + (til < slut ? QStringLiteral("…") : QString());
}

int linjeslut(QStringView tekst, int pos)
{
    const qsizetype slut = tekst.indexOf(u'\n', pos);
    return int(slut < 0 ? tekst.size() : slut);
}

} // namespace

QString linjeVed(QStringView tekst, int pos, int maks)
{
    pos = qBound(0, pos, int(tekst.size()));
    const int start = pos > 0 ? int(tekst.lastIndexOf(u'\n', pos - 1)) + 1 : 0;
    return klip(tekst, start, linjeslut(tekst, pos), pos, maks);
}

QString Linjer::ved(int pos, int maks)
{
    pos = qBound(0, pos, int(m_tekst.size()));
    if (m_slut < 0 || pos < m_start) {
        m_start = pos > 0 ? int(m_tekst.lastIndexOf(u'\n', pos - 1)) + 1 : 0;
        m_slut = linjeslut(m_tekst, pos);
    } else if (pos > m_slut) {
        // Only the stretch after the current line is looked at for the new line's start.
        const qsizetype nl = m_tekst.lastIndexOf(u'\n', pos - 1);
        m_start = int(nl) + 1;
        m_slut = linjeslut(m_tekst, pos);
    }
    return klip(m_tekst, m_start, m_slut, pos, maks);
}

} // namespace Soegning
