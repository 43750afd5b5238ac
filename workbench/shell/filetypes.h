// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "typeliste.h"

#include <QObject>
#include <QStringList>

class FolderView;
class Prompter;
class QComboBox;
class Topenform;
class Ttypeform;

// The file-type list and what is made from it: the file-type box of the main window, the
// filters of the file panel and the rows of "Vælg filtype". Owns the two type windows.
class FileTypes : public QObject {
    Q_OBJECT
public:
    FileTypes(const QString& optdir, Prompter& prompter, QComboBox* filtypeBox,
        FolderView* folderView, QWidget* windowParent);

    QStringList filliste; // the lines of typeliste.txt
    int filtypeBoxItemIndex = 0;

    void load(); // reads typeliste.txt
    void MakeTypelister(bool keepOpenList);
    // Writes typeliste.txt from the "Filtyper" window and rebuilds the lists made from it; a
    // failed write is shown and changes nothing, so the lists keep what is on disk.
    void GemTypeliste();
    void LoadFilliste();
    QList<FileType> types() const { return Typeliste::fromLines(filliste); }
    bool isItTextfile(const QString& ext) const;
    // The file-type box shows the type of a document's extension (any letter case), when
    // the list has one; otherwise it stays as it is.
    void followDocument(const QString& docExt);

    Ttypeform* typeform() const { return m_typeform; }
    Topenform* openform() const { return m_openform; }

private:
    Prompter& m_prompter;
    QString m_typelisteNavn;
    QComboBox* m_filtypeBox;
    FolderView* m_folderView;
    Ttypeform* m_typeform;
    Topenform* m_openform;
};
