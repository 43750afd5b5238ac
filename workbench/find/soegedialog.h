// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "aktivsoegning.h"

#include <QDialog>

class FindHost;
class DocumentEditor;
class QCheckBox;
class QDialogButtonBox;
class QGridLayout;
class QLineEdit;
class QPushButton;

// What the find and the replace dialog share: the search text, the two options and the
// way to the active document. Both stay open beside the document while the user works.
class SoegeDialog : public QDialog {
    Q_OBJECT
public:
    SoegeDialog(FindHost& host, const QString& titel, QWidget* parent);

    QString soegeTekst() const;
    void setSoegeTekst(const QString& tekst);
    Soegning::Valg valg() const;
    void setValg(Soegning::Valg valg);
    // Shows the dialog with the editor's selection (one line of it) as the search text.
    virtual void vis();

protected:
    // Closed, the dialog hands the keyboard back to the document and its main window.
    void hideEvent(QHideEvent* event) override;
    DocumentEditor* editor() const;
    QPushButton* knap(const QString& tekst);
    // Fields a dialog adds below the search text are made after the options, so Tab would
    // jump over them: this puts them between the search text and the options.
    void efterSoegefeltet(const QList<QWidget*>& felter);
    QGridLayout* gitter() const { return m_gitter; }
    QDialogButtonBox* knapper() const { return m_knapper; }
    virtual void opdater();

    FindHost& m_host;

private:
    QLineEdit* m_soeg;
    QCheckBox* m_heleOrd;
    QCheckBox* m_storeSmaa;
    QGridLayout* m_gitter;
    QDialogButtonBox* m_knapper;
};
