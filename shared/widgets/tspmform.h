// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

class QPlainTextEdit;
class QPushButton;

// The yes/no question box "Spørgemål": the caller fills the read-only text with lines;
// "Ja" accepts, "Nej" (which has the focus) rejects. Centred on its parent, on top.
class Tspmform : public QDialog {
    Q_OBJECT
public:
    explicit Tspmform(QWidget* parent = nullptr);

    void setLines(const QStringList& lines);
    QString text() const;
    QPushButton* jaButton() const { return m_ja; }
    QPushButton* nejButton() const { return m_nej; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    QPlainTextEdit* m_tekst;
    QPushButton* m_ja;
    QPushButton* m_nej;
};
