// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "soegedialog.h"

class QLabel;

// "Erstat": finds from the selection (from the top when nothing is selected), replaces one
// match at a time or all of them as one step the user can undo.
class TErstatDialog : public SoegeDialog {
    Q_OBJECT
public:
    TErstatDialog(FindHost& host, QWidget* parent = nullptr);

    QString erstatTekst() const;
    void setErstatTekst(const QString& tekst);

    // Also puts the search text in "Erstat med" while that is empty, so "Erstat alle" before
    // a replacement is typed changes nothing instead of removing every match.
    void vis() override;

    bool findNaeste();
    // Replaces the next match and leaves the replacement selected, so the following step
    // goes on after it.
    bool erstat();
    // The number replaced.
    int erstatAlle();

protected:
    void opdater() override;

private:
    QLineEdit* m_erstat;
    QLabel* m_besked;
    QList<QPushButton*> m_soegeKnapper;
};
