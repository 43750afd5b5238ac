// SPDX-License-Identifier: GPL-3.0-or-later
#include "rtfcodepage.h"

#include "shared/cp1252.h"

#include <array>
#include <map>
#include <memory>
#include <QMutex>
#include <QStringDecoder>

namespace {

using Table = std::array<char16_t, 256>;

// The Symbol font from 0x20 to 0xFF. Zero marks a byte without a meaning, which is kept
// as U+F000 + byte.
constexpr std::array<char16_t, 224> kSymbol = {
    // 0x20
    0x0020, 0x0021, 0x2200, 0x0023, 0x2203, 0x0025, 0x0026, 0x220B, //
    0x0028, 0x0029, 0x2217, 0x002B, 0x002C, 0x2212, 0x002E, 0x002F, //
    // 0x30
    0x0030, 0x0031, 0x0032, 0x0033, 0x0034, 0x0035, 0x0036, 0x0037, //
    0x0038, 0x0039, 0x003A, 0x003B, 0x003C, 0x003D, 0x003E, 0x003F, //
    // 0x40
    0x2245, 0x0391, 0x0392, 0x03A7, 0x0394, 0x0395, 0x03A6, 0x0393, //
    0x0397, 0x0399, 0x03D1, 0x039A, 0x039B, 0x039C, 0x039D, 0x039F, //
    // 0x50
    0x03A0, 0x0398, 0x03A1, 0x03A3, 0x03A4, 0x03A5, 0x03C2, 0x03A9, //
    0x039E, 0x03A8, 0x0396, 0x005B, 0x2234, 0x005D, 0x22A5, 0x005F, //
    // 0x60
    0x203E, 0x03B1, 0x03B2, 0x03C7, 0x03B4, 0x03B5, 0x03C6, 0x03B3, //
    0x03B7, 0x03B9, 0x03D5, 0x03BA, 0x03BB, 0x03BC, 0x03BD, 0x03BF, //
    // 0x70
    0x03C0, 0x03B8, 0x03C1, 0x03C3, 0x03C4, 0x03C5, 0x03D6, 0x03C9, //
    0x03BE, 0x03C8, 0x03B6, 0x007B, 0x007C, 0x007D, 0x223C, 0, //
    // 0x80, 0x90: nothing
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, //
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, //
    // 0xA0
    0x20AC, 0x03D2, 0x2032, 0x2264, 0x2044, 0x221E, 0x0192, 0x2663, //
    0x2666, 0x2665, 0x2660, 0x2194, 0x2190, 0x2191, 0x2192, 0x2193, //
    // 0xB0
    0x00B0, 0x00B1, 0x2033, 0x2265, 0x00D7, 0x221D, 0x2202, 0x2022, //
    0x00F7, 0x2260, 0x2261, 0x2248, 0x2026, 0x23D0, 0x23AF, 0x21B5, //
    // 0xC0
    0x2135, 0x2111, 0x211C, 0x2118, 0x2297, 0x2295, 0x2205, 0x2229, //
    0x222A, 0x2283, 0x2287, 0x2284, 0x2282, 0x2286, 0x2208, 0x2209, //
    // 0xD0
    0x2220, 0x2207, 0x00AE, 0x00A9, 0x2122, 0x220F, 0x221A, 0x22C5, //
    0x00AC, 0x2227, 0x2228, 0x21D4, 0x21D0, 0x21D1, 0x21D2, 0x21D3, //
    // 0xE0
    0x25CA, 0x2329, 0x00AE, 0x00A9, 0x2122, 0x2211, 0x239B, 0x239C, //
    0x239D, 0x23A1, 0x23A2, 0x23A3, 0x23A7, 0x23A8, 0x23A9, 0x23AA, //
    // 0xF0
    0, 0x232A, 0x222B, 0x2320, 0x23AE, 0x2321, 0x239E, 0x239F, //
    0x23A0, 0x23A4, 0x23A5, 0x23A6, 0x23AB, 0x23AC, 0x23AD, 0, //
};

// Bytes below 0x20, and bytes whose entry is zero, land at U+F000 + byte: byte 0x10 gives U+F010
// and byte 0x80 gives U+F080. Every other byte takes its entry at index byte - 0x20.
char16_t symbolChar(unsigned char b)
{
    const char16_t c = b >= 0x20 ? kSymbol[b - 0x20] : 0;
    return c ? c : char16_t(0xF000 + b);
}

// Decoder names for the code pages read through QStringDecoder. Any other page gets null, and then
// decodes as Windows-1252 unless it is one of the symbol pages.
const char* icuName(int codePage)
{
    switch (codePage) {
    case 874:
        return "windows-874";
    case 932:
        return "cp932";
    case 936:
        return "cp936";
    case 949:
        return "windows-949";
    case 950:
        return "cp950";
    case 1250:
        return "windows-1250";
    case 1251:
        return "windows-1251";
    case 1253:
        return "windows-1253";
    case 1254:
        return "windows-1254";
    case 1255:
        return "windows-1255";
    case 1256:
        return "windows-1256";
    case 1257:
        return "windows-1257";
    case 1258:
        return "windows-1258";
    case 10000:
        return "macintosh";
    case 437:
        return "cp437";
    case 850:
        return "cp850";
    default:
        return nullptr;
    }
}

// Every byte starts as its Windows-1252 character. That character stays for bytes below 0x80 of a
// named page and for all bytes of an unnamed one. Symbol takes the table above; SymbolPrivate
// keeps bytes below 0x20 and moves the rest to U+F000 + byte.
Table buildTable(int codePage)
{
    Table t {};
    const char* name = icuName(codePage);
    for (int b = 0; b < 256; ++b) {
        const unsigned char byte = static_cast<unsigned char>(b);
        char16_t c = Cp1252::toUnicode(byte).unicode();
        if (codePage == RtfCodePage::Symbol) {
            c = symbolChar(byte);
        } else if (codePage == RtfCodePage::SymbolPrivate) {
            c = b < 0x20 ? char16_t(b) : char16_t(0xF000 + b);
        } else if (name && b >= 0x80) {
            // A fresh decoder is made for each byte, so no state carries over from one byte to the
            // next. A byte that does not decode to exactly one UTF-16 unit, or a page the decoder
            // does not know, gives U+FFFD.
            QStringDecoder decoder(name);
            const char raw = static_cast<char>(byte);
            const QString s
                = decoder.isValid() ? decoder.decode(QByteArrayView(&raw, 1)) : QString();
            if (s.size() == 1)
                c = s.at(0).unicode();
            else
                c = 0xFFFD;
        }
        t[b] = c;
    }
    return t;
}

const Table& tableFor(int codePage)
{
    // Each table is built on first use, once per code page, under the mutex so that threads may
    // decode at the same time. Entries are never removed, so the returned reference stays valid
    // after the lock is released.
    static QMutex mutex;
    static std::map<int, std::unique_ptr<Table>> tables;
    QMutexLocker lock(&mutex);
    auto& slot = tables[codePage];
    if (!slot)
        slot = std::make_unique<Table>(buildTable(codePage));
    return *slot;
}

} // namespace

