// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QChar>
#include <QString>
#include <QStringView>

// Script words are compared the way VBScript itself does it: only A-Z fold to a-z, so
// "Æble" and "æble" stay two different words.
namespace AsciiTekst {

inline bool erBogstav(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z');
}

inline char16_t lille(char16_t u)
{
    return (u >= u'A' && u <= u'Z') ? char16_t(u + 32) : u;
}

// The 58 letters a node text must start with to get an element key: A-Z, a-z and the
// Danish letters in both cases.
bool erElementBogstav(QChar c);

QString lower(QStringView text);
bool lige(QStringView a, QStringView b);

} // namespace AsciiTekst
