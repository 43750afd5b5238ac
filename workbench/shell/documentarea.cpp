// SPDX-License-Identifier: GPL-3.0-or-later
#include "documentarea.h"

#include "workbench/editor/documenteditor.h"
#include "workbench/editor/tmdichild.h"

#include <QIcon>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPixmap>
#include <QStackedWidget>
#include <QTabBar>
#include <QVBoxLayout>

// The tab row is a child of this widget but is not added to its layout. tabRow() hands it out so
// the caller can place it.
DocumentArea::DocumentArea(QWidget* parent)
    : QWidget(parent)
    , m_tc(new QTabBar(this))
    , m_stack(new QStackedWidget(this))
    , m_empty(new QLabel(this))
{
    m_tc->setObjectName(QStringLiteral("tc"));
    m_tc->setExpanding(false);
    m_tc->setDocumentMode(true);
    // Full captions with scroll buttons, never elided, because tabs are matched to documents by
    // their exact text.
    m_tc->setElideMode(Qt::ElideNone);
    m_tc->setUsesScrollButtons(true);
    m_tc->setContextMenuPolicy(Qt::CustomContextMenu);
    m_stack->setObjectName(QStringLiteral("documentStack"));
    auto* empty = static_cast<QLabel*>(m_empty);
    empty->setObjectName(QStringLiteral("emptyArea"));
    empty->setAlignment(Qt::AlignCenter);
    empty->setText(QStringLiteral("<span style='color:#8a9aae'>Ctrl+N: nyt dokument"
                                  "&nbsp;&nbsp;·&nbsp;&nbsp;Ctrl+O: hent et dokument</span>"));
    // The empty page is the stack's first page and is shown whenever no document is open.
    m_stack->addWidget(m_empty);

    auto* col = new QVBoxLayout(this);
    col->setContentsMargins(0, 0, 0, 0);
    col->setSpacing(0);
    col->addWidget(m_stack, 1);

    connect(m_tc, &QTabBar::currentChanged, this, &DocumentArea::tcChange);
    // Both menu entries only emit signals. The receiver then closes the active document, not
    // necessarily the tab under the cursor.
    connect(m_tc, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        QMenu menu(this);
        menu.addAction(QStringLiteral("&Luk dokument"), this, &DocumentArea::closeRequested);
        menu.addAction(
            QStringLiteral("Luk alle &dokumenter"), this, &DocumentArea::closeAllRequested);
        menu.exec(m_tc->mapToGlobal(at));
    });
}

void DocumentArea::add(TMDIChild* child)
{
    m_children.append(child);
    // Adding a window does not activate it; the caller decides which window comes forward.
    m_stack->addWidget(child);
    // A document named anew (saved under another name, renamed in the browser) keeps its
    // place in the row under its new caption.
    connect(&child->document(), &Document::named, this, [this] { MakePU(0); });
    // The whole tab row is rebuilt from the list, so the new tab ends up last.
    MakePU(0);
}

void DocumentArea::remove(TMDIChild* child)
{
    const qsizetype at = m_children.indexOf(child);
    if (at < 0)
        return;
    m_children.removeAt(at);
    m_stack->removeWidget(child);
    // The window now in the removed one's place becomes active. With [A,B,C] and B active,
    // removing B activates C; removing the active C activates B.
    if (m_active == child) {
        m_active = nullptr;
        if (!m_children.isEmpty())
            activate(m_children.value(std::min(at, m_children.size() - 1)));
        else
            m_stack->setCurrentWidget(m_empty);
    }
    // emptied is emitted each time the list becomes empty, after the empty page is shown.
    if (m_children.isEmpty())
        emit emptied();
}

void DocumentArea::activate(TMDIChild* child)
{
    if (!child)
        return;
    // FormActivate runs only when the active window really changes, so activating the same window
    // again only re-selects its tab.
    const bool changed = m_active != child;
    m_active = child;
    m_stack->setCurrentWidget(child);
    if (changed)
        child->FormActivate();
    SetTCindex();
}

void DocumentArea::focus(TMDIChild* child)
{
    if (!child)
        return;
    if (child != m_active)
        activate(child);
    // Focus goes into the editor's widget, not the document window, so typing goes straight into
    // the text.
    child->Edit()->widget()->setFocus();
}

TMDIChild* DocumentArea::findByCapNavn(const QString& capNavn) const
{
    for (TMDIChild* c : m_children) {
        // The first caption match is returned; this relies on caption names being unique among
        // open windows.
        if (c->capNavn() == capNavn)
            return c;
    }
    return nullptr;
}

TMDIChild* DocumentArea::findByFilnavn(const QString& filnavn, Qt::CaseSensitivity cs) const
{
    for (TMDIChild* c : m_children) {
        // Unnamed windows never match, even when the searched name is empty.
        if (!c->filnavn().isEmpty() && c->filnavn().compare(filnavn, cs) == 0)
            return c;
    }
    return nullptr;
}

namespace {

QIcon modifiedMark()
{
    // The dot is drawn once, on the first call, and the same icon is reused afterwards.
    static const QIcon mark = [] {
        QPixmap dot(12, 12);
        dot.fill(Qt::transparent);
        QPainter p(&dot);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x3D, 0x7E, 0xC1));
        p.drawEllipse(QRectF(2, 2, 8, 8));
        return QIcon(dot);
    }();
    return mark;
}

} // namespace

void DocumentArea::showModified(TMDIChild* child, bool modified)
{
    for (int i = 0; i < m_tc->count(); ++i) {
        // Tabs are found by caption text, so a window without a tab is skipped without error.
        if (m_tc->tabText(i) == child->capNavn())
            m_tc->setTabIcon(i, modified ? modifiedMark() : QIcon());
    }
}

// notNum 0 keeps every window. Any other number leaves out the window with that docNo, so a
// closing window loses its tab before it is removed.
void DocumentArea::MakePU(int notNum)
{
    // Removing and adding tabs moves the current index and emits currentChanged; the flag keeps
    // tcChange from activating windows during the rebuild.
    m_rebuilding = true;
    while (m_tc->count() > 0)
        m_tc->removeTab(0);
    for (TMDIChild* c : std::as_const(m_children)) {
        if (c->docNo() != notNum || notNum == 0) {
            const int i = m_tc->addTab(c->capNavn());
            m_tc->setTabToolTip(i, c->filnavn().isEmpty() ? c->capNavn() : c->filnavn());
            if (c->document().isModified())
                m_tc->setTabIcon(i, modifiedMark());
        }
    }
    m_rebuilding = false;
    SetTCindex();
}

void DocumentArea::SetTCindex()
{
    if (!m_active)
        return;
    // The bound is the smaller of the tab count and the window count, because a rebuild that left
    // one window out has fewer tabs than windows.
    for (int i = 0; i < std::min(m_tc->count(), int(m_children.size())); ++i) {
        if (m_tc->tabText(i) == m_active->capNavn()) {
            // Selecting the tab is guarded so it does not come back through tcChange and activate
            // the window again.
            m_rebuilding = true;
            m_tc->setCurrentIndex(i);
            m_rebuilding = false;
            return;
        }
    }
}

void DocumentArea::tcChange(int index)
{
    // The index is -1 when the row has just become empty.
    if (m_rebuilding || index < 0)
        return;
    if (TMDIChild* c = findByCapNavn(m_tc->tabText(index))) {
        activate(c);
        // tabChosen is emitted only for a choice the user made, never while the row is rebuilt.
        emit tabChosen(c);
    }
}
