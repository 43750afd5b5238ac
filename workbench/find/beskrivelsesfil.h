// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "shared/result.h"
#include "shared/textfile.h"

// The text files behind the descriptions panel's two memos: one memo line a line, CR LF
// after every line, in the encoding the file was read in (mark included).
namespace Beskrivelsesfil {

struct Memotekst {
    QString tekst; // memo lines joined by '\n', no final line break
    TextEncoding kodning = TextEncoding::Ansi;
};

Result<Memotekst> hent(const QString& sti);
// Writes atomically; a missing folder is made first (work folders from before the
// descriptions folder shipped lack it).
Status gem(const QString& sti, const QString& tekst, TextEncoding kodning);

} // namespace Beskrivelsesfil
