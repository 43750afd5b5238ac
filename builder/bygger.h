// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "registrering.h"
#include "shared/prompter.h"
#include "shared/result.h"
#include "shared/struktur/strukturmodel.h"

#include <optional>
#include <QString>
#include <QStringList>

class QTextDocument;

// The fields of one node on the page "Strukturen".
struct NodeFelter {
    QString tekst;
    QString data;
    int ikon = 0;
    bool sorter = false;
    bool gem = true;
};

// What Tavlebygger's main window does, without the window: the registered structures, and
// the node operations with their questions and messages. The node text is the editor's
// document; every message goes through the prompter.
class Bygger {
public:
    Bygger(StrukturModel& model, QTextDocument& tekst, Prompter& prompter, QString progdir);

    QString progdir() const { return m_progdir; }
    QString programdir() const { return m_programdir; }
    QString optionsDir() const { return m_programdir + QStringLiteral("/options"); }

    // Page "Projekter". Each returns the entry ("Navn.txt") now loaded or created.
    QStringList LoadStrukturBoks() const;
    std::optional<QString> opret(const QString& navn, const QString& mappe);
    std::optional<QString> indlaes(const QString& entry);
    std::optional<Registrering> stier(const QString& entry) const;
    bool sletStruktur(const QString& entry);

    // Page "Strukturen".
    std::optional<NodeFelter> klikNode(bool arranger);
    bool indsaet(const NodeFelter& felter);
    bool indsaetVedEnter(NodeFelter& felter, bool autoNavn);
    bool rediger(const NodeFelter& felter);
    QString fn() const;
    void check(const QString& data);
    bool sletNode();
    QString nodeFil(const QString& data) const;
    QString currentEntry() const { return m_entry; }

    // The text in the editor belongs to one node's page (after a click, an insert or a
    // change). Before that text is replaced or its window goes, tekstKanGaa asks whether
    // to save unsaved changes; false when the save failed and the text must stay.
    bool tekstKanGaa();
    QString tekstFil() const { return m_tekstFil; }
    void glemTekst(); // empties the text; it belongs to no node now

    // For a quit that may not ask (the system is ending the session): copies of what is
    // not saved, the tree and the text being edited, written to `mappe`. The files of the
    // structure stay as they were saved last. The copies' paths; an error when one could
    // not be written (the others are still written).
    Result<QStringList> gemKopier(const QString& mappe) const;

private:
    QString firstOr(const QString& entry) const;
    bool brugEksisterende(const QString& navn, const QString& mappe);
    std::optional<Registrering> registrering(const QString& entry) const;
    QString absolute(const QString& folder) const;
    bool saveText(const QString& path);
    void reportSaveError();
    void tomTekst(const QString& ejer);
    QStringList sider(const Registrering& reg) const;

    StrukturModel& m_model;
    QTextDocument& m_tekst;
    Prompter& m_prompter;
    QString m_progdir;
    QString m_programdir;
    QString m_entry;
    QString m_tekstFil; // the page the editor's text belongs to; empty for none
};
