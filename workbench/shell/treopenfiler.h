// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "shared/result.h"

#include <QList>
#include <QString>

enum class TItemtype { itFil, itBibliotek, itAndet };

struct TReopenRec {
    QString Caption;
    QString Filnavn;
};

// A short most-recent-first list of files or folders with a caption each, kept in a small
// list file. The menu that shows it is built from it by ReopenMenu.
class TReopenFiler {
public:
    QString Itemfile;
    int Filantal = 10;
    TItemtype Itemtype = TItemtype::itFil;

    int Antal() const { return int(m_ropen.size()); }
    const QList<TReopenRec>& Ropen() const { return m_ropen; }
    QString GetCaption(int index) const;

    void HentReopenFiler();
    Status GemReopenFiler() const;

    void InsertItem(const QString& FNavn, const QString& MenuCaption);
    void DeleteItem(const QString& FNavn);
    void DeleteItemByCaption(const QString& caption);
    void DeleteItemAt(int index);
    void DeleteAllItems() { m_ropen.clear(); }
    void DeleteItemFile();

    // A click on entry `index`: the name to open, empty when the file or folder has
    // vanished (and then the entry leaves the list).
    QString klik(int index);

private:
    bool exists(const QString& path) const;
    QList<TReopenRec> m_ropen;
};

// The caption of a folder for the recent-folders list: its last component ("Scripts" for
// ".../anna/Scripts/"); for a file name its folder's. Empty when the folder does not exist.
QString GetBibliotek(const QString& FNavn);
