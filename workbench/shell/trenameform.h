#pragma once

#include <QDialog>

class QLineEdit;

// "Omdøb fil": the new name and extension of the file panel's selected file. Its position
// is kept in renameoptions.txt.
class Trenameform : public QDialog {
    Q_OBJECT
public:
    Trenameform(QString optfil, QWidget* parent);

    bool opstart = true;
    // The name and extension of this file in the fields.
    void fyld(const QString& sti);
    QString filnavn() const;
    QString ext() const;
    QLineEdit* filnavnEdit() const { return m_filnavnEdit; }
    QLineEdit* extEdit() const { return m_extEdit; }

    void HentOpt();
    void GemOpt() const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    QString m_optfil;
    QLineEdit* m_filnavnEdit;
    QLineEdit* m_extEdit;
};
