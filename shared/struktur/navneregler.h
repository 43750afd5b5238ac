// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "shared/result.h"

#include <QString>

// Names taken from the user or from data that become file names: a node's text file or a
// structure's registration file. They must stay in their folder and be writable there.
namespace Navneregler {

// A refusal in Danish when the name holds a path separator, "..", a character a file
// name cannot hold, or a character Windows-1252 cannot write into the data file.
// `hvad` names the thing in the message ("Filnavnet", "Strukturnavnet").
Status checkFileName(const QString& name, const QString& hvad);
// The same rules without the one for the data file's encoding: for names that only ever
// become file names, such as an element's description file.
Status checkName(const QString& name, const QString& hvad);

} // namespace Navneregler
