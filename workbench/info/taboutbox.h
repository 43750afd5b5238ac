// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

// "Information": the program's picture and its version history, closed with "Luk".
class TAboutBox : public QDialog {
    Q_OBJECT
public:
    explicit TAboutBox(QWidget* parent = nullptr);

    // The version history as the window shows it: year and program, then the version.
    static QList<QPair<QString, QString>> versioner();
    // The line that names the licence the programs are given under.
    static QString licenslinje();

private:
    QWidget* bygPanel();
};
