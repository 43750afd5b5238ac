// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

class Prompter;
class QLineEdit;

// "Objektstruktur": the width of the object-structure panel, typed and held to 238..360.
class Tstrukturpanelform : public QDialog {
    Q_OBJECT
public:
    Tstrukturpanelform(Prompter& prompter, int bredde, QWidget* parent = nullptr);

    int bredde() const { return m_bredde; }
    QLineEdit* BreddeEdit() const { return m_edit; }
    void saetBredde(); // "Sæt bredde"

private:
    Prompter& m_prompter;
    QLineEdit* m_edit;
    int m_bredde;
};
