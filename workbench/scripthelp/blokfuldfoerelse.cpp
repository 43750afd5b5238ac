// SPDX-License-Identifier: GPL-3.0-or-later
#include "blokfuldfoerelse.h"

namespace {

// n counts the closing text plus the two line breaks that blokTilfoejelse puts before it: "End If"
// has 6 characters, so n is 8.
Blokafslutning afslutning(const char* tekst)
{
    const QString t = QString::fromLatin1(tekst);
    return { t, int(t.size()) + 2 };
}

// Any nr outside 1 to the token count yields false, so the rules can ask for the second or fourth
// token of a short line without checking its length.
bool tokenEr(const QStringList& tokens, int nr, const char* ord)
{
    // nr counts from 1, as one reads a line
    return nr >= 1 && nr <= tokens.size() && tokens[nr - 1] == QLatin1String(ord);
}

} // namespace

bool erForEachLinie(const QStringList& tokens)
{
    return tokens.size() > 4 && tokenEr(tokens, 2, "each") && !tokenEr(tokens, 1, "set");
}

// Rules are tried in order and the first match returns. An If counts only when "then" is its last
// token, so a one-line If gets nothing, and so does a bare "do". For Each is tested last.
std::optional<Blokafslutning> findBlokafslutning(const QStringList& tokens)
{
    if (tokens.isEmpty())
        return std::nullopt;
    if (tokenEr(tokens, 1, "if") && tokens.back() == QLatin1String("then"))
        return afslutning("End If");
    if (tokenEr(tokens, 1, "function"))
        return afslutning("End Function");
    if (tokenEr(tokens, 1, "sub"))
        return afslutning("End Sub");
    if (tokenEr(tokens, 1, "class"))
        return afslutning("End Class");
    if (tokenEr(tokens, 1, "do") && (tokenEr(tokens, 2, "until") || tokenEr(tokens, 2, "while")))
        return afslutning("Loop");
    if (tokenEr(tokens, 1, "for") && (tokenEr(tokens, 3, "to") || tokenEr(tokens, 4, "to")))
        return afslutning("Next");
    if (tokenEr(tokens, 1, "select"))
        return afslutning("End Select");
    if (erForEachLinie(tokens))
        return afslutning("Next");
    return std::nullopt;
}

// The caret stays at the old text's end: for a 10-character text and "End If", 8 characters are
// added and the caret is 10.
BlokTilfoejelse blokTilfoejelse(const Blokafslutning& blok, int tekstlaengde)
{
    BlokTilfoejelse t;
    t.tekst = QStringLiteral("\n\n") + blok.tekst;
    t.caret = tekstlaengde;
    return t;
}
