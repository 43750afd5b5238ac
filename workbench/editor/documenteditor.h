// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dockind.h"

#include <optional>
#include <QByteArray>
#include <QColor>
#include <QFont>
#include <QObject>
#include <QRect>
#include <QString>

class QTextDocument;
class QTextEdit;
class QWidget;

// What happens in an editor. Its Document passes the text's changes on (the document's own
// signals outlive the editor); the window follows the caret.
class EditorNotifier : public QObject {
    Q_OBJECT
signals:
    void caretMoved();
    void modificationChanged(bool modified);
    void textChanged();
};

// The one small interface to either editor, so the document's text buffer, find,
// bookmarks, the checker and printing are written once. Positions are characters
// (UTF-16 units, as in QString), a line break counting as one; lines and columns from 0.
class DocumentEditor {
public:
    virtual ~DocumentEditor() = default;

    virtual QWidget* widget() = 0;
    virtual EditorNotifier* notifier() = 0;
    virtual bool isRich() const = 0;
    // The rich editor and its document, for formatting, RTF files and printing; null for a
    // plain editor.
    virtual QTextEdit* richEdit() { return nullptr; }
    virtual QTextDocument* richDocument() { return nullptr; }
    // The plain editor's highlighting by the file's kind; a rich editor has none.
    virtual void setHighlight(Highlight highlight) { (void)highlight; }

    virtual QString text() const = 0; // plain text, line breaks as '\n'
    // Replaces the text as an edit that can be undone.
    virtual void setPlainText(const QString& text) = 0;
    // Puts a file's text in: nothing to undo, not modified.
    virtual void loadText(const QString& text) = 0;
    // The same for a file's text given piece by piece (UTF-8, '\n' line breaks), so the
    // whole is never held twice. `longestLine` (characters at most) tells whether lines are
    // too long to wrap and colour.
    virtual void beginLoad(qint64 bytes, qint64 longestLine) = 0;
    virtual void appendLoad(QByteArrayView piece) = 0;
    virtual void endLoad() = 0;
    virtual QString lineText(int line) const = 0;
    virtual int lineCount() const = 0;

    // A document that could not be shown whole is only viewed.
    virtual void setDocumentReadOnly(bool on) = 0;
    // True when the loaded text has lines too long to wrap and colour, so both are off.
    virtual bool simplified() const { return false; }

    virtual bool isModified() const = 0;
    virtual void setModified(bool modified) = 0;

    virtual int caretPosition() const = 0;
    virtual void setCaretPosition(int position) = 0;
    virtual int caretLine() const = 0;
    virtual int caretColumn() const = 0;
    virtual void select(int start, int length) = 0;
    virtual int selectionStart() const = 0;
    virtual int selectionLength() const = 0;
    virtual QString selectedText() const = 0;
    virtual void replaceSelection(const QString& text) = 0;
    // Edits between the two calls are undone as one step. Calls do not nest.
    virtual void beginUndoGroup() = 0;
    virtual void endUndoGroup() = 0;
    // The caret's line box in the editor widget's coordinates; an empty rectangle when the
    // editor cannot tell.
    virtual QRect caretRect() const { return {}; }

    // For a rich document the font of the selection; else the document's font.
    virtual QFont currentFont() const = 0;
    virtual void setDocumentFont(const QFont& font) = 0;
    // Font and colour as the font tools change them: for a plain document the whole text,
    // for a rich one the selection (or what is typed next at the caret). Only the properties
    // set on the font change (QFont::resolveMask): a family alone keeps a rich selection's
    // sizes, bold and italic.
    virtual void applyFont(const QFont& font) = 0;
    virtual QColor textColor() const = 0;
    virtual void setTextColor(const QColor& color) = 0;
    // The colour the user chose for the whole text of a plain document, if any; a rich
    // document's colours belong to its text.
    virtual std::optional<QColor> chosenTextColor() const { return std::nullopt; }
    virtual bool wordWrap() const = 0;
    virtual void setWordWrap(bool on) = 0;

    virtual bool canUndo() const = 0;
    virtual bool hasSelection() const = 0;
    virtual void undo() = 0;
    virtual void redo() = 0;
    virtual void cut() = 0;
    virtual void copy() = 0;
    virtual void paste() = 0;
    virtual void selectAll() = 0;
    virtual void deleteSelection() = 0;
};
