// SPDX-License-Identifier: GPL-3.0-or-later
#include "tmdichild.h"

#include "documentbars.h"
#include "documenteditor.h"
#include "documentfileload.h"
#include "platform/paths.h"
#include "richeditor.h"
#include "scintillaeditor.h"
#include "scriptassist.h"
#include "shared/prompter.h"

#include <QAction>
#include <QKeyEvent>
#include <QMenu>
#include <QSplitter>
#include <QToolBar>
#include <QVBoxLayout>

// Order matters: m_bars exists before ScriptAssist, whose constructor looks up actions through
// ownAction; the assist exists before layOut, which places its panel; SetDocKind comes last and
// creates the editor, so m_edit is null until then.
TMDIChild::TMDIChild(
    std::unique_ptr<Document> document, DocumentHost& host, DocumentOwner& owner, QWidget* parent)
    : QWidget(parent)
    , m_document(std::move(document))
    , m_host(host)
    , m_owner(owner)
    , m_bars(new DocumentBars(*this, host))
{
    setObjectName(QStringLiteral("TMDIChild"));
    setWindowTitle(m_document->capNavn());
    m_assist = new ScriptAssist(*this, host.scriptAssistHost(), host.informationsAabner(),
        host.prompter(), host.objektdir());
    layOut();
    connectActions();
    SetDocKind();
}

TMDIChild::~TMDIChild() = default;

void TMDIChild::layOut()
{
    // Toolbars on top, then the splitter with the object panel on the left and the editor area on
    // the right, then the script panel at the bottom.
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    for (QToolBar* bar : m_bars->createToolbars())
        layout->addWidget(bar);
    auto* splitter = new QSplitter(Qt::Horizontal, this);
    splitter->setObjectName(QStringLiteral("editorSplitter"));
    splitter->setChildrenCollapsible(false);
    splitter->addWidget(m_assist->objectPanel());
    m_editorArea = new QWidget(splitter);
    auto* areaLayout = new QVBoxLayout(m_editorArea);
    areaLayout->setContentsMargins(0, 0, 0, 0);
    splitter->addWidget(m_editorArea);
    // Only the editor area takes extra width; the object panel keeps its size when the window
    // widens.
    splitter->setStretchFactor(1, 1);
    layout->addWidget(splitter, 1);
    m_bundPanel = m_bars->createScriptPanel();
    layout->addWidget(m_bundPanel);
}

void TMDIChild::connectActions()
{
    // Each toggle action maps to a pointer to a ScriptSwitches field, so one lambda per row sets
    // that field.
    const struct {
        const char* name;
        bool ScriptSwitches::*which;
    } switches[] = { { "AanvendKode", &ScriptSwitches::AnvendPU },
        { "AanvendStrukturFocus", &ScriptSwitches::AnvendStrukturFocus },
        { "AanvendAutoWord", &ScriptSwitches::AnvendAutoWord } };
    for (const auto& s : switches)
        connect(ownAction(QString::fromLatin1(s.name)), &QAction::triggered, this,
            [this, which = s.which](bool on) { setSwitch(which, on); });
    connect(ownAction("objpanel"), &QAction::triggered, this,
        [this](bool on) { objectPanel()->setVisible(on); });
    // The window's switches are stored as the host's, then the switch buttons are refreshed.
    connect(ownAction("AgemEgenskaber"), &QAction::triggered, this, [this] {
        m_host.setScriptSwitches(scriptSwitches());
        updateSwitchActions();
    });
}

void TMDIChild::setSwitch(bool ScriptSwitches::*which, bool on)
{
    // Works on a copy and writes it back whole, since the assist only hands out a const reference.
    ScriptSwitches s = scriptSwitches();
    s.*which = on;
    m_assist->setSwitches(s);
    updateSwitchActions();
}

ScriptSwitches TMDIChild::scriptSwitches() const
{
    return m_assist->switches();
}

const VbsChecker* TMDIChild::checker() const
{
    return m_assist->checker();
}

