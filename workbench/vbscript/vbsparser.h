// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "vbssyntax.h"

#include <QStringView>

// Reading VBScript 5.8 into a syntax tree.
namespace Vbs {

// Parses a whole script. Never fails: what the script engine would refuse to compile gives
// a "syntaks" diagnostic that says what was expected there, and parsing goes on after it
// (at the next statement, or at the block end the broken construct was waiting for), so
// one mistake gives one report. Where the engine's verdict is uncertain the parser accepts
// the text. start is where the text begins in its file (see tokenize()).
// The parser recurses once per nested block and bracket; nesting deeper than a limit is
// reported, not followed, so any input parses in bounded stack.
Program parse(QStringView text, Position start = {});

} // namespace Vbs
