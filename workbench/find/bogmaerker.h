// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "shared/result.h"

#include <QStringList>

// The bookmark list: texts in the order they came, no two equal (compared exactly, so Dim
// and dim are two bookmarks). A text may hold line breaks.
class Bogmaerker {
public:
    const QStringList& tekster() const { return m_tekster; }
    int antal() const { return int(m_tekster.size()); }
    bool erTom() const { return m_tekster.isEmpty(); }

    // InsertInBMliste: false when the text was already there.
    bool indsaet(const QString& tekst);
    void fjern(int index);
    void ryd() { m_tekster.clear(); }

    // A bookmark file: one bookmark a line. Loading replaces the list; a repeated line
    // gives one entry, at its first place. The list is untouched when the file cannot be
    // read, or when it is larger than any bookmark list (the user may pick any file).
    Status hent(const QString& sti);
    static constexpr qint64 kStoersteFil = qint64(4) * 1024 * 1024;
    // Written in Windows-1252 without a mark (UTF-8 with a mark when that cannot hold a
    // text), CR LF after every line; a bookmark over several lines becomes several lines.
    Status gem(const QString& sti) const;

private:
    QStringList m_tekster;
};
