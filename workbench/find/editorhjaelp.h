// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "aktivsoegning.h"

class DocumentEditor;

// Carrying a search's outcome out on an editor.
namespace Editorhjaelp {

Soegning::Markering markering(const DocumentEditor& editor);
// Selects the range and gives the editor the focus.
void vaelg(DocumentEditor& editor, int start, int length);
// Selects (with focus), moves the caret (without), or does nothing. True for a selection.
bool udfoer(DocumentEditor& editor, const Soegning::Udfald& udfald);

} // namespace Editorhjaelp
