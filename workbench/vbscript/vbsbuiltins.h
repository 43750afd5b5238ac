#pragma once

#include <QStringView>

// The names the VBScript language itself defines: its functions, its vb... constants and
// the statements that look like calls. Not the objects of the host (WScript); those come
// from the type model.
namespace Vbs {

bool isLanguageName(QStringView name);

} // namespace Vbs
