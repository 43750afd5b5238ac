// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "filemanagerui.h"

#include <QDialog>

class QButtonGroup;
class QLabel;
class QListWidget;
class QPushButton;

// "Hvad skal der gøres": names that exist at the destination and what to do with them.
// The window keeps the last choice for the next time.
class TfileExistsForm : public QDialog {
    Q_OBJECT
public:
    explicit TfileExistsForm(QWidget* parent = nullptr);

    void fill(const QStringList& names);
    ExistingChoice choice() const;
    void setChoice(ExistingChoice choice);
    QPushButton* forsaetButton() const { return m_forsaet; }

private:
    QLabel* filinfoLabel;
    QListWidget* fileBox;
    QButtonGroup* m_handling;
    QPushButton* m_forsaet;
};
