// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

class QCheckBox;
class QComboBox;
class QFileSystemModel;
class QLabel;
class QLineEdit;
class QTreeView;
class VinduespladsFil;

// "Kopier fil": where the file panel's selected file is copied to, under which name, and
// whether the original then goes to the recycle bin. Its position is kept in
// kopieroptions.txt.
class Tkopiform : public QDialog {
    Q_OBJECT
public:
    Tkopiform(QString optfil, QWidget* parent);

    // Fills the window for a file: its information text, the folder shown in the folder
    // list, and the destination folder, name and extension taken from the file.
    void fyld(const QString& src, const QString& info, const QString& panelMappe);

    QString mappe() const;
    QString filnavn() const;
    QString ext() const;
    bool sletOriginal() const;

    QLineEdit* mappeEdit() const { return m_mappeEdit; }
    QLineEdit* filnavnEdit() const { return m_filnavnEdit; }
    QLineEdit* extEdit() const { return m_extEdit; }
    QCheckBox* sletBox() const { return m_sletBox; }
    QLabel* infoLabel() const { return m_infoLabel; }

    // Its place, read when it is first shown and kept in its settings file.
    const VinduespladsFil& plads() const { return *m_plads; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void DirboxChange(const QString& mappe);
    void DriveBoxChange(int index);

    VinduespladsFil* m_plads;
    QLineEdit* m_mappeEdit;
    QLineEdit* m_filnavnEdit;
    QLineEdit* m_extEdit;
    QLabel* m_infoLabel;
    QCheckBox* m_sletBox;
    QFileSystemModel* m_dirs;
    QTreeView* m_dirbox;
    QComboBox* m_driveBox;
};
