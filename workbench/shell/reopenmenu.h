// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "treopenfiler.h"

#include <QObject>

class QAction;
class QMenu;

// Shows a recent list in its sub-menu: a header item, the entries, a separator and the
// entry that clears the list. Built anew every time the sub-menu opens.
class ReopenMenu : public QObject {
    Q_OBJECT
public:
    struct Captions {
        QString empty; // header while the list is empty ("Ingen dokumenter")
        QString full; // header while it has entries ("Filliste")
        QString deleteCaption; // "Slet listen"
        QString deleteHint;
    };

    ReopenMenu(TReopenFiler& list, QMenu* mainItem, QAction* header, Captions captions,
        QObject* parent = nullptr);

    void MakeMenu();
    QMenu* menu() const { return m_menu; }

signals:
    void OnKlik(const QString& filnavn);

private:
    void clearEntries();

    TReopenFiler& m_list;
    QMenu* m_menu;
    QAction* m_header;
    Captions m_captions;
    QList<QAction*> m_entries;
};
