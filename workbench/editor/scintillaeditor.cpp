// SPDX-License-Identifier: GPL-3.0-or-later
#include "scintillaeditor.h"

#include "lexers.h"

#include <QFontMetrics>
#include <QKeyEvent>

namespace {
// Positions this near the start are counted directly, without the line index.
constexpr long kShortScan = 65536;
// Longer lines make Scintilla's wrapping and styling take minutes to lay out.
constexpr qsizetype kLongLine = 100000;
constexpr qint64 kLoadGap = 1 << 20;

bool hasLongLine(const QString& text)
{
    qsizetype start = 0;
    for (;;) {
        const qsizetype at = text.indexOf(u'\n', start);
        if ((at < 0 ? text.size() : at) - start > kLongLine)
            return true;
        if (at < 0)
            return false;
        start = at + 1;
    }
}
} // namespace

ScintillaEditor::ScintillaEditor(QWidget* parent)
    : QsciScintilla(parent)
{
    setUtf8(true);
    setEolMode(QsciScintilla::EolUnix);
    setEolVisibility(false);
    setMarginType(0, QsciScintilla::NumberMargin);
    setMarginLineNumbers(0, true);
    setMarginWidth(1, 0);
    setCaretLineVisible(true);
    applyPageColours();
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

bool ScintillaEditor::event(QEvent* event)
{
    // Scintilla claims its own Ctrl and Alt keys (Ctrl+D duplicates a line, Ctrl+L cuts one)
    // before the window's shortcuts are looked at. Let the shortcuts go first; a key that no
    // shortcut takes still reaches the editor as an ordinary key press.
    if (event->type() == QEvent::ShortcutOverride) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) {
            event->ignore();
            return false;
        }
    }
    return QsciScintilla::event(event);
}

void ScintillaEditor::setHighlight(Highlight highlight)
{
    if (m_longLines)
        highlight = Highlight::None;
    if (highlight == m_highlight && (m_lexer || highlight == Highlight::None))
        return;
    m_highlight = highlight;
    QsciLexer* old = m_lexer;
    m_lexer = makeLexer(highlight, this);
    fitLexerToPage(m_lexer, palette().color(QPalette::Base));
    setLexer(m_lexer);
    delete old;
    applyFont();
    if (m_colorChosen)
        setTextColor(m_color);
}

void ScintillaEditor::applyPageColours()
{
    const QPalette p = palette();
    if (p.color(QPalette::Base).lightness() >= 128) {
        setMarginsBackgroundColor(QColor(0xED, 0xF2, 0xF7));
        setMarginsForegroundColor(QColor(0x7A, 0x8B, 0x9E));
        setCaretLineBackgroundColor(QColor(0xF2, 0xF7, 0xFC));
        setSelectionBackgroundColor(QColor(0xC5, 0xDB, 0xF2));
        return;
    }
    // The dark variant of the style: a dark page with pale text.
    setPaper(p.color(QPalette::Base));
    setColor(p.color(QPalette::Text));
    setCaretForegroundColor(p.color(QPalette::Text));
    setMarginsBackgroundColor(p.color(QPalette::Window));
    setMarginsForegroundColor(p.color(QPalette::Disabled, QPalette::Text));
    setCaretLineBackgroundColor(p.color(QPalette::Base).lighter(125));
    setSelectionBackgroundColor(QColor(0x2F, 0x55, 0x80));
}

// Scintilla's own text calls stop at the first NUL byte; a text is put in and read out with
// its length, so a NUL in a file is kept like any other character.
QString ScintillaEditor::text() const
{
    const long length = SendScintilla(SCI_GETLENGTH);
    const auto* bytes = static_cast<const char*>(SendScintillaPtrResult(SCI_GETCHARACTERPOINTER));
    return bytes ? QString::fromUtf8(bytes, length) : QString();
}

void ScintillaEditor::putText(const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    SendScintilla(SCI_CLEARALL);
    // Room for the whole text at once, not grown step by step while it is appended.
    SendScintilla(SCI_ALLOCATE, static_cast<unsigned long>(bytes.size()) + 1);
    SendScintilla(SCI_APPENDTEXT, static_cast<unsigned long>(bytes.size()), bytes.constData());
}

void ScintillaEditor::setPlainText(const QString& text)
{
    beginUndoAction();
    putText(text);
    endUndoAction();
    updateMarginWidth();
}

void ScintillaEditor::loadText(const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    beginLoad(bytes.size(), hasLongLine(text) ? kLongLine + 1 : 0);
    appendLoad(bytes);
    endLoad();
}

void ScintillaEditor::beginLoad(qint64 bytes, qint64 longestLine)
{
    m_longLines = longestLine > kLongLine;
    if (m_longLines) {
        setHighlight(Highlight::None);
        setWordWrap(false);
    }
    // Drawn once when all is in, not after every piece while the window is kept drawn.
    setUpdatesEnabled(false);
    // A loaded text is not an edit to undo; not recording it also saves a copy of it.
    SendScintilla(SCI_SETUNDOCOLLECTION, 0L);
    SendScintilla(SCI_CLEARALL);
    // Nobody needs to hear of every piece: one change is told when all is in.
    m_modEvents = SendScintilla(SCI_GETMODEVENTMASK);
    SendScintilla(SCI_SETMODEVENTMASK, 0L);
    // Room for the whole text at once, not grown (and copied) step by step; with a gap
    // left over, since reading the text through its pointer needs one, and growing the
    // buffer later holds it twice for a moment.
    SendScintilla(SCI_ALLOCATE, static_cast<unsigned long>(bytes + kLoadGap));
}

void ScintillaEditor::appendLoad(QByteArrayView piece)
{
    SendScintilla(SCI_APPENDTEXT, static_cast<unsigned long>(piece.size()), piece.data());
}

void ScintillaEditor::endLoad()
{
    SendScintilla(SCI_SETMODEVENTMASK, m_modEvents);
    SendScintilla(SCI_SETUNDOCOLLECTION, 1L);
    SendScintilla(SCI_EMPTYUNDOBUFFER);
    setModified(false);
    updateMarginWidth();
    setUpdatesEnabled(true);
    emit m_notifier.textChanged();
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
    if (line < 0 || line >= lines())
        return {};
    const long start = SendScintilla(SCI_POSITIONFROMLINE, static_cast<unsigned long>(line));
    const long end = SendScintilla(SCI_GETLINEENDPOSITION, static_cast<unsigned long>(line));
    const auto* bytes = static_cast<const char*>(SendScintillaPtrResult(SCI_GETCHARACTERPOINTER));
    return bytes ? QString::fromUtf8(bytes + start, end - start) : QString();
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
    on = on && !m_longLines;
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
    m_colorChosen = true;
    if (!m_lexer) {
        setColor(color);
        return;
    }
    // The highlighted words keep their colours; the ordinary text takes the new one.
    m_lexer->setColor(color, 0);
    if (qobject_cast<VBScriptLexer*>(m_lexer))
        m_lexer->setColor(color, 7);
}
