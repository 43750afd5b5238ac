// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

class QLineEdit;
class VinduespladsFil;

// "Kommandoboks": a command and its parameters, run on "Kør" or Enter; the box stays open
// until "Annuller" or Escape. Its position is kept in kommandoptions.txt.
class Tkommandoform : public QDialog {
    Q_OBJECT
public:
    Tkommandoform(QString optfil, QWidget* parent);

    QString kommando() const;
    QString parametre() const;
    QLineEdit* kommandoEdit() const { return m_kommandoEdit; }
    QLineEdit* parameterEdit() const { return m_parameterEdit; }

    // Its place, read when it is first shown and kept in its settings file.
    const VinduespladsFil& plads() const { return *m_plads; }

signals:
    void runRequested(const QString& command, const QString& parameters);
    void informationRequested(const QString& topic);

private:
    VinduespladsFil* m_plads;
    QLineEdit* m_kommandoEdit;
    QLineEdit* m_parameterEdit;
};
