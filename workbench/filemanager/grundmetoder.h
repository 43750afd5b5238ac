// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The small rules of the file manager: size texts, name pieces, unique names, extension
// tests and the pictures of the file list. Paths use '/' inside the program.
namespace Grundmetoder {

// "1,50 KB (1.536 bytes)" in the user's locale: the unit follows the number of digits.
QString sizeTekst(qint64 bytes);
// The summary's size text: like sizeTekst but without a TB level and without the bytes part.
QString opsummeringStoerrelse(qint64 bytes);
// The last component; a bare root ("/") gives itself, a path ending in a separator nothing.
QString getLastDirectory(const QString& path);
// A folder's name for the confirmation lists: a bare root whole, else the last component.
QString mappeNavn(const QString& path);
// The folder part without its trailing separator ("/a/b.txt" gives "/a"; "/b" gives "/").
QString folderOf(const QString& path);

// The first name not taken: path, then path + suffix + " (1)", " (2)" …
QString unikMappenavn(const QString& path, const QString& suffix = {});
// The same for a file, the counter going before the extension: "brev Kopi (1).txt".
QString unikFilnavn(const QString& path, const QString& suffix = {});

// True for a single name that stays inside the folder it is joined to: not empty, no
// separator, not "." or "..".
bool isPlainName(const QString& name);
// folder + "/" + name when name is plain; empty otherwise, so a name from data or from the
// user can never reach outside folder.
QString childPath(const QString& folder, const QString& name);
// True when path is folder itself or lies somewhere below it.
bool isSameOrInside(const QString& path, const QString& folder);

// The extension of a path with its dot in lower case; a name like ".profile" has none.
QString extensionOf(const QString& path);
bool erDetEnTekstfil(const QString& extS);
bool erDetEnBilledfil(const QString& extS);
// The picture index of a file in the file list (folders have 1).
int billedIndeks(const QString& path);

} // namespace Grundmetoder
