// SPDX-License-Identifier: GPL-3.0-or-later
#include "editactions.h"

#include "mainactions.h"
#include "workbench/editor/documenteditor.h"
#include "workbench/editor/tmdichild.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QTextEdit>
#include <QTextList>

// The connections are made once, but each handler asks m_active when it fires, so it works on
// whichever document is in front at that moment and does nothing when none is.
EditActions::EditActions(MainActions& actions, std::function<TMDIChild*()> active,
    std::function<int()> documentCount, QObject* parent)
    : QObject(parent)
    , m_actions(actions)
    , m_active(std::move(active))
    , m_count(std::move(documentCount))
{
    connectEditing();
    connectRichText();
    connectTextForm();
}

void EditActions::connectEditing()
{
    // Ties an action name to a DocumentEditor member; the member pointer is captured by value and
    // called on the active window's editor.
    auto on = [this](const char* name, void (DocumentEditor::*call)()) {
        connect(m_actions.get(QString::fromLatin1(name)), &QAction::triggered, this, [this, call] {
            if (TMDIChild* c = m_active())
                (c->Edit()->*call)();
        });
    };
    on("EditUndo1", &DocumentEditor::undo);
    on("EditCut1", &DocumentEditor::cut);
    on("EditCopy1", &DocumentEditor::copy);
    on("EditPaste1", &DocumentEditor::paste);
    on("EditDelete1", &DocumentEditor::deleteSelection);
    on("EditSelectAll1", &DocumentEditor::selectAll);
    connect(m_actions.get(QStringLiteral("pasteFromInfo")), &QAction::triggered, this,
        &EditActions::pasteFromInfo);
}

void EditActions::pasteFromInfo()
{
    TMDIChild* c = m_active();
    if (!c)
        return;
    // Only the text goes on: a copied web page brings colours and fonts otherwise.
    const QString text = QGuiApplication::clipboard()->text();
    // Writing the plain text back replaces the clipboard's formatted content, so a later ordinary
    // paste brings no formatting either.
    QGuiApplication::clipboard()->setText(text);
    c->Edit()->replaceSelection(text);
}

void EditActions::connectRichText()
{
    // Besides update() disabling these actions, the handler itself skips a plain document, so a
    // trigger that still arrives changes nothing.
    auto rich = [this](const char* name, std::function<void(QTextEdit*)> apply) {
        connect(m_actions.get(QString::fromLatin1(name)), &QAction::triggered, this, [this, apply] {
            TMDIChild* c = m_active();
            if (c && c->Edit()->isRich())
                apply(c->Edit()->richEdit());
        });
    };
    rich("RichEditBold1", [](QTextEdit* e) {
        // Toggles: any weight at or above Bold goes back to Normal, and anything lighter, a
        // semi-bold included, becomes Bold.
        e->setFontWeight(e->fontWeight() >= QFont::Bold ? QFont::Normal : QFont::Bold);
    });
    rich("RichEditItalic1", [](QTextEdit* e) { e->setFontItalic(!e->fontItalic()); });
    rich("RichEditUnderline1", [](QTextEdit* e) { e->setFontUnderline(!e->fontUnderline()); });
    // With AlignAbsolute, left and right mean the physical sides even in right-to-left text.
    rich("RichEditAlignLeft1",
        [](QTextEdit* e) { e->setAlignment(Qt::AlignLeft | Qt::AlignAbsolute); });
    rich("RichEditAlignCenter1", [](QTextEdit* e) { e->setAlignment(Qt::AlignHCenter); });
    rich("RichEditAlignRight1",
        [](QTextEdit* e) { e->setAlignment(Qt::AlignRight | Qt::AlignAbsolute); });
    rich("RichEditBullets1", [](QTextEdit* e) {
        QTextCursor cursor = e->textCursor();
        // Inside a list every item is taken out, last to first, so each index is still valid when
        // it is reached: three items go as 2, 1, 0.
        if (QTextList* list = cursor.currentList()) {
            QTextBlockFormat plain;
            plain.setIndent(0);
            for (int i = list->count() - 1; i >= 0; --i)
                list->remove(list->item(i));
            // Only the cursor's block gets indent 0, undoing the indent the list gave it.
            cursor.setBlockFormat(plain);
        } else {
            cursor.createList(QTextListFormat::ListDisc);
        }
    });
}

void EditActions::connectTextForm()
{
    // triggered carries the action's new checked state, which is passed straight on.
    connect(
        m_actions.get(QStringLiteral("AopdelLinier")), &QAction::triggered, this, [this](bool on) {
            if (TMDIChild* c = m_active())
                c->Edit()->setWordWrap(on);
        });
    connect(
        m_actions.get(QStringLiteral("ADocScript")), &QAction::triggered, this, [this](bool on) {
            if (TMDIChild* c = m_active())
                c->setDocScript(on);
        });
    // Qt has already flipped the check mark on the click; this puts it back to match the editor.
    connect(m_actions.get(QStringLiteral("Asimpel")), &QAction::triggered, this, [this] {
        // Shows the form only; choosing it changes nothing.
        if (TMDIChild* c = m_active())
            m_actions.get(QStringLiteral("Asimpel"))->setChecked(!c->Edit()->isRich());
    });
}

// Recomputes enabled and checked states from the active document; with no document every action
// here is disabled.
void EditActions::update()
{
    TMDIChild* c = m_active();
    DocumentEditor* e = c ? c->Edit() : nullptr;
    const bool doc = e != nullptr;
    const bool rich = doc && e->isRich();
    // mimeData() can be null, so it is tested before hasText().
    const bool canPaste = doc && QGuiApplication::clipboard()->mimeData()
        && QGuiApplication::clipboard()->mimeData()->hasText();
    auto set = [this](const char* name, bool enabled) {
        m_actions.get(QString::fromLatin1(name))->setEnabled(enabled);
    };
    set("EditUndo1", doc && e->canUndo());
    set("EditCut1", doc && e->hasSelection());
    set("EditCopy1", doc && e->hasSelection());
    set("EditDelete1", doc && e->hasSelection());
    set("EditPaste1", canPaste);
    set("pasteFromInfo", canPaste);
    set("EditSelectAll1", doc);
    for (const char* name :
        { "RichEditBold1", "RichEditItalic1", "RichEditUnderline1", "RichEditAlignLeft1",
            "RichEditAlignCenter1", "RichEditAlignRight1", "RichEditBullets1" })
        set(name, rich);
    for (const char* name : { "AopdelLinier", "Asimpel", "ADocScript" })
        set(name, doc);
    m_actions.get(QStringLiteral("AopdelLinier"))->setChecked(doc && e->wordWrap());
    m_actions.get(QStringLiteral("Asimpel"))->setChecked(doc && !rich);
    m_actions.get(QStringLiteral("ADocScript"))->setChecked(doc && c->docScript());
    // The rich actions' check marks are only refreshed for a rich document; otherwise they keep
    // their last state while disabled.
    if (rich) {
        QTextEdit* edit = e->richEdit();
        m_actions.get(QStringLiteral("RichEditBold1"))
            ->setChecked(edit->fontWeight() >= QFont::Bold);
        m_actions.get(QStringLiteral("RichEditItalic1"))->setChecked(edit->fontItalic());
        m_actions.get(QStringLiteral("RichEditUnderline1"))->setChecked(edit->fontUnderline());
        // The list pointer converts to bool: checked while the cursor stands in a list.
        m_actions.get(QStringLiteral("RichEditBullets1"))
            ->setChecked(edit->textCursor().currentList());
    }
}
