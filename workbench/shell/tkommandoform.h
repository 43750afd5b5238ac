#pragma once

#include <QDialog>

class QLineEdit;

// "Kommandoboks": a command and its parameters, run on "Kør" or Enter; the box stays open
// until "Annuller" or Escape. Its position is kept in kommandoptions.txt.
class Tkommandoform : public QDialog {
    Q_OBJECT
public:
    Tkommandoform(QString optfil, QWidget* parent);

    bool opstart = true;
    QString kommando() const;
    QString parametre() const;
    QLineEdit* kommandoEdit() const { return m_kommandoEdit; }
    QLineEdit* parameterEdit() const { return m_parameterEdit; }

    void HentOpt();
    void GemOpt() const;

signals:
    void runRequested(const QString& command, const QString& parameters);
    void informationRequested(const QString& topic);

protected:
    void showEvent(QShowEvent* event) override;

private:
    QString m_optfil;
    QLineEdit* m_kommandoEdit;
    QLineEdit* m_parameterEdit;
};
