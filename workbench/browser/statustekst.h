#pragma once

#include <QString>

// The browser's status line after an operation: a verb text and the count it returned,
// "Der blev kopieret 1 element." or "Der blev slettet 3 elementer.".
inline QString statusTekst(const QString& verb, int count)
{
    const QString countText = count == 1 ? QStringLiteral("1 element.")
                                         : QString::number(count) + QStringLiteral(" elementer.");
    return QStringLiteral("Der blev ") + verb + u' ' + countText;
}
