// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// On the first start the work folder does not exist yet: it is created and filled from
// the seed that ships beside the program (an installer does this on Windows).
namespace WorkFolder {

// Where the seed lies: in the program folder's workfolder/.
QString seedFolder(const QString& programDir);

// Creates and seeds the work folder when it does not exist or is empty; one that holds
// anything is left alone.
// Returns an empty text on success, else a Danish message.
QString ensure(const QString& workFolder, const QString& programDir);

// Copies a folder tree; existing files in the target are kept. False on the first failure.
bool copyTree(const QString& from, const QString& to);

} // namespace WorkFolder
