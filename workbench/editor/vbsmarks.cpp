// SPDX-License-Identifier: GPL-3.0-or-later
#include "vbsmarks.h"

#include "document.h"
#include "documenteditor.h"
#include "tmdichild.h"

#include <QCoreApplication>
#include <QHelpEvent>
#include <QPointer>
#include <Qsci/qsciscintilla.h>
#include <QThreadPool>
#include <QToolTip>

namespace {

// Indicators and markers of our own, clear of the lexers' and the find marks'.
constexpr int kErrorIndicator = 20;
constexpr int kWarningIndicator = 21;
constexpr int kErrorMarker = 20;
constexpr int kWarningMarker = 21;
constexpr int kSymbolMargin = 1;
constexpr int kSymbolMarginWidth = 14;

const QColor kErrorColour(0xD0, 0x31, 0x2D);
const QColor kWarningColour(0xD8, 0x9A, 0x00);

} // namespace

VbsMarks::VbsMarks(TMDIChild& window, ModelSource model)
    : QObject(&window)
    , m_window(window)
    , m_model(std::move(model))
{
    m_timer.setSingleShot(true);
    m_timer.setInterval(kDelayMs);
    connect(&m_timer, &QTimer::timeout, this, &VbsMarks::analyseInBackground);
    // The document's signal, not the editor's: it survives the editor being swapped.
    connect(&window.document(), &Document::textChanged, this, &VbsMarks::textChanged);
    m_timer.start();
}

VbsMarks::~VbsMarks() = default;

QsciScintilla* VbsMarks::editor() const
{
    DocumentEditor* edit = m_window.Edit();
    return edit && !edit->isRich() ? qobject_cast<QsciScintilla*>(edit->widget()) : nullptr;
}

bool VbsMarks::isScript() const
{
    const QString ext = m_window.docExt().toLower();
    return ext == u".vbs" || ext == u".wsf" || ext == u".wsc" || ext == u".hta";
}

void VbsMarks::setEnabled(bool on)
{
    m_enabled = on;
    refresh();
}

void VbsMarks::textChanged()
{
    // Every keystroke only moves the timer on; the analysis waits for a pause.
    ++m_generation;
    if (m_enabled && isScript())
        m_timer.start();
}

bool VbsMarks::wanted() const
{
    const QsciScintilla* edit = editor();
    return m_enabled && isScript() && edit
        && edit->SendScintilla(QsciScintilla::SCI_GETLENGTH) <= kLargestBytes;
}

void VbsMarks::analyseInBackground()
{
    if (!wanted()) {
        refresh();
        return;
    }
    const quint64 generation = m_generation;
    const QPointer<VbsMarks> self(this);
    const QString text = m_window.document().text();
    const QString name = QStringLiteral("dokument") + m_window.docExt();
    const std::shared_ptr<const Vbs::TypeModel> model = m_model();
    QThreadPool::globalInstance()->start([self, generation, text, name, model] {
        Vbs::Diagnostics found = Vbs::analyse(text, name, *model).diagnostics;
        // Back on the window's thread; the application outlives every window.
        QMetaObject::invokeMethod(
            qApp,
            [self, generation, found = std::move(found)]() mutable {
                if (self && self->m_generation == generation && self->m_enabled)
                    self->show(std::move(found));
            },
            Qt::QueuedConnection);
    });
}

void VbsMarks::show(Vbs::Diagnostics found)
{
    if (!isScript() || !editor())
        return;
    m_diagnostics = std::move(found);
    apply();
    emit updated();
}

void VbsMarks::refresh()
{
    m_timer.stop();
    if (!wanted()) {
        clear();
        m_diagnostics.clear();
        emit updated();
        return;
    }
    // The name decides whether the text is a plain script or a page with script blocks.
    const QString name = QStringLiteral("dokument") + m_window.docExt();
    m_diagnostics = Vbs::analyse(m_window.document().text(), name, *m_model()).diagnostics;
    apply();
    emit updated();
}

// The editor's look for the marks, once per editor (a document that turns rich and back
// gets a new one).
void VbsMarks::watchEditor()
{
    QsciScintilla* edit = editor();
    if (edit == m_watched)
        return;
    if (m_watched)
        m_watched->viewport()->removeEventFilter(this);
    m_watched = edit;
    if (!edit)
        return;
    connect(edit, &QObject::destroyed, this, [this, edit] {
        if (m_watched == edit)
            m_watched = nullptr;
    });
    edit->viewport()->installEventFilter(this);
    edit->indicatorDefine(QsciScintilla::SquiggleIndicator, kErrorIndicator);
    edit->setIndicatorForegroundColor(kErrorColour, kErrorIndicator);
    edit->indicatorDefine(QsciScintilla::SquiggleIndicator, kWarningIndicator);
    edit->setIndicatorForegroundColor(kWarningColour, kWarningIndicator);
    edit->markerDefine(QsciScintilla::Circle, kErrorMarker);
    edit->setMarkerBackgroundColor(kErrorColour, kErrorMarker);
    edit->setMarkerForegroundColor(kErrorColour, kErrorMarker);
    edit->markerDefine(QsciScintilla::Circle, kWarningMarker);
    edit->setMarkerBackgroundColor(kWarningColour, kWarningMarker);
    edit->setMarkerForegroundColor(kWarningColour, kWarningMarker);
    edit->setMarginType(kSymbolMargin, QsciScintilla::SymbolMargin);
    edit->setMarginMarkerMask(kSymbolMargin, (1 << kErrorMarker) | (1 << kWarningMarker));
}

