// SPDX-License-Identifier: GPL-3.0-or-later
#include "aktivsoegning.h"

namespace Soegning {

Udfald findDialog(QStringView tekst, QStringView soeg, Markering sel, Valg valg, bool ned)
{
    const Match m = ned ? findNaeste(tekst, soeg, sel.slut(), valg)
                        : findForrige(tekst, soeg, sel.start, valg);
    return m.fundet() ? Udfald::vaelg(m) : Udfald {};
}

Match erstatNaeste(QStringView tekst, QStringView soeg, Markering sel, Valg valg)
{
    return findNaeste(tekst, soeg, sel.length > 0 ? sel.slut() : 0, valg);
}

Udfald bogmaerke(QStringView tekst, QStringView soeg, Markering sel, Valg valg, Retning retning)
{
    switch (retning) {
    case Retning::Ned: {
        const Match m = findNaeste(tekst, soeg, sel.slut(), valg);
        return m.fundet() ? Udfald::vaelg(m) : Udfald::caret(0);
    }
    case Retning::Forfra: {
        const Match m = findNaeste(tekst, soeg, 0, valg);
        return m.fundet() ? Udfald::vaelg(m) : Udfald::caret(int(tekst.size()));
    }
    case Retning::Op: {
        const Match m = findForrige(tekst, soeg, sel.start, valg);
        return m.fundet() ? Udfald::vaelg(m) : Udfald {};
    }
    }
    return {};
}

} // namespace Soegning
