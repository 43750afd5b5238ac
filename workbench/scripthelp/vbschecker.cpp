// SPDX-License-Identifier: GPL-3.0-or-later
#include "vbschecker.h"

#include "asciitekst.h"
#include "medlemstabel.h"
#include "tokeniser.h"

VbsChecker::VbsChecker(const StrukturOpslag* opslag)
    : m_opslag(opslag)
{ }

// m_SL keeps every pair in order, duplicates included. The two hashes are keyed on the lowercased
// name: m_foerste keeps the first type and m_sidste the latest. For example, after f as A and
// later F as B, findObjektType("f") gives A and sidsteObjektType("f") gives B.
void VbsChecker::tilfoejPar(const QString& navn, const QString& type)
{
    m_SL.append(navn);
    m_SL.append(type);
    const QString noegle = AsciiTekst::lower(navn);
    if (!m_foerste.contains(noegle))
        m_foerste.insert(noegle, type);
    m_sidste.insert(noegle, type);
}

void VbsChecker::registrerObjekt(const QString& navn, const QString& type, int linjeIndeks)
{
    tilfoejPar(navn, type);
    valider(navn, type, linjeIndeks);
}

void VbsChecker::valider(const QString& navn, const QString& type, int linjeIndeks)
{
    // Only types the lookup knows reach the object list; any other type is reported but still
    // stays in the registry.
    if (erKendtObjekt(type))
        m_objdis.append({ navn, type });
    else
        rapporter(linjeIndeks, QStringLiteral(". Ukendt objekt: ") + type);
}

void VbsChecker::rapporter(int linjeIndeks, const QString& tekst)
{
    m_infoBox.append(QString::number(linjeIndeks + 1) + tekst);
}

QString VbsChecker::findObjektType(QStringView navn) const
{
    return m_foerste.value(AsciiTekst::lower(navn));
}

QString VbsChecker::sidsteObjektType(QStringView navn) const
{
    return m_sidste.value(AsciiTekst::lower(navn));
}

bool VbsChecker::erKendtObjekt(QStringView tekst) const
{
    return m_opslag && m_opslag->erKendtObjekt(tekst);
}

std::optional<Blokafslutning> VbsChecker::analyserLinie(
    const QString& linje, int linjeIndeks, bool kanFuldfoeres)
{
    // The tokens are compared below against lowercase words such as "set" and "createobject".
    const QStringList tokens = tokeniserLinie(linje);
    std::optional<Blokafslutning> blok;
    if (kanFuldfoeres) {
        blok = findBlokafslutning(tokens);
        // A block line yields only its completion; a For Each line still goes on to register its
        // loop variable.
        if (blok && !erForEachLinie(tokens))
            return blok;
    }
    // Fewer than three tokens cannot hold a name and a source, so nothing is registered.
    if (tokens.size() < 3)
        return blok;
    if (tokens[0] == u"set")
        analyserSet(tokens, linjeIndeks);
    else if (erForEachLinie(tokens))
        analyserForEach(tokens, linjeIndeks);
    return blok;
}

void VbsChecker::analyserSet(const QStringList& tokens, int linjeIndeks)
{
    // Set x = Nothing releases a variable; it is neither registered nor reported.
    if (tokens.back() == u"nothing")
        return;
    const qsizetype create = tokens.indexOf(QStringLiteral("createobject"));
    // createobject at index 2 or later, as in set, x, createobject, T, registers x with the last
    // token as its type.
    if (create >= 2) {
        registrerObjekt(tokens[1], tokens.back(), linjeIndeks);
        return;
    }
    // The member form needs a fourth token: tokens[2] is the object variable and tokens[3] its
    // member.
    if (tokens.size() <= 3)
        return;
    // Set svc = GetObject("winmgmts:...") gives a WMI connection.
    if (tokens[2] == u"getobject") {
        if (const QString type = monikerType(tokens[3]); !type.isEmpty()) {
            registrerObjekt(tokens[1], type, linjeIndeks);
            return;
        }
    }
    // The member is looked up on the first type registered for the object variable. There are
    // three outcomes: a type to register, a known type without that member (its own report), or an
    // unknown variable (the generic report).
    const MedlemsOpslag svar = slaaMedlemOp(findObjektType(tokens[2]), tokens[3]);
    if (!svar.resultat.isEmpty())
        registrerObjekt(tokens[1], svar.resultat, linjeIndeks);
    else if (svar.kendtType)
        rapporter(linjeIndeks, svar.rapport);
    else
        rapporter(linjeIndeks, QStringLiteral(". Set..."));
}

void VbsChecker::analyserForEach(const QStringList& tokens, int linjeIndeks)
{
    // The tries go in order: the collection variable's registered type, then a member of it, then
    // the last token taken as a type name. The first one that yields an element type is used.
    const QString samling = findObjektType(tokens[4]);
    QString element = elementTypeAf(samling);
    // "For Each p In obj.Properties_": the collection a member of a known object gives.
    if (element.isEmpty() && tokens.size() > 5)
        element = elementTypeAf(slaaMedlemOp(samling, tokens[5]).resultat);
    if (element.isEmpty())
        element = elementTypeAf(tokens.back());
    if (element.isEmpty())
        rapporter(linjeIndeks, QStringLiteral(". For each..."));
    else
        registrerObjekt(tokens[2], element, linjeIndeks);
}

void VbsChecker::InsertObjects(const QStringList& linjer, const QStringList& defaults)
{
    // The registry and object list are restarted, but infoBox is not cleared here; readScript does
    // that.
    m_SL.clear();
    m_foerste.clear();
    m_sidste.clear();
    m_objdis.clear();
    // An odd last line of the defaults names no type; it is left out rather than read
    // with an empty type.
    for (qsizetype i = 0; i + 1 < defaults.size(); i += 2) {
        tilfoejPar(defaults[i], defaults[i + 1]);
        valider(defaults[i], defaults[i + 1], -1);
    }
    for (int i = 0; i < linjer.size(); ++i)
        analyserLinie(linjer[i], i, false);
}

std::optional<Blokafslutning> VbsChecker::readScript(
    const QStringList& linjer, const QStringList& defaults, int sidsteLinje)
{
    m_infoBox.clear();
    m_objdis.clear();
    // An empty line list makes InsertObjects only seed the defaults; the script's lines are then
    // analysed below.
    InsertObjects({}, defaults);
    std::optional<Blokafslutning> blok;
    for (int i = 0; i < linjer.size(); ++i) {
        // Only the line equal to sidsteLinje may yield a completion, so at most one is returned,
        // and none when it is -1.
        if (auto b = analyserLinie(linjer[i], i, i == sidsteLinje))
            blok = b;
    }
    return blok;
}

std::optional<QString> infoBoxForklaring(const QString& rapport, const QStringList& linjer)
{
    // The report's leading digits are read as its line number. For example, "5. Ukendt objekt: X"
    // gives 5, and then linjer[4].
    qsizetype cifre = 0;
    while (cifre < rapport.size() && rapport[cifre] >= u'0' && rapport[cifre] <= u'9')
        ++cifre;
    bool ok = false;
    const int nr = rapport.left(cifre).toInt(&ok);
    if (!ok || nr <= 0)
        return std::nullopt;
    const QString tekst = nr <= linjer.size() ? linjer[nr - 1] : QString();
    return QStringLiteral("Der kan være tale om et parameter,\neller en parameter afhængig "
                          "definition.\n\nLinie %1:\n%2")
        .arg(QString::number(nr), tekst);
}
