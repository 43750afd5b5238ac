// SPDX-License-Identifier: GPL-3.0-or-later
#include "tpopupform.h"

#include "strukturvisning.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QListWidget>
#include <QScreen>
#include <QVBoxLayout>

// Shows a tool window listing the members of an object and reports the one chosen. visMedlemmer
// fills the list, keeps the object's node and places the window on screen at the given point. Keys
// typed in the list are caught by the event filter, turned into characters and handed to the free
// function boxKeyPress, whose verdict inserts, closes or leaves the key to the list. Inserting
// hides the window and emits medlemValgt with the item text, the suffix and the node.
Tpopupform::Tpopupform(QWidget* parent)
    : QWidget(
        parent, Qt::Tool | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , m_box(new QListWidget(this))
{
    setObjectName(QStringLiteral("Tpopupform"));
    setWindowTitle(QStringLiteral("Metoder og egenskaber"));
    m_box->setObjectName(QStringLiteral("box"));
    m_box->setSelectionMode(QAbstractItemView::SingleSelection);
    m_box->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_box->setAlternatingRowColors(true);
    m_box->setIconSize(QSize(16, 16));
    auto* kol = new QVBoxLayout(this);
    kol->setContentsMargins(0, 0, 0, 0);
    kol->addWidget(m_box);
    resize(230, 260);
    m_box->installEventFilter(this);
    connect(m_box, &QListWidget::itemDoubleClicked, this, &Tpopupform::boxDblClick);
}

bool Tpopupform::visMedlemmer(const Medlemsliste& liste, const StrukturVisning* ikoner, QPoint ved)
{
    m_box->clear();
    // When the list is not to be shown, the cleared window is hidden and false tells the caller
    // nothing is on screen.
    if (!liste.vises()) {
        hide();
        return false;
    }
    m_objNode = liste.objNode;
    for (const MedlemsPunkt& p : liste.punkter) {
        auto* item = new QListWidgetItem(p.tekst, m_box);
        if (ikoner)
            item->setIcon(ikoner->ikon(p.ikon));
    }
    const QScreen* skaerm = QGuiApplication::screenAt(ved);
    if (!skaerm)
        skaerm = QGuiApplication::primaryScreen();
    const QRect plads = skaerm->availableGeometry();
    QPoint p = ved;
    // The point is held so the whole window fits the available area, and on a screen narrower than
    // the window the left edge wins. With an area of 0..1919 and width 230, an x of 1800 becomes
    // 1689.
    p.setX(std::clamp(p.x(), plads.left(), std::max(plads.left(), plads.right() - width())));
    p.setY(std::clamp(p.y(), plads.top(), std::max(plads.top(), plads.bottom() - height())));
    move(p);
    show();
    raise();
    activateWindow();
    // The first member is made current so that Enter or a suffix character inserts it at once.
    m_box->setCurrentRow(0);
    m_box->setFocus();
    return true;
}

void Tpopupform::skjul()
{
    hide();
}

void Tpopupform::indsaet(const QString& suffix)
{
    // Nothing chosen: nothing to insert, the list stays as it is.
    const QListWidgetItem* item = m_box->currentItem();
    if (!item)
        return;
    const int node = m_objNode;
    // The node is reset before hiding and emitting, so an insert without a new visMedlemmer in
    // between reports -1.
    m_objNode = -1;
    hide();
    emit medlemValgt(item->text(), suffix, node);
}

void Tpopupform::boxKeyPress(QChar tegn)
{
    const PopupTast t = ::boxKeyPress(tegn);
    switch (t.handling) {
    case PopupTast::Handling::Indsaet:
        indsaet(t.suffix);
        break;
    case PopupTast::Handling::Luk:
        hide();
        emit lukket();
        break;
    case PopupTast::Handling::Ingen:
        break;
    }
}

void Tpopupform::boxDblClick()
{
    indsaet(QString());
}

bool Tpopupform::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_box || event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    QChar tegn;
    switch (key->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        tegn = u'\r';
        break;
    case Qt::Key_Backspace:
        tegn = u'\b';
        break;
    case Qt::Key_Escape:
        tegn = QChar(0x1b);
        break;
    default:
        if (key->text().size() == 1)
            tegn = key->text().front();
        break;
    }
    // The key is first only classified; a key with no action returns false so the list keeps its
    // own arrow and page navigation, and only keys with an action are carried out and consumed.
    if (tegn.isNull() || ::boxKeyPress(tegn).handling == PopupTast::Handling::Ingen)
        return false; // the list's own navigation
    boxKeyPress(tegn);
    return true;
}
