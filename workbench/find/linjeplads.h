// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class DocumentEditor;
class QWidget;

// Moves a tool window that stays on top off the caret's line, so it does not hide the text
// it works on. Nothing happens without an editor or a caret.
void flytFraCaretLinje(QWidget& vindue, DocumentEditor* editor);
