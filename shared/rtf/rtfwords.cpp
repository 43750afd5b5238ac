// SPDX-License-Identifier: GPL-3.0-or-later
#include "rtfwords.h"

#include <array>
#include <string_view>
#include <unordered_map>

namespace {

using W = RtfWord;

// Maps each control word name to the value the reader acts on. Several names share a value: every
// underline variant maps to Ul, "qd" maps to Qj, "lin" to Li, "lbr" to Line, and the nested cell
// and row words map to Cell and Row.
const std::unordered_map<std::string_view, RtfWord>& table()
{
    // The keys are string_views over string literals, so they stay valid for the whole program.
    // The FlatTable slots copy these views rather than the characters.
    static const std::unordered_map<std::string_view, RtfWord> words = {
        { "rtf", W::Rtf },
        { "ansi", W::Ansi },
        { "mac", W::Mac },
        { "pc", W::Pc },
        { "pca", W::Pca },
        { "ansicpg", W::AnsiCpg },
        { "deff", W::Deff },
        { "uc", W::Uc },
        { "u", W::U },
        { "bin", W::Bin },
        // Destinations that are not text of the body.
        { "info", W::SkipDestination },
        { "pict", W::SkipDestination },
        { "nonshppict", W::SkipDestination },
        { "shprslt", W::SkipDestination },
        { "header", W::SkipDestination },
        { "headerl", W::SkipDestination },
        { "headerr", W::SkipDestination },
        { "headerf", W::SkipDestination },
        { "footer", W::SkipDestination },
        { "footerl", W::SkipDestination },
        { "footerr", W::SkipDestination },
        { "footerf", W::SkipDestination },
        { "footnote", W::SkipDestination },
        { "annotation", W::SkipDestination },
        { "atnid", W::SkipDestination },
        { "atnauthor", W::SkipDestination },
        { "objdata", W::SkipDestination },
        { "objclass", W::SkipDestination },
        { "xe", W::SkipDestination },
        { "tc", W::SkipDestination },
        { "txe", W::SkipDestination },
        { "rxe", W::SkipDestination },
        { "ftnsep", W::SkipDestination },
        { "ftnsepc", W::SkipDestination },
        { "aftnsep", W::SkipDestination },
        { "aftnsepc", W::SkipDestination },
        { "ftncn", W::SkipDestination },
        { "aftncn", W::SkipDestination },
        { "revtbl", W::SkipDestination },
        { "rsidtbl", W::SkipDestination },
        { "filetbl", W::SkipDestination },
        { "generator", W::SkipDestination },
        { "listname", W::SkipDestination },
        { "levelnumbers", W::SkipDestination },
        { "pntxta", W::SkipDestination },
        { "pntxtb", W::SkipDestination },
        { "falt", W::SkipDestination },
        { "panose", W::SkipDestination },
        { "template", W::SkipDestination },
        { "author", W::SkipDestination },
        { "operator", W::SkipDestination },
        { "title", W::SkipDestination },
        { "subject", W::SkipDestination },
        { "keywords", W::SkipDestination },
        { "comment", W::SkipDestination },
        { "doccomm", W::SkipDestination },
        { "bkmkstart", W::SkipDestination },
        { "bkmkend", W::SkipDestination },
        { "userprops", W::SkipDestination },
        { "docvar", W::SkipDestination },
        { "private", W::SkipDestination },
        { "themedata", W::SkipDestination },
        { "colorschememapper", W::SkipDestination },
        { "datastore", W::SkipDestination },
        { "latentstyles", W::SkipDestination },
        { "xmlnstbl", W::SkipDestination },
        { "pgdsctbl", W::SkipDestination },
        { "listpicture", W::SkipDestination },
        { "nonesttables", W::SkipDestination },
        { "fonttbl", W::FontTable },
        { "colortbl", W::ColorTable },
        { "stylesheet", W::Stylesheet },
        { "listtable", W::ListTable },
        { "list", W::List },
        { "listlevel", W::ListLevel },
        { "leveltext", W::LevelText },
        { "listoverridetable", W::ListOverrideTable },
        { "listoverride", W::ListOverride },
        { "pn", W::Pn },
        { "fldinst", W::FldInst },
        { "fldrslt", W::FldRslt },
        { "field", W::Field },
        { "listtext", W::ListText },
        { "pntext", W::PnText },
        { "fcharset", W::FontCharset },
        { "cpg", W::Cpg },
        { "red", W::Red },
        { "green", W::Green },
        { "blue", W::Blue },
        { "listid", W::ListId },
        { "levelnfc", W::LevelNfc },
        { "levelnfcn", W::LevelNfc },
        { "ls", W::Ls },
        { "pnlvlblt", W::PnLvlBlt },
        { "pnlvlbody", W::PnLvlBody },
        { "pnlvlcont", W::PnLvlCont },
        { "pnlvl", W::PnLvl },
        { "pndec", W::PnDec },
        { "pnucltr", W::PnUcLtr },
        { "pnlcltr", W::PnLcLtr },
        { "pnucrm", W::PnUcRm },
        { "pnlcrm", W::PnLcRm },
        { "pnf", W::PnF },
        { "plain", W::Plain },
        { "f", W::F },
        { "fs", W::Fs },
        { "b", W::B },
        { "i", W::I },
        { "ul", W::Ul },
        { "uld", W::Ul },
        { "uldash", W::Ul },
        { "uldashd", W::Ul },
        { "uldashdd", W::Ul },
        { "uldb", W::Ul },
        { "ulhwave", W::Ul },
        { "ulldash", W::Ul },
        { "ulth", W::Ul },
        { "ulthd", W::Ul },
        { "ulthdash", W::Ul },
        { "ulthdashd", W::Ul },
        { "ulthdashdd", W::Ul },
        { "ulthldash", W::Ul },
        { "ululdbwave", W::Ul },
        { "ulw", W::Ul },
        { "ulwave", W::Ul },
        { "ulnone", W::UlNone },
        { "strike", W::Strike },
        { "striked", W::StrikeD },
        { "cf", W::Cf },
        { "cb", W::Cb },
        { "highlight", W::Highlight },
        { "chcbpat", W::ChCbPat },
        { "super", W::Super },
        { "sub", W::Sub },
        { "nosupersub", W::NoSuperSub },
        { "v", W::V },
        { "pard", W::Pard },
        { "ql", W::Ql },
        { "qc", W::Qc },
        { "qr", W::Qr },
        { "qj", W::Qj },
        { "qd", W::Qj },
        { "li", W::Li },
        { "lin", W::Li },
        { "ri", W::Ri },
        { "rin", W::Ri },
        { "fi", W::Fi },
        { "sb", W::Sb },
        { "sa", W::Sa },
        { "ilvl", W::Ilvl },
        { "par", W::Par },
        { "sect", W::Sect },
        { "line", W::Line },
        { "lbr", W::Line },
        { "tab", W::Tab },
        { "cell", W::Cell },
        { "nestcell", W::Cell },
        { "row", W::Row },
        { "nestrow", W::Row },
        { "emdash", W::EmDash },
        { "endash", W::EnDash },
        { "emspace", W::EmSpace },
        { "enspace", W::EnSpace },
        { "qmspace", W::QmSpace },
        { "bullet", W::Bullet },
        { "lquote", W::LQuote },
        { "rquote", W::RQuote },
        { "ldblquote", W::LDblQuote },
        { "rdblquote", W::RDblQuote },
        { "zwj", W::Zwj },
        { "zwnj", W::Zwnj },
        { "ltrmark", W::LtrMark },
        { "rtlmark", W::RtlMark },
    };
    return words;
}

// Every control word of a file is looked up, so the lookup is a flat table with a cheap
// hash of the short names (open addressing, at most a quarter full).
class FlatTable {
public:
    // Builds the probe table once from the map. Because the map's keys are unique, each name gets
    // exactly one slot.
    FlatTable()
    {
        for (const auto& [name, word] : table()) {
            // kSize is a power of two, so masking with kMask equals taking the hash modulo the
            // table size.
            size_t i = hash(name) & kMask;
            // An empty name marks a free slot, and no key in the map is empty. With linear
            // probing, a taken slot sends the name on to the next one, wrapping from the last slot
            // to slot 0.
            while (!m_slots[i].name.empty())
                i = (i + 1) & kMask;
            m_slots[i] = { name, word };
        }
    }
    // Probes from the hash slot, moving one slot at a time, until the name matches or a free slot
    // shows the name is absent. Because the table is never full, the loop always ends.
    RtfWord find(std::string_view name) const
    {
        for (size_t i = hash(name) & kMask;; i = (i + 1) & kMask) {
            const Slot& slot = m_slots[i];
            // A free slot ends the search, since insertion would have placed the name there or
            // earlier in its probe run. An empty name also ends here, at the first free slot after
            // its start, and gives Unknown.
            if (slot.name.empty())
                return RtfWord::Unknown;
            if (slot.name == name)
                return slot.word;
        }
    }

private:
    // Must stay a power of two for kMask to work, and must stay well above the number of names in
    // table() so probe runs remain short.
    static constexpr size_t kSize = 1024;
    static constexpr size_t kMask = kSize - 1;
    // FNV-1a over the bytes, followed by folding bits 11 and up into the low bits. Only the low 10
    // bits choose a slot, so the fold lets high bits spread the names.
    static size_t hash(std::string_view name)
    {
        size_t h = 2166136261u;
        for (char c : name)
            h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
        return h ^ (h >> 11);
    }
    struct Slot {
        std::string_view name;
        RtfWord word = RtfWord::Unknown;
    };
    // Value-initialised, so every slot starts with an empty name and Unknown.
    std::array<Slot, kSize> m_slots {};
};

} // namespace

// The name must be the control word's letters alone, without backslash or parameter, such as the
// word field of a Word token. Names that are not in table() give RtfWord::Unknown.
RtfWord rtfWord(QByteArrayView name)
{
    // Built on the first call; since C++11 the initialisation of a function-local static runs
    // once, even with concurrent first calls.
    static const FlatTable words;
    // The view only points at the caller's bytes, so nothing is copied for the lookup.
    return words.find(std::string_view(name.data(), size_t(name.size())));
}
