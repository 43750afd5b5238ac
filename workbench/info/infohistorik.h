// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

// The viewer's history: the pages loaded from the text-file folder, in the order the
// rules below give, with the current position. It decides; the windows show and navigate.
class InfoHistorik {
public:
    const QStringList& sider() const { return m_sider; }
    int urlIndex() const { return m_index; }
    bool naviKlikket() const { return m_naviKlikket; }
    QString aktuel() const;

    // A page P has loaded. A page reached through the history only moves the selection;
    // any other goes after the current one, the later entries staying behind it.
    void sideIndlaest(const QString& p);
    // A navigation that was started and failed must not leave the history waiting.
    void navigationFejlet() { m_naviKlikket = false; }

    enum class Skridt { Foerste, Tilbage, Frem, Sidste };
    bool kan(Skridt skridt) const;
    // Moves the position and returns the page to open; empty when the step is not possible.
    QString gaa(Skridt skridt);
    // A double-click on entry `index` of the history window.
    QString vaelg(int index);

    // Removes later copies of an entry (case ignored); the current page stays current.
    // Returns the number removed.
    int rensDobbelt();
    void sletAlle();

    // The history window's message after rensDobbelt.
    static QString rensBesked(int fjernet);

private:
    QString navigerTil(int index);

    QStringList m_sider;
    int m_index = -1;
    bool m_naviKlikket = false;
};
