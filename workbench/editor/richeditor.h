// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "documenteditor.h"

#include <QTextEdit>

// Rich-text documents: a QTextEdit whose document is read from and written to RTF.
class RichEditor : public QTextEdit, public DocumentEditor {
    Q_OBJECT
public:
    explicit RichEditor(QWidget* parent = nullptr);

    QWidget* widget() override { return this; }
    EditorNotifier* notifier() override { return &m_notifier; }
    // For a rich document, richEdit and richDocument give callers the QTextEdit and its document
    // directly, for formatting.
    bool isRich() const override { return true; }
    QTextEdit* richEdit() override { return this; }
    QTextDocument* richDocument() override { return document(); }

    QString text() const override;
    void setPlainText(const QString& text) override;
    // Unlike setPlainText, this is not an undoable edit: it resets the undo history and clears the
    // modified flag.
    void loadText(const QString& text) override;
    void beginLoad(qint64 bytes, qint64 longestLine) override;
    // Raw bytes are only collected here; they are decoded in endLoad, so they must come between
    // beginLoad and endLoad.
    void appendLoad(QByteArrayView piece) override { m_loading.append(piece); }
    void endLoad() override;
    QString lineText(int line) const override;
    int lineCount() const override;
    void setDocumentReadOnly(bool on) override { setReadOnly(on); }

    bool isModified() const override;
    void setModified(bool modified) override;

    // Positions are QTextDocument's, where each paragraph break counts as one character.
    int caretPosition() const override { return textCursor().position(); }
    void setCaretPosition(int position) override;
    int caretLine() const override;
    int caretColumn() const override;
    void select(int start, int length) override;
    int selectionStart() const override { return textCursor().selectionStart(); }
    int selectionLength() const override;
    QString selectedText() const override;
    void replaceSelection(const QString& text) override;
    // The edit block is the document's, whichever cursor opens and closes it.
    void beginUndoGroup() override { textCursor().beginEditBlock(); }
    // This must be paired with beginUndoGroup; an edit block left open keeps merging every later
    // change into one undo step.
    void endUndoGroup() override { textCursor().endEditBlock(); }

    QFont currentFont() const override { return QTextEdit::currentFont(); }
    void setDocumentFont(const QFont& font) override;
    void applyFont(const QFont& font) override;
    QColor textColor() const override { return QTextEdit::textColor(); }
    void setTextColor(const QColor& color) override { QTextEdit::setTextColor(color); }
    bool wordWrap() const override { return lineWrapMode() != QTextEdit::NoWrap; }
    void setWordWrap(bool on) override;

    // The undo availability is the document's, so it also covers edits made through cursors other
    // than the widget's.
    bool canUndo() const override { return document()->isUndoAvailable(); }
    bool hasSelection() const override { return textCursor().hasSelection(); }
    void undo() override { QTextEdit::undo(); }
    void redo() override { QTextEdit::redo(); }
    void cut() override { QTextEdit::cut(); }
    void copy() override { QTextEdit::copy(); }
    void paste() override { QTextEdit::paste(); }
    void selectAll() override { QTextEdit::selectAll(); }
    // Unlike cut, this removes the selected text without touching the clipboard.
    void deleteSelection() override { textCursor().removeSelectedText(); }

private:
    // Owned by the editor and returned by notifier(), so it lives exactly as long as the widget.
    EditorNotifier m_notifier;
    QByteArray m_loading; // a file's text while it comes in
};
