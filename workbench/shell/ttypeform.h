// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "typeliste.h"

#include <QDialog>

class Prompter;
class QLineEdit;
class TypeListWidget;
class VinduespladsFil;

// "Filtyper": the user's list of file types, with its active flags. The list keeps the
// order the user gives it (the file-type box and the filters follow that order); new
// types go to the end and "Flyt valgte op/ned" move them.
class Ttypeform : public QDialog {
    Q_OBJECT
public:
    Ttypeform(Prompter& prompter, QString optfil, QWidget* parent);

    void LoadTypeliste(const QList<FileType>& types);
    QList<FileType> types() const;
    void typelisteAdd(const QString& aTekst, const QString& aType, bool check);
    TypeListWidget* list() const { return m_list; }
    QLineEdit* tekstedit() const { return m_tekst; }
    QLineEdit* typeedit() const { return m_type; }

    void indsaet();
    void slet();
    void moveSelected(int by);
    // Its place, read when it is first shown and kept in its settings file.
    const VinduespladsFil& plads() const { return *m_plads; }

signals:
    // "Gem og luk": the list is to be saved and the derived lists rebuilt.
    void gemTypeliste();
    void informationRequested(const QString& topic);

private:
    Prompter& m_prompter;
    VinduespladsFil* m_plads;
    TypeListWidget* m_list;
    QLineEdit* m_tekst;
    QLineEdit* m_type;
};