void VbsMarks::clear()
{
    m_marks.clear();
    QsciScintilla* edit = m_watched;
    if (!edit)
        return;
    const long length = edit->SendScintilla(QsciScintilla::SCI_GETLENGTH);
    for (int indicator : { kErrorIndicator, kWarningIndicator }) {
        edit->SendScintilla(QsciScintilla::SCI_SETINDICATORCURRENT, indicator);
        edit->SendScintilla(QsciScintilla::SCI_INDICATORCLEARRANGE, 0L, length);
    }
    edit->markerDeleteAll(kErrorMarker);
    edit->markerDeleteAll(kWarningMarker);
    edit->setMarginWidth(kSymbolMargin, 0);
}

void VbsMarks::apply()
{
    watchEditor();
    clear();
    QsciScintilla* edit = m_watched;
    if (!edit)
        return;
    edit->setMarginWidth(kSymbolMargin, kSymbolMarginWidth);
    for (const Vbs::Diagnostic& d : m_diagnostics) {
        const bool error = d.severity == Vbs::Severity::Fejl;
        const Mark mark = markFor(edit, d);
        m_marks.append(mark);
        if (mark.end > mark.start) {
            edit->SendScintilla(QsciScintilla::SCI_SETINDICATORCURRENT,
                error ? kErrorIndicator : kWarningIndicator);
            edit->SendScintilla(
                QsciScintilla::SCI_INDICATORFILLRANGE, mark.start, mark.end - mark.start);
        }
        edit->markerAdd(mark.line, error ? kErrorMarker : kWarningMarker);
    }
}

// The text a report is about: the word where it points, or one character; a report at the
// end of a line marks the line's last character.
VbsMarks::Mark VbsMarks::markFor(QsciScintilla* edit, const Vbs::Diagnostic& d) const
{
    Mark m;
    m.text = QStringLiteral("%1: %2 [%3]").arg(Vbs::severityName(d.severity), d.text, d.code);
    m.line = std::clamp(d.position.line - 1, 0, std::max(0, edit->lines() - 1));
    const long lineStart = edit->SendScintilla(QsciScintilla::SCI_POSITIONFROMLINE, m.line);
    const long lineEnd = edit->SendScintilla(QsciScintilla::SCI_GETLINEENDPOSITION, m.line);
    long at = lineStart;
    for (int i = 1; i < d.position.column && at < lineEnd; ++i)
        at = edit->SendScintilla(QsciScintilla::SCI_POSITIONAFTER, at);
    if (at >= lineEnd) {
        m.start = lineEnd > lineStart
            ? edit->SendScintilla(QsciScintilla::SCI_POSITIONBEFORE, lineEnd)
            : lineStart;
        m.end = lineEnd;
        return m;
    }
    m.start = at;
    if (d.end.line == d.position.line && d.end.column > d.position.column) {
        // The engine knows where the wrong token ends: a string or [name] is marked whole.
        m.end = at;
        for (int i = d.position.column; i < d.end.column && m.end < lineEnd; ++i)
            m.end = edit->SendScintilla(QsciScintilla::SCI_POSITIONAFTER, m.end);
        return m;
    }
    m.end = edit->SendScintilla(QsciScintilla::SCI_WORDENDPOSITION, at, true);
    if (m.end <= at)
        m.end = edit->SendScintilla(QsciScintilla::SCI_POSITIONAFTER, at);
    return m;
}

QString VbsMarks::toolTipAt(int bytePosition) const
{
    QStringList texts;
    for (const Mark& m : m_marks) {
        if (bytePosition >= m.start && bytePosition < m.end)
            texts.append(m.text);
    }
    return texts.join(QLatin1Char('\n'));
}

QString VbsMarks::toolTipForLine(int line) const
{
    QStringList texts;
    for (const Mark& m : m_marks) {
        if (m.line == line)
            texts.append(m.text);
    }
    return texts.join(QLatin1Char('\n'));
}

bool VbsMarks::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::ToolTip || !m_watched || watched != m_watched->viewport()
        || m_marks.isEmpty())
        return QObject::eventFilter(watched, event);
    const auto* help = static_cast<QHelpEvent*>(event);
    long margins = 0;
    for (int i = 0; i < 5; ++i)
        margins += m_watched->SendScintilla(QsciScintilla::SCI_GETMARGINWIDTHN, i);
    QString text;
    if (help->pos().x() < margins) {
        const long at = m_watched->SendScintilla(
            QsciScintilla::SCI_POSITIONFROMPOINT, margins, long(help->pos().y()));
        text = toolTipForLine(
            int(m_watched->SendScintilla(QsciScintilla::SCI_LINEFROMPOSITION, at)));
    } else {
        const long at = m_watched->SendScintilla(
            QsciScintilla::SCI_POSITIONFROMPOINTCLOSE, help->pos().x(), long(help->pos().y()));
        if (at >= 0)
            text = toolTipAt(int(at));
    }
    if (text.isEmpty())
        return QObject::eventFilter(watched, event); // the editor's own tooltips, if any
    QToolTip::showText(help->globalPos(), text, m_watched->viewport());
    return true;
}
