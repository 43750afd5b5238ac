// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringView>

// The names the VBScript language itself defines: its functions, its vb... constants and
// the statements that look like calls. Not the objects of the host (WScript); those come
// from the type model.
namespace Vbs {

bool isLanguageName(QStringView name);

// A name as VBScript compares names: lower case. The analysis folds every name it looks up,
// so names of plain ASCII letters (nearly all) skip Unicode's case tables.
QString foldName(QStringView name);

} // namespace Vbs
