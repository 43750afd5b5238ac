// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "strukturopslag.h"
#include "strukturpanel.h"

#include <functional>
#include <QWidget>

class Beskrivelsesmodtager;
class InformationsAabner;
class Prompter;
class QAction;
class QCheckBox;
class QLineEdit;
class QPlainTextEdit;
class QToolButton;
class StrukturVisning;

// The object-structure panel on the right of the main window: a find field, the tree of
// script objects with their members, the selected element's definition and the buttons
// that insert it into the active document.
class TStrukturpanel : public QWidget {
    Q_OBJECT
public:
    TStrukturpanel(Prompter& prompter, QWidget* parent = nullptr);

    // Where the files are; strukturfile and datafile are what HentStruktur loads.
    QString strukturdir;
    QString strukturfile;
    QString datafile;
    QString udDir;
    QString eksemDir;
    const QString& udFileName() const { return m_filer.udFileName; }
    const QString& eksFilename() const { return m_filer.eksFilename; }

    // Inserts a text at the caret of the active document; false when none is open.
    std::function<bool(const QString&)> indsaetter;
    std::function<bool()> harDokument;
    void setBeskrivelser(Beskrivelsesmodtager* modtager) { m_beskrivelser = modtager; }
    void setInformationsAabner(InformationsAabner* aabner);
    // Enabled states; also when documents open and close ("Udskriv" needs one).
    void opdaterHandlinger();

    void HentStruktur();
    void FindBeskrivelse(const QString& aOrd);
    void objektstrukturClick();
    void InsertText(const QString& fName);
    // "Struktur fokus": the node shown, selected and expanded, its definition in defMemo.
    void fokus(int node);
    // Selects a node without collapsing the tree (a member chosen in the pop-up).
    void vaelg(int node);

    bool AnvendKortUdskrift() const;
    void setAnvendKortUdskrift(bool on);
    void setBredde(int bredde);
    void visBreddeDialog();

    const ObjektStruktur& struktur() const;
    const StrukturOpslag& opslag() const { return m_opslag; }
    StrukturVisning* trae() const { return m_trae; }
    QPlainTextEdit* defMemo() const { return m_defMemo; }
    QLineEdit* findEdit() const { return m_findEdit; }
    QAction* action(const QString& objectName) const;

signals:
    void strukturboksOensket();
    // "Åben strukturprogrammet...": the sibling program that edits object structures.
    void strukturprogramOensket();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void byg();
    QToolButton* bygSammenfoldKnap();
    void visDefinition(int node);
    // The selected element's files into m_filer; false when its name is refused, which is
    // said when `visAfvisning`.
    bool tagElementfiler(int node, bool visAfvisning);

    Prompter& m_prompter;
    StrukturVisning* m_trae = nullptr;
    StrukturOpslag m_opslag;
    QLineEdit* m_findEdit = nullptr;
    QPlainTextEdit* m_defMemo = nullptr;
    QCheckBox* m_kortUdskrift = nullptr;
    QAction* m_searchVb = nullptr;
    QAction* m_udskriv = nullptr;
    Strukturpanel::Elementfiler m_filer;
    Beskrivelsesmodtager* m_beskrivelser = nullptr;
    InformationsAabner* m_info = nullptr;
    QAction* m_infoMenu = nullptr;
};
