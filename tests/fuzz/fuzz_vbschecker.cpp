// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target for the VBScript tokenizer and the checker's line analysis, against the
// object structure that ships with the program: any script and any defaults file analyse
// without harm, the registry stays in pairs, and typing the script key by key is as safe
// as reading it whole.

#include "fuzzsupport.h"
#include "shared/textfile.h"
#include "workbench/scripthelp/ordredigering.h"
#include "workbench/scripthelp/skrivehjaelp.h"
#include "workbench/scripthelp/strukturliste.h"
#include "workbench/scripthelp/tokeniser.h"
#include "workbench/scripthelp/vbschecker.h"

#include <QDir>

namespace {

// The structure is read once and shared by every input, as a function-local static; if the two
// files under RAVN_SOURCE_DIR do not load, the whole run stops before any input is tried.
const StrukturListe& shippedStructure()
{
    static const StrukturListe s = [] {
        const QString dir = qEnvironmentVariable("RAVN_SOURCE_DIR")
            + QStringLiteral("/data/workfolder/strukturobjekter/");
        auto read = StrukturListe::hent(
            dir + QStringLiteral("allestrukturer.txt"), dir + QStringLiteral("alledata.txt"));
        if (!read)
            Fuzz::fail("the shipped object structure does not load (RAVN_SOURCE_DIR?)");
        return *read;
    }();
    return s;
}

// A document being typed: the lines so far, the caret at the end of the last one.
class Typing : public SkriveDokument {
public:
    // Starts with one empty line, so lines.back() in linjeFoerCaret always has a line to return,
    // even before the first key.
    QStringList lines { QString() };
    QString linje(int i) const override
    {
        // A line index outside the list gives an empty line rather than a bad access.
        return i >= 0 && i < lines.size() ? lines[i] : QString();
    }
    int caretPosition() const override
    {
        // Counts each line's length plus one for its break, then takes one off, because the last
        // line has no break after it: for lines "ab" and "c" that is 3 + 2 - 1 = 4, the end of
        // "ab\nc".
        int n = 0;
        for (const QString& l : lines)
            n += int(l.size()) + 1;
        return n - 1;
    }
    QString linjeFoerCaret() const override { return lines.back(); }
};

void tokens(const QString& line)
{
    // Every token must be non-empty and hold only the letters a to z.
    for (const QString& t : tokeniserLinie(line)) {
        Fuzz::check(!t.isEmpty(), "an empty token");
        for (QChar c : t)
            Fuzz::check(c >= u'a' && c <= u'z', "a token holds something other than a-z");
    }
}

void typeIn(const QString& text, VbsChecker& checker, const StrukturOpslag& opslag)
{
    // Turns on all three helper flags, so every helper path runs on each key.
    Skrivehjaelp hjaelp(&checker, &opslag);
    hjaelp.AnvendPU = hjaelp.AnvendStrukturFocus = hjaelp.AnvendAutoWord = true;
    Typing doc;
    // Only the first 2000 characters are typed. The key goes to tastTryk before it is added to
    // doc, so the helper sees the text as it was before the key.
    for (QChar c : text.left(2000)) {
        const Skrivehandling h = hjaelp.tastTryk(c, doc);
        if (h.erstatning) {
            // A correction must lie within the text typed so far, which ends at the caret.
            Fuzz::check(h.erstatning->start >= 0 && h.erstatning->laengde >= 0
                    && h.erstatning->start + h.erstatning->laengde <= doc.caretPosition(),
                "a word correction outside the text");
        }
        // The focus node must be a valid index into the shipped structure's nodes.
        Fuzz::check(h.fokusNode < opslag.struktur()->antal(), "a focus node past the tree");
        if (c == u'\n')
            doc.lines.append(QString());
        else
            doc.lines.back().append(c);
        // After each key the helper gets the line count, the index of the last line and that
        // line's length.
        hjaelp.XYinfo(
            { int(doc.lines.size()), int(doc.lines.size()) - 1, int(doc.lines.back().size()) });
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const StrukturListe& struktur = shippedStructure();
    const StrukturOpslag opslag(&struktur);
    // Two files: the script, then a defaults file. parts pads the list with empty files, so
    // files[1] exists even when the input holds no mark.
    const QList<QByteArray> files = Fuzz::parts(Fuzz::bytes(data, size), 2);
    const QString script = TextFile::decode(files[0]).text;
    const QStringList lines = TextFile::splitLines(script);
    const QStringList defaults = TextFile::splitLines(TextFile::decode(files[1]).text);

    for (const QString& line : lines)
        tokens(line);
    VbsChecker checker(&opslag);
    // The checker reads the whole script, and the last line's index is passed as its third
    // argument.
    checker.readScript(lines, defaults, int(lines.size()) - 1);
    // readScript must leave the SL list with an even number of entries.
    Fuzz::check(checker.SL().size() % 2 == 0, "the registry is not in pairs");
    for (int i = 0; i < lines.size(); ++i)
        checker.analyserLinie(lines[i], i, true);
    for (const QString& rapport : checker.infoBox())
        infoBoxForklaring(rapport, lines);
    // Each word correction must name a line that exists and keep that line's length.
    for (const RettetLinje& r : ordRediger(opslag, lines)) {
        Fuzz::check(r.linje >= 0 && r.linje < lines.size(), "a corrected line outside the text");
        Fuzz::check(r.tekst.size() == lines[r.linje].size(), "word editing changed a length");
    }
    // Last, the same script is typed in key by key against the checker that has already read it.
    typeIn(script, checker, opslag);
    return 0;
}
