// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCollator>
#include <QLocale>

// Collation for names shown to the user: the system's, or Danish when the system has no
// locale (the "C" locale's code-point order would put "B" before "a"; the programs are
// Danish).
inline QCollator navneCollator()
{
    const QLocale system = QLocale::system();
    return QCollator(system.language() == QLocale::C ? QLocale(QLocale::Danish) : system);
}
