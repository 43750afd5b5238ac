// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "vbssyntax.h"

// Checks on a parsed script beyond its syntax.
namespace Vbs {

// "dobbelt-definition": a name defined twice in one scope (the script, a procedure with its
// parameters, a class). Two variables, constants or parameters are an error the engine
// refuses; where a procedure or class is involved it is a warning. Property Get, Let and
// Set of one name are one property, not a second definition.
// "parentes-kald": a call statement without Call that puts more than one argument in
// parentheses, f(a, b), which the engine refuses; f (a) and x = f(a, b) are fine.
Diagnostics checkProgram(const Program& program);

} // namespace Vbs
