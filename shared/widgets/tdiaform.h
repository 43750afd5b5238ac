// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

// The three-way question box "Spørgsmål": "Ja", "Nej", "Annuller", "Ja" focused. Each time
// it is shown it stands 300 pixels right of and below its parent's top-left corner.
class TdiaForm : public QDialog {
    Q_OBJECT
public:
    enum Choice { Yes = 1, No = 2, Cancel = 0 };

    explicit TdiaForm(QWidget* parent = nullptr);

    void setText(const QString& text);
    QString text() const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    QLabel* m_tekst;
    QPushButton* m_ja;
};
