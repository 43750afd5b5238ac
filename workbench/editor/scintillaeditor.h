// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dockind.h"
#include "documenteditor.h"

#include <Qsci/qsciscintilla.h>

class QsciLexer;

// Plain-text documents: QScintilla with line numbers and highlighting by kind. The text is
// held with '\n' line breaks; the file's own kind of line break is restored on saving.
class ScintillaEditor : public QsciScintilla, public DocumentEditor {
    Q_OBJECT
public:
    explicit ScintillaEditor(QWidget* parent = nullptr);

    void setHighlight(Highlight highlight) override;
    Highlight highlight() const { return m_highlight; }

    QWidget* widget() override { return this; }
    EditorNotifier* notifier() override { return &m_notifier; }
    bool isRich() const override { return false; }

    QString text() const override;
    void setPlainText(const QString& text) override;
    void loadText(const QString& text) override;
    void beginLoad(qint64 bytes, qint64 longestLine) override;
    void appendLoad(QByteArrayView piece) override;
    void endLoad() override;
    QString lineText(int line) const override;
    void setDocumentReadOnly(bool on) override { setReadOnly(on); }
    bool simplified() const override { return m_longLines; }
    int lineCount() const override;

    bool isModified() const override;
    void setModified(bool modified) override;

    int caretPosition() const override;
    void setCaretPosition(int position) override;
    int caretLine() const override;
    int caretColumn() const override;
    QRect caretRect() const override;
    void select(int start, int length) override;
    int selectionStart() const override;
    int selectionLength() const override;
    QString selectedText() const override;
    void replaceSelection(const QString& text) override;
    void beginUndoGroup() override { beginUndoAction(); }
    void endUndoGroup() override { endUndoAction(); }

    QFont currentFont() const override { return m_font; }
    void setDocumentFont(const QFont& font) override;
    void applyFont(const QFont& font) override { setDocumentFont(font.resolve(m_font)); }
    QColor textColor() const override { return m_color; }
    void setTextColor(const QColor& color) override;
    std::optional<QColor> chosenTextColor() const override
    {
        return m_colorChosen ? std::optional<QColor>(m_color) : std::nullopt;
    }
    bool wordWrap() const override;
    void setWordWrap(bool on) override;

    bool canUndo() const override { return isUndoAvailable(); }
    bool hasSelection() const override { return hasSelectedText(); }
    void undo() override { QsciScintilla::undo(); }
    void redo() override { QsciScintilla::redo(); }
    void cut() override { QsciScintilla::cut(); }
    void copy() override { QsciScintilla::copy(); }
    void paste() override { QsciScintilla::paste(); }
    void selectAll() override { QsciScintilla::selectAll(true); }
    void deleteSelection() override { removeSelectedText(); }

protected:
    bool event(QEvent* event) override;

private:
    void putText(const QString& text);
    void ensureCharacterIndex() const;
    long bytePosition(int charPosition) const;
    int charPosition(long bytePosition) const;
    void applyFont();
    void updateMarginWidth();
    // Margins, caret line, selection and (on a dark page) paper from the style's palette.
    void applyPageColours();

    EditorNotifier m_notifier;
    QFont m_font;
    QColor m_color = QColor(0x1E, 0x24, 0x2C);
    bool m_colorChosen = false; // m_color was chosen by the user and outlives a new lexer
    Highlight m_highlight = Highlight::None;
    QsciLexer* m_lexer = nullptr;
    bool m_forcedModified = false;
    bool m_longLines = false; // wrapping and styling are off for this text
    int m_marginDigits = 0;
    long m_modEvents = 0; // Scintilla's change notices, off while a file loads
    mutable bool m_characterIndex = false;
};
