// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "shared/result.h"

#include <QWidget>

class InfoHistorik;
class QListWidget;
class QStatusBar;
class QPushButton;

// "Urlboks": the viewer's history, with jumping to an entry, removing duplicates and
// clearing. The viewer owns the history; this window shows it and asks for jumps.
class Turlform : public QWidget {
    Q_OBJECT
public:
    Turlform(InfoHistorik& historik, const QString& optFilnavn, QWidget* parent = nullptr);

    // Shows the history again after it changed.
    void visListe();
    QListWidget* urlListe() const { return m_liste; }
    QString infoBar() const;
    void ArensDobbelt();
    void AsletAlle();
    Status gemOpt();
    bool vistEngang() const { return m_vist; }

signals:
    void aabnIndeks(int index); // a double-click on an entry

protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    InfoHistorik& m_historik;
    QString m_optFilnavn;
    QListWidget* m_liste;
    QPushButton* m_rens;
    QPushButton* m_slet;
    QStatusBar* m_infoBar;
    bool m_vist = false;
};
