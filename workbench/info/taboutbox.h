#pragma once

#include <QDialog>

// "Information": the program's picture and its version history, closed with "Luk".
class TAboutBox : public QDialog {
    Q_OBJECT
public:
    explicit TAboutBox(QWidget* parent = nullptr);

    // The version history as the window shows it: year and program, then the version.
    static QList<QPair<QString, QString>> versioner();

private:
    QWidget* bygPanel();
};
