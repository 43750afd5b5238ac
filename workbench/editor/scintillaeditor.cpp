#include "scintillaeditor.h"

#include "lexers.h"

#include <QFontMetrics>

namespace {
// Positions this near the start are counted directly, without the line index.
constexpr long kShortScan = 65536;
} // namespace

ScintillaEditor::ScintillaEditor(QWidget* parent)
    : QsciScintilla(parent)
{
    setUtf8(true);
    setEolMode(QsciScintilla::EolUnix);
    setEolVisibility(false);
    setMarginType(0, QsciScintilla::NumberMargin);
    setMarginLineNumbers(0, true);
    setMarginsBackgroundColor(QColor(0xED, 0xF2, 0xF7));
    setMarginsForegroundColor(QColor(0x7A, 0x8B, 0x9E));
    setMarginWidth(1, 0);
    setCaretLineVisible(true);
    setCaretLineBackgroundColor(QColor(0xF2, 0xF7, 0xFC));
    setSelectionBackgroundColor(QColor(0xC5, 0xDB, 0xF2));
    setBraceMatching(QsciScintilla::SloppyBraceMatch);
    setTabWidth(4);
    setIndentationsUseTabs(false);
    setAutoIndent(true);
    setFrameShape(QFrame::NoFrame);

    connect(this, &QsciScintilla::cursorPositionChanged, &m_notifier, &EditorNotifier::caretMoved);
    connect(this, &QsciScintilla::modificationChanged, this, [this](bool m) {
        if (!m)
            m_forcedModified = false;
        emit m_notifier.modificationChanged(m || m_forcedModified);
    });
    connect(this, &QsciScintilla::textChanged, this, [this] {
        updateMarginWidth();
        emit m_notifier.textChanged();
    });
    applyFont();
}

void ScintillaEditor::setHighlight(Highlight highlight)
{
    if (highlight == m_highlight && (m_lexer || highlight == Highlight::None))
        return;
    m_highlight = highlight;
    QsciLexer* old = m_lexer;
    m_lexer = makeLexer(highlight, this);
    setLexer(m_lexer);
    delete old;
    applyFont();
}

// QsciScintilla's own text() and setText() pass the text as a C string, which ends at the
// first NUL: a file holding NUL bytes would lose everything after the first one on saving.
// Both directions here go by length.
QString ScintillaEditor::text() const
{
    auto* self = const_cast<ScintillaEditor*>(this);
    const long n = self->SendScintilla(SCI_GETLENGTH);
    QByteArray bytes(n + 1, Qt::Uninitialized);
    self->SendScintilla(SCI_GETTEXT, static_cast<unsigned long>(n + 1), bytes.data());
    bytes.truncate(n);
    return QString::fromUtf8(bytes);
}

void ScintillaEditor::setWholeText(const QString& text)
{
    if (!text.contains(QChar(0))) {
        QsciScintilla::setText(text);
        return;
    }
    const bool readOnly = isReadOnly();
    setReadOnly(false);
    const QByteArray bytes = text.toUtf8();
    SendScintilla(SCI_CLEARALL);
    SendScintilla(SCI_APPENDTEXT, static_cast<unsigned long>(bytes.size()), bytes.constData());
    SendScintilla(SCI_EMPTYUNDOBUFFER);
    setReadOnly(readOnly);
}

void ScintillaEditor::setPlainText(const QString& text)
{
    setWholeText(text);
    updateMarginWidth();
}

void ScintillaEditor::loadText(const QString& text)
{
    // A loaded text is not an edit to undo; not recording it also saves a copy of it.
    SendScintilla(SCI_SETUNDOCOLLECTION, 0L);
    setWholeText(text);
    SendScintilla(SCI_SETUNDOCOLLECTION, 1L);
    SendScintilla(SCI_EMPTYUNDOBUFFER);
    setModified(false);
    updateMarginWidth();
}

void ScintillaEditor::ensureCharacterIndex() const
{
    // Built on first use: it costs a pass over every line, which a large file that is only
    // viewed never needs.
    if (m_characterIndex)
        return;
    m_characterIndex = true;
    const_cast<ScintillaEditor*>(this)->SendScintilla(
        SCI_ALLOCATELINECHARACTERINDEX, long(SC_LINECHARACTERINDEX_UTF16));
}

QString ScintillaEditor::lineText(int line) const
{
    QString s = QsciScintilla::text(line);
    if (s.endsWith(u'\n'))
        s.chop(1);
    return s;
}

int ScintillaEditor::lineCount() const
{
    return lines();
}

bool ScintillaEditor::isModified() const
{
    return QsciScintilla::isModified() || m_forcedModified;
}

void ScintillaEditor::setModified(bool modified)
{
    const bool before = isModified();
    m_forcedModified = modified;
    if (!modified)
        QsciScintilla::setModified(false);
    if (before != isModified())
        emit m_notifier.modificationChanged(isModified());
}

