// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "mappevalg.h"
#include "shared/prompter.h"

#include <QDialog>

class QComboBox;
class QFileSystemModel;
class QLineEdit;
class QListView;
class QTreeView;

namespace Tavlebygger {

// The folder chooser "Strukturmappe": a base folder chosen on a volume and in a folder
// tree, a new folder name typed after it, and the resulting path. It creates nothing.
class Tmappeform : public QDialog {
    Q_OBJECT
public:
    Tmappeform(Prompter& prompter, QString progdir, QWidget* parent = nullptr);

    QString path() const;
    MappeValg& valg() { return m_valg; }
    void setBase(const QString& folder);

    QLineEdit* mappeEdit() const { return m_mappeEdit; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void compose();
    void fillDrives();
    void sletKnapClick();

    Prompter& m_prompter;
    QString m_progdir;
    MappeValg m_valg;
    QComboBox* m_driveBox = nullptr;
    QFileSystemModel* m_dirs = nullptr;
    QFileSystemModel* m_files = nullptr;
    QTreeView* m_dirBox = nullptr;
    QListView* m_filBox = nullptr;
    QLineEdit* m_mappeEdit = nullptr;
    QLineEdit* m_dirMemo = nullptr;
};

} // namespace Tavlebygger
