// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "medlemspopup.h"

#include <QWidget>

class QListWidget;
class StrukturVisning;

// "Metoder og egenskaber": the members of an object, offered after "variable." is typed.
// It only lists and reports the choice; the document window inserts it.
class Tpopupform : public QWidget {
    Q_OBJECT
public:
    explicit Tpopupform(QWidget* parent = nullptr);

    // Fills the list with the icons of the structure tree, places the window at `ved`
    // (global; kept on the screen), selects the first member and takes the focus.
    // False, and hidden, when the list has nothing.
    bool visMedlemmer(const Medlemsliste& liste, const StrukturVisning* ikoner, QPoint ved);
    int objNode() const { return m_objNode; }
    void skjul();

    QListWidget* box() const { return m_box; }
    // boxKeyPress and boxDblClick, for a character typed in the list.
    void boxKeyPress(QChar tegn);
    void boxDblClick();

signals:
    void medlemValgt(const QString& medlem, const QString& suffix, int objNode);
    void lukket();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void indsaet(const QString& suffix);

    QListWidget* m_box;
    int m_objNode = -1;
};
