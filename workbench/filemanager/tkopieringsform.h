// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "filemanagerui.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

// The confirmation window of a copy, move or delete: where from, where to, what, and "Ja".
class Tkopieringsform : public QDialog {
    Q_OBJECT
public:
    explicit Tkopieringsform(QWidget* parent = nullptr);

    void fill(const Confirmation& c);
    QPushButton* jaButton() const { return m_ja; }

private:
    QLineEdit* Editsource;
    QLineEdit* EditDest;
    QListWidget* filBox;
    QListWidget* mappeBox;
    QLabel* LabelSpm;
    QLabel* Image1;
    QPushButton* m_ja;
    QPushButton* m_nej;
};
