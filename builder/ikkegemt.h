// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class Bygger;
class Prompter;

// When the system ends Tavlebygger (logout, `kill`), nobody can be asked whether to save:
// what is not saved is kept as copies in a folder of its own under `rod`, and the next
// start says where they are.
namespace IkkeGemt {

// Writes the copies, if there is anything unsaved; an error text when that failed.
QString gem(const Bygger& bygger, const QString& rod);
// Tells, once, where the copies of the last such quit are.
void meld(Prompter& prompter, const QString& rod);

} // namespace IkkeGemt
