#include "editorhjaelp.h"

#include "workbench/editor/documenteditor.h"

#include <Qsci/qsciscintilla.h>
#include <QTextCursor>
#include <QTextEdit>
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

void erstat(DocumentEditor& editor, const QList<TextEdit>& edits)
{
    if (edits.isEmpty())
        return;
    // From the end backwards, so the earlier positions still hold.
    if (auto* rig = qobject_cast<QTextEdit*>(editor.widget())) {
        QTextCursor c(rig->document());
        c.beginEditBlock();
        for (auto e = edits.crbegin(); e != edits.crend(); ++e) {
            c.setPosition(e->start);
            c.setPosition(e->start + e->length, QTextCursor::KeepAnchor);
            c.insertText(e->text);
        }
        c.endEditBlock();
        return;
    }
    auto* sci = qobject_cast<QsciScintilla*>(editor.widget());
    if (sci)
        sci->beginUndoAction();
    for (auto e = edits.crbegin(); e != edits.crend(); ++e) {
        editor.select(e->start, e->length);
        editor.replaceSelection(e->text);
    }
    if (sci)
        sci->endUndoAction();
}

} // namespace Editorhjaelp
