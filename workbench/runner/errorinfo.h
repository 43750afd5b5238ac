// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The Danish messages for the shell's result codes, shown in the box "Fejlinformation".
namespace ErrorInfo {

inline QString caption()
{
    return QStringLiteral("Fejlinformation");
}

// Above 32 the shell succeeded and nothing is shown.
inline bool isError(int code)
{
    return code <= 32;
}

// The message for a code of 32 or less.
QString text(int code);

} // namespace ErrorInfo

// The print window's input filters: IntegerKon keeps the digits "0" to "9", Floatkon the
// digits and the comma.
QString IntegerKon(const QString& s);
QString Floatkon(const QString& s);
