// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "objektstruktur.h"
#include "shared/result.h"

#include <optional>
#include <QString>
#include <QStringList>

// What the object-structure panel and its structure box decide, without the windows:
// finding an element, the files a selected element names, what "Udskriv" inserts, the
// panel's width and the composite of home-made structures.
namespace Strukturpanel {

struct Fund {
    int node = -1; // the node to select: the match, or the first node when none was found
    bool fundet = false;
};
// The next node after the selected one (or from the top, when nothing or the first node is
// selected) whose text is the word, A-Z ignoring case. After the last match the first node
// is selected, so the next search starts over.
Fund FindBeskrivelse(const ObjektStruktur& s, QStringView ord, int valgt);

// The printout and description files of the element last selected.
struct Elementfiler {
    QString udFileName;
    QString eksFilename;
};
// The files of a selected node, named by its element key; a node without a key keeps the
// files of the element selected before it. A key that would lead out of the folders (a
// path separator, "..") or that no file name can hold is refused in Danish.
Result<Elementfiler> elementfiler(const ObjektStruktur& s, int node, const QString& udDir,
    const QString& eksemDir, const Elementfiler& forrige);

// What "Udskriv" (and a double-click on a leaf) puts into the document: the selected
// node's text under "Kort udskrift", otherwise the printout file's text. Nothing when
// there is no node to name or no file to read. Line breaks come back as '\n'.
std::optional<QString> InsertText(
    const ObjektStruktur& s, int valgt, bool kortUdskrift, const QString& fName);

// "Sæt bredde": the width typed, held to 238..360.
constexpr int mindsteBredde = 238;
constexpr int stoersteBredde = 360;
Result<int> strukturbredde(const QString& tekst);

// The home-made structures: the *.txt files of strukturdir/strukturer, sorted.
QStringList LoadStrukturBoks(const QString& strukturdir);

// The files the panel loads after "Valgte strukturer". `skjul` alone: nothing to load.
struct StrukturValg {
    bool skjul = false;
    QString strukturfile;
    QString datafile;
};
// Builds the composite of the main structure (when included) and the chosen home-made
// structures, pair by pair, and writes it as sammensatStruktur.txt + sammensatDate.txt.
// With nothing to combine the first home-made structure is loaded on its own.
Result<StrukturValg> valgteStrukturer(const QString& strukturdir, bool medtagHovedstruktur,
    const QStringList& valgte, const QStringList& liste);
StrukturValg hovedstruktur(const QString& strukturdir);

} // namespace Strukturpanel
