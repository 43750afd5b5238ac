// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The path rules the programs share. Paths use '/' inside the program; the user sees
// native separators where a path is shown.
namespace Paths {

// The last component: "/a/b/test.vbs" gives "test.vbs".
QString fileName(const QString& path);
// The folder part with its trailing separator: "/a/b/test.vbs" gives "/a/b/".
QString folderPart(const QString& path);
// The extension of the last component from its last dot, dot included, case kept;
// empty when there is none ("/a.b/c" has none).
QString extension(const QString& path);
// Joins a folder and a name with exactly one separator between them.
QString join(const QString& folder, const QString& name);
// Removes one trailing separator, but keeps a bare root.
QString withoutTrailingSeparator(const QString& path);
// A path as a message shows it: native separators, and every character that would break
// the line or turn the text around written as an escape ("\n", "\u202e"), so a name read
// from a file can never make a message say something else. Outside Windows a backslash is
// doubled, so an escape cannot be forged either.
QString shown(const QString& path);

} // namespace Paths
