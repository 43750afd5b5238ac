// SPDX-License-Identifier: GPL-3.0-or-later
#include "reopenmenu.h"

#include "shared/widgets/appicons.h"

#include <QAction>
#include <QDir>
#include <QMenu>

ReopenMenu::ReopenMenu(
    TReopenFiler& list, QMenu* mainItem, QAction* header, Captions captions, QObject* parent)
    : QObject(parent)
    , m_list(list)
    , m_menu(mainItem)
    , m_header(header)
    , m_captions(std::move(captions))
{
    connect(m_menu, &QMenu::aboutToShow, this, &ReopenMenu::MakeMenu);
}

void ReopenMenu::clearEntries()
{
    for (QAction* a : std::as_const(m_entries)) {
        m_menu->removeAction(a);
        a->deleteLater();
    }
    m_entries.clear();
}

void ReopenMenu::MakeMenu()
{
    clearEntries();
    const bool empty = m_list.Antal() == 0;
    m_header->setText(empty ? m_captions.empty : m_captions.full);
    if (empty)
        return;
    m_entries.append(m_menu->addSeparator());
    const QIcon icon
        = themedIcon(m_list.Itemtype == TItemtype::itBibliotek ? "folder" : "text-x-generic");
    for (int k = 0; k < m_list.Antal(); ++k) {
        const TReopenRec& r = m_list.Ropen()[k];
        if (r.Filnavn.isEmpty() && m_list.Itemtype != TItemtype::itAndet)
            break;
        QAction* a = m_menu->addAction(icon, r.Caption);
        a->setStatusTip(QDir::toNativeSeparators(r.Filnavn));
        a->setToolTip(a->statusTip());
        connect(a, &QAction::triggered, this, [this, k] { emit OnKlik(m_list.klik(k)); });
        m_entries.append(a);
    }
    m_entries.append(m_menu->addSeparator());
    if (!m_captions.deleteCaption.isEmpty()) {
        QAction* clear
            = m_menu->addAction(themedIcon("edit-clear-history"), m_captions.deleteCaption);
        clear->setStatusTip(m_captions.deleteHint);
        connect(clear, &QAction::triggered, this, [this] { m_list.DeleteAllItems(); });
        m_entries.append(clear);
    }
}
