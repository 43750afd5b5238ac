// SPDX-License-Identifier: GPL-3.0-or-later
#include "skrivehjaelp.h"

#include "asciitekst.h"

namespace {

// True when the text before the caret leaves it inside a string or a comment.
bool iStrengEllerKommentar(QStringView foer)
{
    bool streng = false;
    for (QChar c : foer) {
        if (c == u'"')
            streng = !streng;
        else if (c == u'\'' && !streng)
            return true;
    }
    return streng;
}

} // namespace

Skrivehjaelp::Skrivehjaelp(VbsChecker* checker, const StrukturOpslag* opslag)
    : m_checker(checker)
    , m_opslag(opslag)
{ }

void Skrivehjaelp::ordKorrektion(Skrivehandling& h, bool medFokus) const
{
    const int node = m_ordS.isEmpty() || !m_opslag ? -1 : m_opslag->foersteNode(m_ordS);
    if (node < 0)
        return;
    const QString tekst = m_opslag->struktur()->tekst(node);
    if (AnvendAutoWord && tekst != m_ordS)
        h.erstatning = Skrivehandling::Erstatning { m_startpos, selL(), tekst };
    if (medFokus)
        h.fokusNode = node;
}

Skrivehandling Skrivehjaelp::tastNed(Tast tast)
{
    Skrivehandling h;
    if (tast == Tast::Enter && AnvendAutoWord)
        ordKorrektion(h, false);
    if (tast != Tast::Andet)
        m_ordS.clear();
    return h;
}

Skrivehandling Skrivehjaelp::tastTryk(QChar tegn, const SkriveDokument& dok)
{
    if (tegn == u'\r' || tegn == u'\n')
        return enter(dok);
    if (tegn == u'.')
        return prik(dok);
    Skrivehandling h;
    if (AsciiTekst::erBogstav(tegn)) {
        if (m_ordS.isEmpty())
            m_startpos = dok.caretPosition();
        m_ordS.append(tegn);
        return h;
    }
    // Backspace was handled at key down: a word being shortened is not corrected.
    if (!m_ordS.isEmpty() && tegn != u'\b')
        ordKorrektion(h, false);
    m_ordS.clear();
    return h;
}

Skrivehandling Skrivehjaelp::enter(const SkriveDokument& dok)
{
    m_ordS.clear();
    Skrivehandling h;
    const int linje = m_caret.posY - 1;
    if (linje < 0 || !m_checker)
        return h;
    const qsizetype rapporterFoer = m_checker->infoBox().size();
    h.blok = m_checker->analyserLinie(dok.linje(linje), linje, linje == m_caret.LinieAntal - 2);
    // A line may report without registering anything (". Set...", "Ukendt objekt"); the
    // window must still show the report at once.
    h.infoTilfoejet = m_checker->infoBox().size() != rapporterFoer;
    return h;
}

Skrivehandling Skrivehjaelp::prik(const SkriveDokument& dok)
{
    Skrivehandling h;
    const QString foer = dok.linjeFoerCaret();
    if (m_ordS.isEmpty()) {
        qsizetype start = foer.size();
        while (start > 0 && AsciiTekst::erBogstav(foer[start - 1]))
            --start;
        m_ordS = foer.mid(start);
        m_startpos = dok.caretPosition() - int(m_ordS.size());
    }
    if (!m_ordS.isEmpty())
        ordKorrektion(h, AnvendStrukturFocus);
    // A dot after no word (a decimal number, "..") or inside a string or a comment
    // ("Scripting.FileSystemObject") is no use of an object: nothing to look up or report.
    if (!m_ordS.isEmpty() && m_checker && !iStrengEllerKommentar(foer)) {
        const QString type = m_checker->sidsteObjektType(m_ordS);
        if (!type.isEmpty()) {
            if (AnvendPU)
                h.popupType = type;
        } else {
            m_checker->tilfoejInfo(
                QString::number(m_caret.posY + 1) + QStringLiteral(". Ukendt objekt: ") + m_ordS);
            h.infoTilfoejet = true;
        }
    }
    m_ordS.clear();
    return h;
}

Skrivehjaelp::Tast Skrivehjaelp::tastArt(int key)
{
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return Tast::Enter;
    case Qt::Key_Backspace:
        return Tast::Tilbage;
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_End:
    case Qt::Key_Home:
    case Qt::Key_Left:
    case Qt::Key_Up:
    case Qt::Key_Right:
    case Qt::Key_Down:
        return Tast::Navigation;
    default:
        return Tast::Andet;
    }
}
