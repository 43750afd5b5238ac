// SPDX-License-Identifier: GPL-3.0-or-later
#include "richeditor.h"

#include <QTextBlock>

RichEditor::RichEditor(QWidget* parent)
    : QTextEdit(parent)
{
    setAcceptRichText(true);
    setFrameShape(QFrame::NoFrame);
    setWordWrap(true);
    // The signals go through the notifier, so callers listen to the same object for either editor
    // type.
    connect(this, &QTextEdit::cursorPositionChanged, &m_notifier, &EditorNotifier::caretMoved);
    connect(document(), &QTextDocument::modificationChanged, &m_notifier,
        &EditorNotifier::modificationChanged);
    connect(this, &QTextEdit::textChanged, &m_notifier, &EditorNotifier::textChanged);
}

QString RichEditor::text() const
{
    return toPlainText();
}

// Replaces the text through a cursor so the change is one edit the user can undo.
// QTextEdit::setPlainText would clear the undo history instead.
void RichEditor::setPlainText(const QString& text)
{
    QTextCursor c(document());
    c.select(QTextCursor::Document);
    c.insertText(text);
}

// A loaded file starts with an empty undo history and no unsaved changes.
void RichEditor::loadText(const QString& text)
{
    QTextEdit::setPlainText(text);
    document()->setModified(false);
}

void RichEditor::beginLoad(qint64 bytes, qint64 longestLine)
{
    (void)longestLine;
    m_loading.clear();
    m_loading.reserve(bytes);
}

void RichEditor::endLoad()
{
    // The pieces are decoded only once they are all in, so a multi-byte UTF-8 character split
    // between two pieces is joined before decoding.
    loadText(QString::fromUtf8(m_loading));
    m_loading = QByteArray();
}

QString RichEditor::lineText(int line) const
{
    return document()->findBlockByNumber(line).text();
}

int RichEditor::lineCount() const
{
    return document()->blockCount();
}

bool RichEditor::isModified() const
{
    return document()->isModified();
}

void RichEditor::setModified(bool modified)
{
    document()->setModified(modified);
}

void RichEditor::setCaretPosition(int position)
{
    QTextCursor c = textCursor();
    // characterCount() counts the final paragraph break, so the last position is count − 1. For
    // "ab", the count is 3 and a position of 10 becomes 2.
    c.setPosition(qBound(0, position, document()->characterCount() - 1));
    setTextCursor(c);
}

int RichEditor::caretLine() const
{
    return textCursor().blockNumber();
}

int RichEditor::caretColumn() const
{
    return textCursor().positionInBlock();
}

void RichEditor::select(int start, int length)
{
    const int last = document()->characterCount() - 1;
    QTextCursor c = textCursor();
    c.setPosition(qBound(0, start, last));
    c.setPosition(qBound(0, start + length, last), QTextCursor::KeepAnchor);
    setTextCursor(c);
}

int RichEditor::selectionLength() const
{
    const QTextCursor c = textCursor();
    return c.selectionEnd() - c.selectionStart();
}

QString RichEditor::selectedText() const
{
    QString s = textCursor().selectedText();
    // QTextCursor marks breaks with U+2029 and U+2028. Turning them into '\n' matches text() and
    // the other editor.
    s.replace(QChar::ParagraphSeparator, u'\n').replace(QChar::LineSeparator, u'\n');
    return s;
}

void RichEditor::replaceSelection(const QString& text)
{
    textCursor().insertText(text);
}

void RichEditor::setDocumentFont(const QFont& font)
{
    document()->setDefaultFont(font);
    setCurrentFont(font);
}

void RichEditor::applyFont(const QFont& font)
{
    QTextCharFormat change;
    // Only the properties set explicitly on `font` are merged into the current format; the rest
    // stay as they were.
    change.setFont(font, QTextCharFormat::FontPropertiesSpecifiedOnly);
    mergeCurrentCharFormat(change);
}

void RichEditor::setWordWrap(bool on)
{
    setLineWrapMode(on ? QTextEdit::WidgetWidth : QTextEdit::NoWrap);
    setHorizontalScrollBarPolicy(on ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded);
}
