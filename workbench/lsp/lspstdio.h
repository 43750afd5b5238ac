// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "lspknowledge.h"

#include <memory>

// "ravnpen --lsp": the language server on standard input and output. Only protocol messages
// go to standard output; anything else to standard error. Needs a QCoreApplication; returns
// the exit status the protocol asks for (0 after shutdown and exit, 1 otherwise).
namespace Lsp {

int serveStdio(std::shared_ptr<const Knowledge> knowledge);

} // namespace Lsp
