// SPDX-License-Identifier: GPL-3.0-or-later
#include "tokeniser.h"

#include "asciitekst.h"

// Collects runs of A-Z letters, lowered, into tokens, and flushes a run at each other character.
// An empty line or one starting with "'" gives no tokens; for "x = Obj.Name 'c" the result is x,
// obj, name.
QStringList tokeniserLinie(QStringView linje)
{
    QStringList tokens;
    if (linje.isEmpty() || linje.front() == u'\'')
        return tokens;
    QString ord;
    for (QChar c : linje) {
        if (AsciiTekst::erBogstav(c)) {
            ord.append(QChar(AsciiTekst::lille(c.unicode())));
            continue;
        }
        if (c == u'\'')
            return tokens;
        if (!ord.isEmpty()) {
            tokens.append(ord);
            ord.clear();
        }
    }
    if (!ord.isEmpty())
        tokens.append(ord);
    return tokens;
}
