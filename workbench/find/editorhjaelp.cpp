// SPDX-License-Identifier: GPL-3.0-or-later
#include "editorhjaelp.h"

#include "workbench/editor/documenteditor.h"

#include <QWidget>

namespace Editorhjaelp {

Soegning::Markering markering(const DocumentEditor& editor)
{
    const int length = editor.selectionLength();
    return { length > 0 ? editor.selectionStart() : editor.caretPosition(), length };
}

void vaelg(DocumentEditor& editor, int start, int length)
{
    editor.widget()->setFocus();
    editor.select(start, length);
}

bool udfoer(DocumentEditor& editor, const Soegning::Udfald& udfald)
{
    switch (udfald.slags) {
    case Soegning::Udfald::Slags::Vaelg:
        vaelg(editor, udfald.start, udfald.length);
        return true;
    case Soegning::Udfald::Slags::Caret:
        editor.setCaretPosition(udfald.start);
        return false;
    case Soegning::Udfald::Slags::Intet:
        break;
    }
    return false;
}

} // namespace Editorhjaelp
