#pragma once

#include <QString>

// The recycle bin: the freedesktop Trash on Linux, the shell's recycle bin on Windows.
namespace Trash {

// Moves one file or folder to the trash, silently. False when it does not exist or the
// move fails.
bool moveToTrash(const QString& path);

// The trash folder ($XDG_DATA_HOME/Trash); empty on Windows.
QString trashFolder();

// Removes every entry of the trash's files/ and info/ folders. False when one stayed.
bool empty();

} // namespace Trash