namespace RtfCodePage {

int forCharset(int charset)
{
    // Charsets not listed give 0, meaning the document's page applies. Charset 2 gives Symbol
    // here, never SymbolPrivate.
    switch (charset) {
    case 0:
        return 1252;
    case 2:
        return Symbol;
    case 77:
        return 10000;
    case 128:
        return 932;
    case 129:
        return 949;
    case 134:
        return 936;
    case 136:
        return 950;
    case 161:
        return 1253;
    case 162:
        return 1254;
    case 163:
        return 1258;
    case 177:
        return 1255;
    case 178:
        return 1256;
    case 186:
        return 1257;
    case 204:
        return 1251;
    case 222:
        return 874;
    case 238:
        return 1250;
    case 255:
        return 437;
    default:
        return 0;
    }
}

int charsetFor(int codePage)
{
    // The first listed charset whose page matches wins, so 1251 gives 204. Pages that no charset
    // maps to, such as 850 or SymbolPrivate, fall through to 0, and 1252 also gives 0 through
    // charset 0.
    for (int charset :
        { 0, 2, 77, 128, 129, 134, 136, 161, 162, 163, 177, 178, 186, 204, 222, 238, 255 }) {
        if (forCharset(charset) == codePage)
            return charset;
    }
    return 0;
}

bool isDoubleByte(int codePage)
{
    return codePage == 932 || codePage == 936 || codePage == 949 || codePage == 950;
}

bool isLeadByte(int codePage, unsigned char b)
{
    // In 932 the bytes 0xA0 to 0xDF lie between the two lead ranges, so 0x85 is a lead byte and
    // 0xA5 is not. The other pages lead with 0x81 to 0xFE.
    switch (codePage) {
    case 932:
        return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
    case 936:
    case 949:
    case 950:
        return b >= 0x81 && b <= 0xFE;
    default:
        return false;
    }
}

void decodeAppend(int codePage, QByteArrayView bytes, QString& out)
{
    if (bytes.isEmpty())
        return;
    // A double-byte run is decoded as a whole, because a pair means something only together. If
    // the decoder is unavailable, the bytes fall back to Windows-1252.
    if (isDoubleByte(codePage)) {
        QStringDecoder decoder(icuName(codePage));
        if (decoder.isValid()) {
            out += decoder.decode(bytes);
            return;
        }
        codePage = 1252;
    }
    // Built once, on the first call, so the common Windows-1252 case needs neither the mutex nor
    // the map.
    static const Table cp1252 = [] {
        Table t {};
        for (int b = 0; b < 256; ++b)
            t[b] = Cp1252::toUnicode(static_cast<unsigned char>(b)).unicode();
        return t;
    }();
    // Any page without a decoder name, other than the two symbol pages, would get a plain
    // Windows-1252 table from buildTable, so it shares this one.
    const bool ansi = codePage == 1252
        || (!icuName(codePage) && codePage != Symbol && codePage != SymbolPrivate);
    const Table& table = ansi ? cp1252 : tableFor(codePage);
    const qsizetype start = out.size();
    // Every byte gives exactly one character, so the string is grown once and filled in place.
    out.resize(start + bytes.size());
    QChar* d = out.data() + start;
    for (char b : bytes)
        *d++ = QChar(table[static_cast<unsigned char>(b)]);
}

char16_t symbolFromPrivateUse(char16_t c)
{
    // A code in this range whose table entry is zero maps back to itself: 0xF080 gives byte 0x80,
    // which gives U+F080 again. Codes outside the range pass unchanged.
    if (c >= 0xF020 && c <= 0xF0FF)
        return symbolChar(static_cast<unsigned char>(c - 0xF000));
    return c;
}

} // namespace RtfCodePage
