// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "vbschecker.h"

#include <optional>
#include <QString>

// What the editor of a script document needs to tell about itself while the user types.
class SkriveDokument {
public:
    virtual ~SkriveDokument() = default;
    virtual QString linje(int indeks) const = 0; // empty beyond the last line
    virtual int caretPosition() const = 0; // characters from the start, a break counts one
    virtual QString linjeFoerCaret() const = 0; // the caret line's text left of the caret
};

// The caret as it was at the last caret update (key release, mouse release, ...); key
// presses are handled with these values, not the live ones.
struct CaretStatus {
    int LinieAntal = 0;
    int posY = 0; // 0-based line of the caret
    int posX = 0;
};

// What a keystroke asks of the window.
struct Skrivehandling {
    struct Erstatning {
        int start = 0;
        int laengde = 0;
        QString tekst;
    };
    std::optional<Erstatning> erstatning; // word correction in the editor
    int fokusNode = -1; // "Struktur fokus": collapse, show, select and expand this node
    std::optional<Blokafslutning> blok; // append with blokTilfoejelse()
    QString popupType; // show the member pop-up for this type (visMedlemmer)
    bool infoTilfoejet = false; // a report went to the information list
};

// Word tracking, dot and Enter handling while a script document is typed in: the word
// being typed is followed letter by letter, corrected to the structure's letter case,
// and a dot after an object variable asks for the member pop-up.
class Skrivehjaelp {
public:
    Skrivehjaelp(VbsChecker* checker, const StrukturOpslag* opslag);

    bool AnvendPU = false; // "Kode popup"
    bool AnvendStrukturFocus = false; // "Struktur fokus"
    bool AnvendAutoWord = false; // "Ordredigering"

    void XYinfo(const CaretStatus& caret) { m_caret = caret; }
    const CaretStatus& caret() const { return m_caret; }

    enum class Tast { Enter, Navigation, Tilbage, Andet };
    // The kind of a key (a Qt::Key value).
    static Tast tastArt(int key);
    // Key down: navigation keys and Backspace end tracking; Enter corrects the tracked
    // word when "Ordredigering" is on.
    Skrivehandling tastNed(Tast tast);
    // Key press of a character, before the editor inserts it ('\r' for Enter).
    Skrivehandling tastTryk(QChar tegn, const SkriveDokument& dok);
    // Mouse release, or the pop-up being shown.
    void afslutOrd() { m_ordS.clear(); }

    const QString& ordS() const { return m_ordS; }
    int startpos() const { return m_startpos; }
    int selL() const { return int(m_ordS.size()); }

private:
    Skrivehandling enter(const SkriveDokument& dok);
    Skrivehandling prik(const SkriveDokument& dok);
    void ordKorrektion(Skrivehandling& h, bool medFokus) const;

    VbsChecker* m_checker;
    const StrukturOpslag* m_opslag;
    CaretStatus m_caret;
    QString m_ordS;
    int m_startpos = 0;
};
