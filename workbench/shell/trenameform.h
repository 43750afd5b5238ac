// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

class QLineEdit;
class VinduespladsFil;

// "Omdøb fil": the new name and extension of the file panel's selected file. Its position
// is kept in renameoptions.txt.
class Trenameform : public QDialog {
    Q_OBJECT
public:
    Trenameform(QString optfil, QWidget* parent);

    // The name and extension of this file in the fields.
    void fyld(const QString& sti);
    QString filnavn() const;
    QString ext() const;
    QLineEdit* filnavnEdit() const { return m_filnavnEdit; }
    QLineEdit* extEdit() const { return m_extEdit; }

    // Its place, read when it is first shown and kept in its settings file.
    const VinduespladsFil& plads() const { return *m_plads; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    VinduespladsFil* m_plads;
    QLineEdit* m_filnavnEdit;
    QLineEdit* m_extEdit;
};
