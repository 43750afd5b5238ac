// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The browser's status line after an operation: a verb text and the count it returned,
// "Der blev kopieret 1 element." or "Der blev slettet 3 elementer.". A failure (a negative
// count) gets its own line; its message box has already said what happened.
inline QString statusTekst(const QString& verb, int count)
{
    if (count < 0)
        return QStringLiteral("Ikke alle elementer blev ") + verb + u'.';
    const QString countText = count == 1 ? QStringLiteral("1 element.")
                                         : QString::number(count) + QStringLiteral(" elementer.");
    return QStringLiteral("Der blev ") + verb + u' ' + countText;
}
