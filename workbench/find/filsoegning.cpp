#include "filsoegning.h"

#include "shared/rtf/rtf.h"
#include "shared/textfile.h"

#include <cstring>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

namespace Filsoegning {

namespace {

bool stoppet(const std::atomic_bool* stop)
{
    return stop && stop->load(std::memory_order_relaxed);
}

void tilfoejMappe(const QString& mappe, const Opgave& opgave, QSet<QString>& besoegt, Filliste& ud,
    const std::atomic_bool* stop)
{
    const QFileInfo info(mappe);
    const QString kanonisk = info.canonicalFilePath();
    if (stoppet(stop) || kanonisk.isEmpty() || besoegt.contains(kanonisk)) {
        ++ud.sprunget;
        return;
    }
    besoegt.insert(kanonisk);
    QDir dir(mappe);
    if (!info.isReadable() || !info.isExecutable()) {
        ++ud.sprunget;
        return;
    }
    const QDir::SortFlags orden = QDir::Name | QDir::IgnoreCase;
    const QStringList masker
        = opgave.masker.isEmpty() ? QStringList { QStringLiteral("*") } : opgave.masker;
    for (const QString& navn : dir.entryList(masker, QDir::Files | QDir::Hidden, orden))
        ud.filer.append(dir.filePath(navn));
    if (!opgave.undermapper)
        return;
    for (const QString& navn :
        dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden, orden))
        tilfoejMappe(dir.filePath(navn), opgave, besoegt, ud, stop);
}

bool erUtf16(QByteArrayView b)
{
    return b.size() >= 2
        && ((uchar(b[0]) == 0xFF && uchar(b[1]) == 0xFE)
            || (uchar(b[0]) == 0xFE && uchar(b[1]) == 0xFF));
}

bool erBinaer(QByteArrayView b)
{
    if (erUtf16(b))
        return false;
    const QByteArrayView start = b.first(qMin<qsizetype>(b.size(), 8192));
    return std::memchr(start.data(), 0, size_t(start.size())) != nullptr;
}

bool harHoejeBytes(QByteArrayView b)
{
    for (char c : b) {
        if (uchar(c) >= 0x80)
            return true;
    }
    return false;
}

char lille(char c)
{
    return c >= 'A' && c <= 'Z' ? char(c + 32) : c;
}
char stor(char c)
{
    return c >= 'a' && c <= 'z' ? char(c - 32) : c;
}

// The needle's letter least common in script text anchors the scan.
int ankerIndex(const QByteArray& n)
{
    static const char hyppighed[] = "etaoinsrhldcumfpgwybvkxjqz";
    int bedst = 0, bedstRang = -1;
    for (int i = 0; i < n.size(); ++i) {
        const char* p = std::strchr(hyppighed, lille(n[i]));
        const int rang = p && n[i] ? int(p - hyppighed) : 30;
        if (rang > bedstRang) {
            bedst = i;
            bedstRang = rang;
        }
    }
    return bedst;
}

bool ligeUdenKasus(const char* a, const char* b, qsizetype n)
{
    for (qsizetype i = 0; i < n; ++i) {
        if (lille(a[i]) != lille(b[i]))
            return false;
    }
    return true;
}

bool indeholderUdenKasus(QByteArrayView h, const QByteArray& n)
{
    const int k = ankerIndex(n);
    const char lo = lille(n[k]), hi = stor(n[k]);
    const char* data = h.data();
    const char* slut = data + h.size();
    const char* fra = data + k;
    while (fra < slut) {
        const size_t rest = size_t(slut - fra);
        const char* a = static_cast<const char*>(std::memchr(fra, lo, rest));
        const char* b = lo == hi ? nullptr : static_cast<const char*>(std::memchr(fra, hi, rest));
        const char* p = a && b ? qMin(a, b) : (a ? a : b);
        if (!p)
            return false;
        const char* start = p - k;
        if (slut - start >= n.size() && ligeUdenKasus(start, n.data(), n.size()))
            return true;
        fra = p + 1;
    }
    return false;
}

} // namespace

Filliste filer(const Opgave& opgave, const std::atomic_bool* stop)
{
    Filliste ud;
    QSet<QString> besoegt;
    if (QFileInfo(opgave.mappe).isDir())
        tilfoejMappe(opgave.mappe, opgave, besoegt, ud, stop);
    return ud;
}

QStringList masker(const QString& filterpost)
{
    const qsizetype aab = filterpost.indexOf(u'('), luk = filterpost.lastIndexOf(u')');
    const QString maske
        = aab >= 0 && luk > aab ? filterpost.mid(aab + 1, luk - aab - 1) : QString();
    QStringList ud;
    for (const QString& m : maske.split(u';', Qt::SkipEmptyParts)) {
        const QString t = m.trimmed();
        if (t == QLatin1String("*.*") || t == QLatin1String("*"))
            return {};
        ud.append(t);
    }
    return ud;
}

bool kanIndeholde(QByteArrayView bytes, const QString& soeg, Soegning::Valg valg)
{
    bool ascii = !soeg.isEmpty();
    for (QChar c : soeg)
        ascii = ascii && c.unicode() >= 0x20 && c.unicode() < 0x80;
    // UTF-16 and RTF hold the text in another form than its bytes.
    if (!ascii || erUtf16(bytes) || isRtf(bytes))
        return true;
    const QByteArray n = soeg.toLatin1();
    if (valg.storeSmaa)
        return bytes.indexOf(n) >= 0;
    // Two characters outside ASCII fold to ASCII letters: the Kelvin sign to k and the long
    // s to s. A file with such a needle and bytes beyond ASCII is decoded to be sure.
    if ((n.contains('k') || n.contains('K') || n.contains('s') || n.contains('S'))
        && harHoejeBytes(bytes))
        return true;
    return indeholderUdenKasus(bytes, n);
}

FilResultat soegBytes(
    const QString& sti, const QByteArray& bytes, const QString& soeg, Soegning::Valg valg)
{
    if (erBinaer(bytes))
        return { Status::Binaer, {} };
    if (!kanIndeholde(bytes, soeg, valg))
        return {};
    const QString tekst = isRtf(bytes) ? rtfToPlainText(bytes) : TextFile::decode(bytes).text;
    FilResultat ud;
    Soegning::Linjer linjer(tekst);
    for (int pos : Soegning::findAlle(tekst, soeg, valg))
        ud.fund.append({ sti, pos, linjer.ved(pos) });
    return ud;
}

FilResultat soegFil(const QString& sti, const QString& soeg, Soegning::Valg valg)
{
    QFile f(sti);
    if (f.size() > stoersteFil || !f.open(QIODevice::ReadOnly))
        return { Status::Ulaeselig, {} };
    const QByteArray bytes = f.readAll();
    if (f.error() != QFileDevice::NoError)
        return { Status::Ulaeselig, {} };
    return soegBytes(sti, bytes, soeg, valg);
}

} // namespace Filsoegning