QWidget* TMDIChild::objectPanel() const
{
    return m_assist->objectPanel();
}

void TMDIChild::readScript(bool medOrdRedigering)
{
    m_assist->readScript(medOrdRedigering);
}

QAction* TMDIChild::ownAction(const QString& objectName) const
{
    return m_bars->action(objectName);
}

void TMDIChild::setEditorForm(bool rich)
{
    // When an editor of the asked form already exists, it is kept with its undo history.
    if (m_edit && m_edit->isRich() == rich)
        return;
    DocumentEditor* old = m_edit;
    DocumentEditor* fresh = rich ? static_cast<DocumentEditor*>(new RichEditor(m_editorArea))
                                 : static_cast<DocumentEditor*>(new ScintillaEditor(m_editorArea));
    QWidget* w = fresh->widget();
    w->setObjectName(QStringLiteral("Edit"));
    fresh->setDocumentFont(m_host.documentFont());
    m_editorArea->layout()->addWidget(w);
    w->installEventFilter(this);
    // The viewport gets the filter too, since a scroll area's mouse events arrive at its viewport
    // rather than at the widget.
    if (auto* area = qobject_cast<QAbstractScrollArea*>(w))
        area->viewport()->installEventFilter(this);
    w->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(w, &QWidget::customContextMenuRequested, this, &TMDIChild::showContextMenu);
    connect(fresh->notifier(), &EditorNotifier::caretMoved, this, &TMDIChild::XYinfo);
    m_edit = fresh;
    // The document moves its text and state over; the old editor goes with its undo history.
    m_document->setBuffer(fresh);
    // The old widget is deleted only after setBuffer has moved the text over to the new editor.
    if (old)
        delete old->widget();
}

void TMDIChild::showContextMenu(const QPoint& at)
{
    QMenu menu(this);
    m_bars->fillContextMenu(menu, docScript());
    menu.exec(m_edit->widget()->mapToGlobal(at));
}

void TMDIChild::SetDocKind()
{
    const KindTraits& kind = m_document->kind();
    // The editor form is settled first because every later call goes to m_edit; the script flag is
    // set before documentKindChanged, which reads it.
    setEditorForm(kind.rich);
    m_edit->setWordWrap(kind.wordWrap);
    m_edit->setHighlight(highlightFor(docExt()));
    m_document->setDocScript(kind.docScript);
    m_assist->documentKindChanged();
    m_bars->showKind(kind);
    const bool script = docScript();
    // Script documents take the host's stored switches; other documents get default switches.
    m_assist->setSwitches(script ? m_host.scriptSwitches() : ScriptSwitches {});
    updateSwitchActions();
    ownAction("Areread")->setEnabled(script);
    ownAction("aInsertBegreb")->setEnabled(script);
}

void TMDIChild::setDocScript(bool on)
{
    // The bottom script panel follows the flag, and the checker is built if this made the document
    // a script.
    m_document->setDocScript(on);
    m_bundPanel->setVisible(on);
    m_assist->documentKindChanged();
}

void TMDIChild::updateSwitchActions()
{
    m_bars->showSwitches(scriptSwitches());
}

QToolBar* TMDIChild::visibleToolbar() const
{
    return m_bars->toolbar(kind().toolbar);
}

void TMDIChild::readFile()
{
    // The progress window lives only during the read; afterwards a simplified editor means very
    // long lines turned wrapping and colours off, reported in status panel 4.
    LoadProgressWindow progress(this, Paths::fileName(filnavn()));
    m_document->readFile(&progress);
    if (m_edit->simplified())
        m_host.setStatusPanel(
            4, QStringLiteral("Meget lange linjer: ombrydning og farver er slået fra."));
}

void TMDIChild::renameTo(const QString& filnavn)
{
    m_document->nameFile(filnavn);
    setWindowTitle(Paths::fileName(filnavn));
    SetDocKind();
}

