// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "workbench/editor/opendocuments.h"

#include <QList>
#include <QString>
#include <QStringView>

// Finding a text in a text. Positions are characters from 0, a line break ('\n') counting
// as one. Without options a search ignores case and matches inside words.
namespace Soegning {

struct Valg {
    bool heleOrd = false; // "Kun hele ord"
    bool storeSmaa = false; // "Forskel på store og små bogstaver"
};

struct Match {
    int start = -1;
    int length = 0;
    bool fundet() const { return start >= 0; }
};

bool erOrdtegn(QChar c);

// The first match that starts at or after `fra` and ends at or before `til` (-1: the end).
Match findNaeste(QStringView tekst, QStringView soeg, int fra, Valg valg, int til = -1);
// The last match that lies wholly before `foer`.
Match findForrige(QStringView tekst, QStringView soeg, int foer, Valg valg);
// Every match from the start, each search going on after the previous match.
QList<int> findAlle(QStringView tekst, QStringView soeg, Valg valg);

// The edits that replace every match (in positions of the unchanged text). The search goes
// on after each match, so it ends also when the replacement holds the search text.
QList<TextEdit> erstatAlle(QStringView tekst, QStringView soeg, const QString& med, Valg valg);
QString anvend(QStringView tekst, const QList<TextEdit>& edits);

// The line on which `pos` stands, without its line break. A line longer than `maks`
// characters is cut to a piece around the position, so a file of one huge line still
// gives a readable hit.
QString linjeVed(QStringView tekst, int pos, int maks = 400);

// The lines of many hits in one text, in rising positions: each line is found once, so a
// file of one huge line with many hits still takes time in proportion to its size.
class Linjer {
public:
    explicit Linjer(QStringView tekst)
        : m_tekst(tekst)
    { }
    QString ved(int pos, int maks = 400);

private:
    QStringView m_tekst;
    int m_start = 0;
    int m_slut = -1; // the current line's end; -1 before the first line is found
};

} // namespace Soegning
