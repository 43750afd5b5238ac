// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "printmath.h"
#include "shared/prompter.h"
#include "shared/result.h"

#include <functional>
#include <QDialog>

class QLineEdit;
class QPushButton;
class QTextDocument;
class VinduespladsFil;

// The print dialog "Udskriv dokument": four margins in centimetres and a copy count.
// Ravnpen opens it modally and prints after "Print" closed it with OK (udskriv); Tavlebygger
// shows it beside its editor and its "Print" button prints the editor's text at once.
class Tprintform : public QDialog {
    Q_OBJECT
public:
    enum class Program { Ravnpen, Tavlebygger };

    Tprintform(Program program, Prompter& prompter, QString optfil, QWidget* parent = nullptr);

    // Tavlebygger: where the "Print" button takes its text from.
    void setDocumentSource(std::function<const QTextDocument*()> source);
    // Where a print goes when no printer is set up.
    void setPdfPath(const QString& path) { m_pdfPath = path; }
    QString pdfPath() const { return m_pdfPath; }

    // Prints with the fields' values; false with the message when a field is empty or a
    // margin is not a number.
    bool udskriv(const QTextDocument& document);

    void Standard();
    // Its place, kept in `optfil`. Ravnpen reads it before the first print, Tavlebygger at
    // once.
    VinduespladsFil& plads() { return *m_plads; }

    QLineEdit* field(int i) const { return m_edits[i]; } // 0..3 margins, 4 copies
    QPushButton* printKnap() const { return m_print; }

private:
    void filter(int i);
    void printClicked();

    Program m_program;
    Prompter& m_prompter;
    VinduespladsFil* m_plads;
    QString m_pdfPath;
    std::function<const QTextDocument*()> m_source;
    QLineEdit* m_edits[5] {};
    QPushButton* m_print = nullptr;
    bool m_filtering = false;
};
