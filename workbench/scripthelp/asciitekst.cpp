// SPDX-License-Identifier: GPL-3.0-or-later
#include "asciitekst.h"

namespace AsciiTekst {

bool erElementBogstav(QChar c)
{
    // ASCII letters are accepted first; the switch adds only the six Danish letters.
    if (erBogstav(c))
        return true;
    switch (c.unicode()) {
    case u'æ':
    case u'ø':
    case u'å':
    case u'Æ':
    case u'Ø':
    case u'Å':
        return true;
    default:
        return false;
    }
}

QString lower(QStringView text)
{
    // lille() maps one UTF-16 unit to one unit, so the output has the input's length. Non-ASCII
    // units, surrogates included, pass through unchanged.
    QString out(text.size(), Qt::Uninitialized);
    QChar* d = out.data();
    for (qsizetype i = 0; i < text.size(); ++i)
        d[i] = QChar(lille(text[i].unicode()));
    return out;
}

bool lige(QStringView a, QStringView b)
{
    // Folding never changes length, so different lengths can never be equal.
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (lille(a[i].unicode()) != lille(b[i].unicode()))
            return false;
    }
    return true;
}

} // namespace AsciiTekst
