// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

class QLineEdit;
class QPushButton;
class TMainForm;

// "Bestem mapper": the user name and the three personal folders built from it.
class Tmappeform : public QDialog {
    Q_OBJECT
public:
    explicit Tmappeform(TMainForm& main);

    QLineEdit* brugerEdit() const { return m_bruger; }
    QLineEdit* edit(int i) const { return m_edits[i]; }

    void opretKnapClick();
    void okButtonClick();

signals:
    // The help button: the topic of the program's guide.
    void informationRequested(const QString& topic);

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    TMainForm& m_main;
    QLineEdit* m_bruger;
    QLineEdit* m_edits[3];
};
