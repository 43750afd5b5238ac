// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "shared/result.h"
#include "shared/textfile.h"
#include "workbench/scripthelp/beskrivelsesmodtager.h"

#include <functional>
#include <QWidget>

class Prompter;
class QAction;
class QPlainTextEdit;
class QToolBar;
class VinduespladsFil;

// "Aktuelle element": the printout and the description of the element selected in the
// object-structure panel, both editable and saved back to the element's own files.
class TeksForm : public QWidget, public Beskrivelsesmodtager {
    Q_OBJECT
public:
    TeksForm(Prompter& prompter, const QString& optfil, QWidget* parent = nullptr);

    // Called with the files of the element the panel has loaded: a memo whose file does
    // not exist is emptied.
    void setFileVar(const QString& fName1, const QString& fName2);
    // Its place, size and whether it was open, kept in `optfil`.
    const VinduespladsFil& plads() const { return *m_plads; }
    // The main window's "Udskriv" (insert the printout into the document) on the tool bar.
    void setUdskrivHandling(QAction* udskriv);
    // The program information topic "Beskrivelse".
    std::function<void(const QString&)> programInfo;

    bool gemBeskrivelse();
    bool gemUdskrift();
    bool gemBegge();

    // Beskrivelsesmodtager
    bool erSynlig() const override { return isVisible(); }
    void rydOgDeaktiver() override;
    void visElement(const QString& nodeTekst, const QString& eksFilename, const QString& udFileName,
        bool rydFoerst) override;

    QString eksName() const { return m_eksName; }
    QString udsName() const { return m_udsName; }
    QPlainTextEdit* eksMemo() const { return m_eksMemo; }
    QPlainTextEdit* udsMemo() const { return m_udsMemo; }
    QAction* action(const QString& objectName) const;
    void opdaterHandlinger();

private:
    void byg();
    bool laes(QPlainTextEdit* memo, const QString& sti, TextEncoding& kodning);
    static void saet(QPlainTextEdit* memo, const QString& tekst);
    bool gem(QPlainTextEdit* memo, const QString& sti, TextEncoding kodning);

    Prompter& m_prompter;
    VinduespladsFil* m_plads;
    QString m_eksName;
    QString m_udsName;
    TextEncoding m_eksKodning = TextEncoding::Ansi;
    TextEncoding m_udsKodning = TextEncoding::Ansi;
    QPlainTextEdit* m_udsMemo = nullptr;
    QPlainTextEdit* m_eksMemo = nullptr;
    QToolBar* m_bar = nullptr;
    QAction* m_agem = nullptr;
    QAction* m_agemUds = nullptr;
    QAction* m_agemEks = nullptr;
};