void TMDIChild::XYinfo()
{
    const int lines = m_edit->lineCount();
    const int line = m_edit->caretLine();
    const int column = m_edit->caretColumn();
    m_host.showDocumentFont(m_edit->currentFont());
    m_host.setStatusPanel(1, QString::number(lines));
    // Column first, then the line counted from one: caret at line index 9, column 4 shows "4,10".
    m_host.setStatusPanel(3, QString::number(column) + u',' + QString::number(line + 1));
    m_assist->caretMoved(lines, line, column);
}

void TMDIChild::FormActivate()
{
    XYinfo();
    // Another document may have stored its switches as the main window's meanwhile.
    updateSwitchActions();
    m_owner.windowActivated(this);
}

bool TMDIChild::FormClose()
{
    // An unmodified document closes without asking.
    if (m_document->isModified()) {
        const QString question
            = QStringLiteral("Skal documentet ") + capNavn() + QStringLiteral(" gemmes?");
        // Cancel, or a save that does not succeed, cancels the closing and returns false;
        // windowClosing is called only when the window really closes.
        switch (m_host.prompter().askYesNoCancel(question)) {
        case Prompter::Answer::Cancel:
            m_owner.cancelClosing();
            return false;
        case Prompter::Answer::Yes:
            // A save that was cancelled or failed keeps the window and its text.
            if (!m_owner.saveBeforeClose(this)) {
                m_owner.cancelClosing();
                return false;
            }
            break;
        case Prompter::Answer::No:
            break;
        }
    }
    m_owner.windowClosing(this);
    return true;
}

bool TMDIChild::handleOwnKey(QKeyEvent* key)
{
    // Only plain Ctrl, without Shift or Alt, on a non-rich document; the five letters map to help
    // actions and any other key is left alone.
    if (kind().rich || key->modifiers() != Qt::ControlModifier)
        return false;
    const char* name = nullptr;
    switch (key->key()) {
    case Qt::Key_B:
        name = "aInsertBegreb";
        break;
    case Qt::Key_I:
        name = "aVbsInfo";
        break;
    case Qt::Key_H:
        name = "aHtmlInfo";
        break;
    case Qt::Key_J:
        name = "aJsInfo";
        break;
    case Qt::Key_K:
        name = "aCssInfo";
        break;
    default:
        return false;
    }
    // Both the ShortcutOverride and the KeyPress of one stroke arrive here; the action fires only
    // on the KeyPress, so once per stroke, yet true is returned for both so neither a shortcut nor
    // the editor gets the key, even when the action is disabled.
    if (key->type() == QEvent::KeyPress) {
        QAction* a = ownAction(QString::fromLatin1(name));
        if (a->isEnabled())
            a->trigger();
    }
    return true;
}

bool TMDIChild::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::ShortcutOverride:
        // Accepting the override keeps Qt from firing a shortcut for these keys; the stroke then
        // comes back as a KeyPress.
        if (handleOwnKey(static_cast<QKeyEvent*>(event))) {
            event->accept();
            return true;
        }
        break;
    case QEvent::KeyPress: {
        auto* key = static_cast<QKeyEvent*>(event);
        if (handleOwnKey(key))
            return true;
        // Only keys sent to the editor widget itself go to the script assist.
        if (watched == m_edit->widget() && m_assist->keyPress(key))
            return true;
        break;
    }
    case QEvent::KeyRelease:
        // The status panels are refreshed after each key release, once the editor has moved the
        // caret.
        XYinfo();
        break;
    case QEvent::MouseButtonPress:
        m_assist->mousePressed();
        m_musNede = true;
        break;
    case QEvent::MouseButtonRelease:
        m_musNede = false;
        m_assist->mouseReleased();
        XYinfo();
        break;
    case QEvent::MouseMove:
        // Mouse moves update the status only while a button is held, as during a drag selection.
        if (m_musNede)
            XYinfo();
        break;
    default:
        break;
    }
    // Apart from the handled keys, every event continues to its widget.
    return QWidget::eventFilter(watched, event);
}
