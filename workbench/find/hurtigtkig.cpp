// SPDX-License-Identifier: GPL-3.0-or-later
// The folder search's quick look at a file's raw bytes: most files of a folder do not hold
// the word, and telling so without decoding them is most of the search's speed.
#include "hurtigtkig.h"

#include <cstring>
#if defined(__x86_64__) || defined(__i386__) || defined(_M_X64)
#include <immintrin.h>
#define RAVN_X86 1
#endif

namespace Filsoegning::Kig {

namespace {

char lille(char c)
{
    return c >= 'A' && c <= 'Z' ? char(c + 32) : c;
}
char stor(char c)
{
    return c >= 'a' && c <= 'z' ? char(c - 32) : c;
}
bool erBogstav(char c)
{
    return lille(c) != stor(c);
}

// How common a character is in script text, higher for rarer: the scan looks for the
// needle's two rarest characters, so few places pass to the closer look.
int sjaeldenhed(char c)
{
    static const char hyppighed[] = "etaoinsrhldcumfpgwybvkxjqz";
    if (c == ' ')
        return -2;
    if (erBogstav(c))
        return int(std::strchr(hyppighed, lille(c)) - hyppighed);
    if (std::strchr(".\"()=,'_\t", c))
        return 8;
    return 30;
}

bool ligeUdenKasus(const char* a, const char* b, qsizetype n)
{
    for (qsizetype i = 0; i < n; ++i) {
        if (lille(a[i]) != lille(b[i]))
            return false;
    }
    return true;
}

} // namespace

Par vaelgPar(const QByteArray& n, bool udenKS)
{
    auto rang = [udenKS](char c) {
        const char l = lille(c);
        return udenKS && (l == 'k' || l == 's') ? -3 : sjaeldenhed(c);
    };
    Par p;
    for (int i = 1; i < n.size(); ++i) {
        if (rang(n[i]) > rang(n[p.a]))
            p.a = i;
    }
    p.b = p.a;
    int bedst = -10;
    for (int i = 0; i < n.size(); ++i) {
        if (i != p.a && rang(n[i]) > bedst) {
            p.b = i;
            bedst = rang(n[i]);
        }
    }
    if (p.a > p.b)
        std::swap(p.a, p.b);
    return p;
}

namespace {

bool lig8(const char* sted, const QByteArray& n, bool storeSmaa)
{
    return storeSmaa ? std::memcmp(sted, n.data(), size_t(n.size())) == 0
                     : ligeUdenKasus(sted, n.data(), n.size());
}

// The UTF-8 forms of the two characters outside ASCII that fold to ASCII letters: the
// Kelvin sign (to k) and the long s (to s). Windows-1252 has neither.
bool harFoldendeTegn(QByteArrayView b, const QByteArray& n)
{
    const bool k = n.contains('k') || n.contains('K');
    const bool s = n.contains('s') || n.contains('S');
    auto har = [b](const char* seq, size_t lengde) {
        const char* slut = b.data() + b.size();
        for (const char* p = b.data(); p < slut; ++p) {
            p = static_cast<const char*>(std::memchr(p, seq[0], size_t(slut - p)));
            if (!p)
                return false;
            if (size_t(slut - p) >= lengde && std::memcmp(p, seq, lengde) == 0)
                return true;
        }
        return false;
    };
    return (k && har("\xE2\x84\xAA", 3)) || (s && har("\xC5\xBF", 2));
}

// The byte a place must hold, and the bit that folds case before comparing: letters are
// compared with 0x20 set, which lets a few other bytes through to the closer look.
struct Maal {
    char vaerdi;
    char bit;
};
Maal maal(char c, bool storeSmaa)
{
    return !storeSmaa && erBogstav(c) ? Maal { lille(c), 0x20 } : Maal { c, 0 };
}

// Places from `i` on, one at a time: the end of a file, or a machine without vectors.
bool resten8(const char* d, qsizetype i, qsizetype len, const QByteArray& n, bool storeSmaa)
{
    for (; i + n.size() <= len; ++i) {
        if (lig8(d + i, n, storeSmaa))
            return true;
    }
    return false;
}

#ifdef RAVN_X86
// Sixteen places at a time: a place is looked at closer only where both characters of the
// pair stand at their distance. SSE2 is on every x86-64 processor.
bool indeholder8Sse(const char* d, qsizetype len, const QByteArray& n, bool storeSmaa, Par p)
{
    const Maal a = maal(n[p.a], storeSmaa), b = maal(n[p.b], storeSmaa);
    const __m128i va = _mm_set1_epi8(a.vaerdi), ba = _mm_set1_epi8(a.bit);
    const __m128i vb = _mm_set1_epi8(b.vaerdi), bb = _mm_set1_epi8(b.bit);
    const qsizetype m = n.size();
    qsizetype i = 0;
    for (; i + m + 15 <= len; i += 16) {
        const auto* pa = reinterpret_cast<const __m128i*>(d + i + p.a);
        const auto* pb = reinterpret_cast<const __m128i*>(d + i + p.b);
        unsigned maske = unsigned(_mm_movemask_epi8(
            _mm_and_si128(_mm_cmpeq_epi8(_mm_or_si128(_mm_loadu_si128(pa), ba), va),
                _mm_cmpeq_epi8(_mm_or_si128(_mm_loadu_si128(pb), bb), vb))));
        while (maske) {
            if (lig8(d + i + __builtin_ctz(maske), n, storeSmaa))
                return true;
            maske &= maske - 1;
        }
    }
    return resten8(d, i, len, n, storeSmaa);
}

// The same, thirty-two places at a time, where the processor has AVX2.
__attribute__((target("avx2"))) bool indeholder8Avx2(
    const char* d, qsizetype len, const QByteArray& n, bool storeSmaa, Par p)
{
    const Maal a = maal(n[p.a], storeSmaa), b = maal(n[p.b], storeSmaa);
    const __m256i va = _mm256_set1_epi8(a.vaerdi), ba = _mm256_set1_epi8(a.bit);
    const __m256i vb = _mm256_set1_epi8(b.vaerdi), bb = _mm256_set1_epi8(b.bit);
    const qsizetype m = n.size();
    qsizetype i = 0;
    for (; i + m + 31 <= len; i += 32) {
        const auto* pa = reinterpret_cast<const __m256i*>(d + i + p.a);
        const auto* pb = reinterpret_cast<const __m256i*>(d + i + p.b);
        unsigned maske = unsigned(_mm256_movemask_epi8(
            _mm256_and_si256(_mm256_cmpeq_epi8(_mm256_or_si256(_mm256_loadu_si256(pa), ba), va),
                _mm256_cmpeq_epi8(_mm256_or_si256(_mm256_loadu_si256(pb), bb), vb))));
        while (maske) {
            if (lig8(d + i + __builtin_ctz(maske), n, storeSmaa))
                return true;
            maske &= maske - 1;
        }
    }
    return resten8(d, i, len, n, storeSmaa);
}

bool harAvx2()
{
    static const bool har = __builtin_cpu_supports("avx2");
    return har;
}
#endif

} // namespace

namespace {

bool skan8(QByteArrayView h, const QByteArray& n, bool storeSmaa)
{
    const Par p = vaelgPar(n);
#ifdef RAVN_X86
    if (harAvx2())
        return indeholder8Avx2(h.data(), h.size(), n, storeSmaa, p);
    return indeholder8Sse(h.data(), h.size(), n, storeSmaa, p);
#else
    return resten8(h.data(), 0, h.size(), n, storeSmaa);
#endif
}

} // namespace

bool indeholder8(QByteArrayView h, const QByteArray& n, bool storeSmaa)
{
    if (n.isEmpty() || h.size() < n.size())
        return false;
    return skan8(h, n, storeSmaa) || (!storeSmaa && harFoldendeTegn(h, n));
}

namespace {

struct Utf16 {
    const uchar* u; // the first unit after the mark
    qsizetype antal; // units
    bool big;
    char16_t operator[](qsizetype i) const
    {
        return big ? char16_t(u[2 * i] << 8 | u[2 * i + 1])
                   : char16_t(u[2 * i + 1] << 8 | u[2 * i]);
    }
};

bool lig16(char16_t c, char m, bool storeSmaa)
{
    // The Kelvin sign and the long s fold to k and s.
    if (!storeSmaa && (c == 0x212A || c == 0x017F))
        c = c == 0x212A ? u'k' : u's';
    if (c >= 0x80)
        return false;
    return storeSmaa ? char(c) == m : lille(char(c)) == lille(m);
}

bool match16(const Utf16& t, qsizetype i, const QByteArray& n, bool storeSmaa)
{
    if (i < 0 || i + n.size() > t.antal)
        return false;
    for (qsizetype j = 0; j < n.size(); ++j) {
        if (!lig16(t[i + j], n[j], storeSmaa))
            return false;
    }
    return true;
}

bool resten16(const Utf16& t, qsizetype i, const QByteArray& n, bool storeSmaa)
{
    for (; i + n.size() <= t.antal; ++i) {
        if (match16(t, i, n, storeSmaa))
            return true;
    }
    return false;
}

#ifdef RAVN_X86
// Little-endian text eight units at a time, as the eight-bit scan: a unit matches a letter
// of the pair when it equals it with 0x20 set, which no unit beyond ASCII does.
bool indeholder16Sse(const Utf16& t, const QByteArray& n, bool storeSmaa, Par p)
{
    const Maal a = maal(n[p.a], storeSmaa), b = maal(n[p.b], storeSmaa);
    const __m128i va = _mm_set1_epi16(short(uchar(a.vaerdi))), ba = _mm_set1_epi16(a.bit);
    const __m128i vb = _mm_set1_epi16(short(uchar(b.vaerdi))), bb = _mm_set1_epi16(b.bit);
    const qsizetype m = n.size();
    const char* d = reinterpret_cast<const char*>(t.u);
    qsizetype i = 0;
    for (; i + m + 7 <= t.antal; i += 8) {
        const auto* pa = reinterpret_cast<const __m128i*>(d + 2 * (i + p.a));
        const auto* pb = reinterpret_cast<const __m128i*>(d + 2 * (i + p.b));
        unsigned maske = unsigned(_mm_movemask_epi8(
            _mm_and_si128(_mm_cmpeq_epi16(_mm_or_si128(_mm_loadu_si128(pa), ba), va),
                _mm_cmpeq_epi16(_mm_or_si128(_mm_loadu_si128(pb), bb), vb))));
        while (maske) {
            if (match16(t, i + __builtin_ctz(maske) / 2, n, storeSmaa))
                return true;
            maske &= maske - 1;
            maske &= maske - 1; // the unit's second byte
        }
    }
    return resten16(t, i, n, storeSmaa);
}
#endif

} // namespace

bool indeholderUtf16(QByteArrayView h, const QByteArray& n, bool storeSmaa)
{
    const Utf16 t { reinterpret_cast<const uchar*>(h.data()) + 2, (h.size() - 2) / 2,
        uchar(h[0]) == 0xFE };
    if (n.isEmpty() || t.antal < n.size())
        return false;
    // Without case, k and s have look-alikes beyond ASCII, which the pair must not rest on.
    const Par p = vaelgPar(n, !storeSmaa);
    const auto bruges = [&](int i) {
        const char l = lille(n[i]);
        return storeSmaa || (l != 'k' && l != 's');
    };
#ifdef RAVN_X86
    if (!t.big && bruges(p.a) && bruges(p.b))
        return indeholder16Sse(t, n, storeSmaa, p);
#else
    Q_UNUSED(bruges);
    Q_UNUSED(p);
#endif
    return resten16(t, 0, n, storeSmaa);
}

} // namespace Filsoegning::Kig
