// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "filemanagerui.h"

#include <functional>
#include <optional>
#include <QDialog>
#include <QPixmap>

class QAction;
class QCheckBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTabWidget;

// The properties window of a file, a folder or a drive: one page at a time, the one the
// program chose. On the file page the read-only and hidden attributes can be changed.
class Tfilinfoform : public QDialog {
    Q_OBJECT
public:
    explicit Tfilinfoform(QWidget* parent = nullptr);

    // Sets the attributes of a file; its path afterwards, nothing when they were not set.
    std::function<std::optional<QString>(const QString& path, bool readOnly, bool hidden)> anvend;

    void showFile(const FilePage& page);
    void showFolder(const FolderPage& page);
    void showDrive(const DrivePage& page);

    QString Filnavn; // the file last shown, which "Anvend" acts on
    int SideNummer = 0; // 0 file, 1 drive, 2 folder

    QTabWidget* bog() const { return Bog; }
    QPushButton* anvendButton() const { return m_anvend; }
    QCheckBox* readOnlyBox() const { return cbReadOnly; }
    QCheckBox* hiddenBox() const { return cbHidden; }
    QString shownName() const;
    QString shownCreated() const;
    // The picture beside the name; null when there is none.
    QPixmap shownIcon() const;

private:
    QWidget* makeFilePage();
    QWidget* makeDrivePage();
    QWidget* makeFolderPage();
    void choosePage(int page, const QString& caption);
    void aAnvendExecute();
    void updateSizeActions();

    QTabWidget* Bog;
    QLineEdit* EditFilnavn;
    QLabel* ikonBox;
    QLineEdit* EditPath;
    QLabel* LabelSize;
    QLabel* LabelOprettet;
    QLabel* LabelForandret;
    QLabel* LabelAabnet;
    QCheckBox* cbReadOnly;
    QCheckBox* cbHidden;
    QPushButton* m_anvend;
    QLabel* LabelFiltype;
    QLineEdit* EditDisknavn;
    QLabel* LabelFreeSpace;
    QLabel* LabelAnvendtSpace;
    QLabel* LabelKapasitet;
    QProgressBar* ProgressBar;
    QLabel* LabelType;
    QLabel* LabelFilsystem;
    QLineEdit* EditMappenavn;
    QLabel* LabelPlacering;
    QLabel* LabelMappeSize;
    QLabel* LabelMappeIndhold;
    QLabel* LabeloprettelsesDato;
    QAction* aUdfold;
    QAction* aSammenfold;
};
