// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <QString>

// The two attributes the programs show and change. A name that starts with "." is hidden;
// a file its owner may not write is read-only.
namespace Attributes {

bool isHidden(const QString& path);
// Looks at the entry itself, not at what a link points to.
bool isReadOnly(const QString& path);

// Sets both attributes. Hiding or showing renames the entry, so the path it has afterwards
// is returned; nothing when the change failed (a name already taken included), in which
// case the entry is as it was.
std::optional<QString> set(const QString& path, bool readOnly, bool hidden);

} // namespace Attributes
