// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target for the folder search's look at one file: the bytes are decoded as the
// program opens them (marks, UTF-8, Windows-1252, RTF's plain text) and searched. Any file
// is searched without harm, and the quick look at the raw bytes never hides a hit: the
// hits are exactly those of searching the decoded text.
//
// An input is one byte of options (bit 0 whole words, bit 1 match case), the search text
// in UTF-8, the file mark, then the file's bytes.

#include "fuzzsupport.h"
#include "shared/rtf/rtf.h"
#include "shared/textfile.h"
#include "workbench/find/filsoegning.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    Soegning::Valg valg;
    valg.heleOrd = data[0] & 1;
    valg.storeSmaa = data[0] & 2;
    const QList<QByteArray> dele = Fuzz::parts(Fuzz::bytes(data + 1, size - 1), 2);
    const QString soeg = QString::fromUtf8(dele.at(0));
    const QByteArray& fil = dele.at(1);
    const QString sti = QStringLiteral("/mappe/fil.txt");

    const Filsoegning::FilResultat r = Filsoegning::soegBytes(sti, fil, soeg, valg);
    const bool nul = fil.first(qMin<qsizetype>(fil.size(), 8192)).contains('\0');
    // A UTF-16 mark counts only on an even number of bytes; else the file is Windows-1252.
    const bool utf16
        = fil.size() % 2 == 0 && (fil.startsWith("\xFF\xFE") || fil.startsWith("\xFE\xFF"));
    if (nul && !utf16) {
        Fuzz::check(r.status == Filsoegning::Status::Binaer && r.fund.isEmpty(),
            "a file with a NUL byte near its start was searched as text");
        return 0;
    }
    Fuzz::check(r.status == Filsoegning::Status::Ok, "a text file was not searched");

    const QString tekst = isRtf(fil) ? rtfToPlainText(fil) : TextFile::decode(fil).text;
    const QList<int> forventet = Soegning::findAlle(tekst, soeg, valg);
    if (!forventet.isEmpty())
        Fuzz::check(Filsoegning::kanIndeholde(fil, soeg, valg), "the quick look hid a hit");
    Fuzz::check(r.fund.size() == forventet.size(), "the hits differ from the decoded text's");
    for (qsizetype i = 0; i < r.fund.size(); ++i) {
        const Fund& f = r.fund.at(i);
        Fuzz::check(f.dokument == sti, "a hit names another file");
        Fuzz::check(f.position == forventet.at(i), "a hit at another place");
        Fuzz::check(f.tekst == Soegning::linjeVed(tekst, f.position),
            "a hit shows another line than its own");
    }
    return 0;
}