long ScintillaEditor::bytePosition(int charPosition) const
{
    auto* self = const_cast<ScintillaEditor*>(this);
    if (!m_characterIndex && charPosition < kShortScan)
        return self->SendScintilla(SCI_POSITIONRELATIVECODEUNITS, 0L, long(charPosition));
    ensureCharacterIndex();
    const long line = self->SendScintilla(
        SCI_LINEFROMINDEXPOSITION, charPosition, long(SC_LINECHARACTERINDEX_UTF16));
    const long lineByte = self->SendScintilla(SCI_POSITIONFROMLINE, line);
    const long lineChar
        = self->SendScintilla(SCI_INDEXPOSITIONFROMLINE, line, long(SC_LINECHARACTERINDEX_UTF16));
    return self->SendScintilla(SCI_POSITIONRELATIVECODEUNITS, lineByte, charPosition - lineChar);
}

int ScintillaEditor::charPosition(long bytePos) const
{
    auto* self = const_cast<ScintillaEditor*>(this);
    if (!m_characterIndex && bytePos < kShortScan)
        return int(self->SendScintilla(SCI_COUNTCODEUNITS, 0L, bytePos));
    ensureCharacterIndex();
    const long line = self->SendScintilla(SCI_LINEFROMPOSITION, bytePos);
    const long lineByte = self->SendScintilla(SCI_POSITIONFROMLINE, line);
    const long lineChar
        = self->SendScintilla(SCI_INDEXPOSITIONFROMLINE, line, long(SC_LINECHARACTERINDEX_UTF16));
    return int(lineChar + self->SendScintilla(SCI_COUNTCODEUNITS, lineByte, bytePos));
}

int ScintillaEditor::caretPosition() const
{
    return charPosition(const_cast<ScintillaEditor*>(this)->SendScintilla(SCI_GETCURRENTPOS));
}

void ScintillaEditor::setCaretPosition(int position)
{
    SendScintilla(SCI_GOTOPOS, bytePosition(position));
}

int ScintillaEditor::caretLine() const
{
    auto* self = const_cast<ScintillaEditor*>(this);
    return int(self->SendScintilla(SCI_LINEFROMPOSITION, self->SendScintilla(SCI_GETCURRENTPOS)));
}

int ScintillaEditor::caretColumn() const
{
    auto* self = const_cast<ScintillaEditor*>(this);
    const long pos = self->SendScintilla(SCI_GETCURRENTPOS);
    const long lineStart = self->SendScintilla(SCI_POSITIONFROMLINE, caretLine());
    return int(self->SendScintilla(SCI_COUNTCODEUNITS, lineStart, pos));
}

void ScintillaEditor::select(int start, int length)
{
    const long from = bytePosition(start);
    const long to = bytePosition(start + length);
    SendScintilla(SCI_SETSEL, from, to);
}

int ScintillaEditor::selectionStart() const
{
    return charPosition(const_cast<ScintillaEditor*>(this)->SendScintilla(SCI_GETSELECTIONSTART));
}

int ScintillaEditor::selectionLength() const
{
    return charPosition(const_cast<ScintillaEditor*>(this)->SendScintilla(SCI_GETSELECTIONEND))
        - selectionStart();
}

QString ScintillaEditor::selectedText() const
{
    return QsciScintilla::selectedText();
}

void ScintillaEditor::replaceSelection(const QString& text)
{
    replaceSelectedText(text);
}

void ScintillaEditor::setDocumentFont(const QFont& font)
{
    m_font = font;
    applyFont();
}

void ScintillaEditor::applyFont()
{
    if (m_lexer) {
        m_lexer->setDefaultFont(m_font);
        m_lexer->setFont(m_font, -1);
        // Bold keywords keep the size and family of the document's font.
        applyLexerStyleFonts(m_lexer, m_font);
    } else {
        QsciScintilla::setFont(m_font);
    }
    setMarginsFont(m_font);
    m_marginDigits = 0;
    updateMarginWidth();
}

void ScintillaEditor::updateMarginWidth()
{
    const int digits = std::max(3, int(QString::number(lines()).size()));
    if (digits == m_marginDigits)
        return;
    m_marginDigits = digits;
    setMarginWidth(0, QFontMetrics(m_font).horizontalAdvance(QString(digits + 1, u'9')) + 6);
}

bool ScintillaEditor::wordWrap() const
{
    return wrapMode() != QsciScintilla::WrapNone;
}

void ScintillaEditor::setWordWrap(bool on)
{
    setWrapMode(on ? QsciScintilla::WrapWord : QsciScintilla::WrapNone);
    // With wrapping there is nothing to scroll sideways.
    SendScintilla(SCI_SETHSCROLLBAR, on ? 0L : 1L);
}

QRect ScintillaEditor::caretRect() const
{
    auto* self = const_cast<ScintillaEditor*>(this);
    const long pos = self->SendScintilla(SCI_GETCURRENTPOS);
    const int x = int(self->SendScintilla(SCI_POINTXFROMPOSITION, 0UL, pos));
    const int y = int(self->SendScintilla(SCI_POINTYFROMPOSITION, 0UL, pos));
    const int h = int(self->SendScintilla(SCI_TEXTHEIGHT, 0UL));
    return QRect(viewport()->mapTo(self, QPoint(x, y)), QSize(1, h));
}

void ScintillaEditor::setTextColor(const QColor& color)
{
    m_color = color;
    if (!m_lexer) {
        setColor(color);
        return;
    }
    // The highlighted words keep their colours; the ordinary text takes the new one.
    m_lexer->setColor(color, 0);
    if (qobject_cast<VBScriptLexer*>(m_lexer))
        m_lexer->setColor(color, 7);
}
