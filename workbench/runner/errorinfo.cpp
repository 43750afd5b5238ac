// SPDX-License-Identifier: GPL-3.0-or-later
#include "errorinfo.h"

// Only the listed codes have their own message. Every other code, including unlisted ones such as
// 1 or 4, gets the generic message.
QString ErrorInfo::text(int code)
{
    switch (code) {
    case 0:
        return QStringLiteral("Operationssystemet er løbet tør for hukommelse eller resourcer.");
    case 2:
        return QStringLiteral("Den specificerede fil blev ikke fundet.");
    case 3:
        return QStringLiteral("Stien blev ikke fundet.");
    case 5:
        return QStringLiteral("Operationssystemet forbød adgang til filen.");
    case 8:
        return QStringLiteral("Der var ikke hukommelse nok til at fuldføre operationen.");
    case 11:
        return QStringLiteral(
            "Invalid exe fil (non-Microsoft Win32 .exe eller fejl i .exe image).");
    case 26:
        return QStringLiteral("Der opstod en \"sharing violation\".");
    case 27:
        return QStringLiteral("Filnavnsassociatonen er ukomplet eller invalid");
    case 28:
        return QStringLiteral(
            "\"DDE transaction\" kunne ikke udføres fordi \"the request timed out\".");
    case 29:
        return QStringLiteral("\"DDE transaction\" mislykkedes.");
    case 30:
        return QStringLiteral(
            "Den \"Dynamic Data Exchange (DDE) transaction\" kunne ikke fuldføres\n"
            "fordi andre \"DDE transactions\" skulle udføres.");
    case 31:
        return QStringLiteral("Der er ikke associeret noget program med givne filefternavn.");
    case 32:
        return QStringLiteral("Det specificerede \"dynamic-link library (DLL)\" blev ikke fundet.");
    default:
        return QStringLiteral("Meningsløs operation eller ukendt fejl.");
    }
}

namespace {

// Characters are filtered one by one and their order is kept, but the shape of the number is never
// checked. For example, "-3.5" becomes "35" with or without the comma allowed, and "1,,2" survives
// Floatkon whole.
QString keep(const QString& s, bool comma)
{
    QString out;
    for (const QChar c : s) {
        // Only ASCII '0' to '9' pass, so other Unicode digits are dropped.
        if ((c >= u'0' && c <= u'9') || (comma && c == u','))
            out += c;
    }
    return out;
}

} // namespace

QString IntegerKon(const QString& s)
{
    return keep(s, false);
}

QString Floatkon(const QString& s)
{
    return keep(s, true);
}
