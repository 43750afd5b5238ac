// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

// The recycle bin: the freedesktop Trash on Linux, the shell's recycle bin on Windows.
namespace Trash {

// Moves one file or folder to the trash, silently. False when it does not exist or the
// move fails.
bool moveToTrash(const QString& path);

// The home trash folder ($XDG_DATA_HOME/Trash); empty on Windows.
QString trashFolder();

// The user's trash folders on the volumes with these roots, where they exist and the user
// may write them: the shared $root/.Trash/$uid and the user's own $root/.Trash-$uid. A
// .Trash that is a symbolic link is passed over, since emptying through it could remove
// files elsewhere.
QStringList volumeTrashFolders(const QStringList& volumeRoots);

// Removes every entry of a trash folder's files/ and info/ folders. False when one stayed.
bool emptyFolder(const QString& trash);

// The roots of the mounted volumes that can be written.
QStringList writableVolumeRoots();

// Empties the home trash and the user's trash on each of these volumes (files deleted on
// another volume go to that volume's trash). False when an entry stayed in any of them.
bool empty(const QStringList& volumeRoots);
// The same for every mounted volume that can be written.
bool empty();

} // namespace Trash
