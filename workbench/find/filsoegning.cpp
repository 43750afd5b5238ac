// SPDX-License-Identifier: GPL-3.0-or-later
#include "filsoegning.h"

#include "hurtigtkig.h"
#include "shared/filtermask.h"
#include "shared/rtf/rtf.h"
#include "shared/textfile.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace Filsoegning {

namespace {

bool stoppet(const std::atomic_bool* stop)
{
    return stop && stop->load(std::memory_order_relaxed);
}

// What a listing carries from folder to folder.
struct Listning {
    QList<QRegularExpression> masker;
    bool undermapper = false;
    QSet<QString> besoegt; // canonical paths of the folders entered
    const std::atomic_bool* stop = nullptr;
    const std::function<void(QStringList&&)>* lever = nullptr;
};

enum class Slags { Fil, Mappe, Andet };

// Regular files and folders, links followed; what a link points to is looked up, as is
// every entry on a file system that does not tell the kind in its listing. Devices, FIFOs,
// sockets and broken links are passed over, as Qt's listing of files and folders does.
Slags slags(const struct dirent& e, const QByteArray& foran)
{
    if (e.d_type == DT_REG)
        return Slags::Fil;
    if (e.d_type == DT_DIR)
        return Slags::Mappe;
    if (e.d_type != DT_LNK && e.d_type != DT_UNKNOWN)
        return Slags::Andet;
    struct stat st = {};
    if (::stat((foran + e.d_name).constData(), &st) != 0)
        return Slags::Andet;
    return S_ISREG(st.st_mode) ? Slags::Fil : S_ISDIR(st.st_mode) ? Slags::Mappe : Slags::Andet;
}

// Reads one folder straight from the system (a search lists thousands of entries, and
// nothing more than each one's name and kind is needed): the files that match a mask, and
// the subfolders. False when the folder cannot be read.
bool laesMappe(const QString& mappe, const Listning& l, QStringList& filer, QStringList& mapper)
{
    QByteArray foran = QFile::encodeName(mappe);
    if (!foran.endsWith('/'))
        foran += '/';
    DIR* d = ::opendir(foran.constData());
    if (!d)
        return false;
    while (const struct dirent* e = ::readdir(d)) {
        if (std::strcmp(e->d_name, ".") == 0 || std::strcmp(e->d_name, "..") == 0)
            continue;
        const Slags k = slags(*e, foran);
        if (k == Slags::Andet)
            continue;
        const QString navn = QFile::decodeName(e->d_name);
        if (k == Slags::Mappe)
            mapper.append(navn);
        else if (l.masker.isEmpty()
            || std::any_of(l.masker.begin(), l.masker.end(),
                [&navn](const QRegularExpression& m) { return m.match(navn).hasMatch(); }))
            filer.append(navn);
    }
    ::closedir(d);
    return true;
}

// One folder: its files sorted by name ignoring case, then its subfolders in the same order.
void tilfoejMappe(const QString& mappe, Listning& l, Filliste& ud)
{
    const QFileInfo info(mappe);
    const QString kanonisk = info.canonicalFilePath();
    if (stoppet(l.stop) || kanonisk.isEmpty() || l.besoegt.contains(kanonisk)) {
        ++ud.sprunget;
        return;
    }
    l.besoegt.insert(kanonisk);
    QStringList filer, mapper;
    if (!info.isReadable() || !info.isExecutable() || !laesMappe(mappe, l, filer, mapper)) {
        ++ud.sprunget;
        return;
    }
    const auto orden
        = [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; };
    std::sort(filer.begin(), filer.end(), orden);
    const QString foran = mappe.endsWith(u'/') ? mappe : mappe + u'/';
    for (QString& navn : filer)
        navn.prepend(foran);
    if (l.lever && !filer.isEmpty())
        (*l.lever)(std::move(filer));
    else
        ud.filer.append(filer);
    if (!l.undermapper)
        return;
    std::sort(mapper.begin(), mapper.end(), orden);
    for (const QString& navn : mapper)
        tilfoejMappe(foran + navn, l, ud);
}

// As the text decoder has it: a mark on an odd number of bytes is Windows-1252 text.
bool erUtf16(QByteArrayView b)
{
    return b.size() >= 2 && b.size() % 2 == 0
        && ((uchar(b[0]) == 0xFF && uchar(b[1]) == 0xFE)
            || (uchar(b[0]) == 0xFE && uchar(b[1]) == 0xFF));
}

// How far into a file a NUL byte makes it binary.
constexpr qsizetype binaerGraense = 8192;

bool erBinaer(QByteArrayView b)
{
    if (erUtf16(b))
        return false;
    const QByteArrayView start = b.first(qMin<qsizetype>(b.size(), binaerGraense));
    // An empty view may have no data at all, and memchr must not see a null pointer.
    return !start.isEmpty() && std::memchr(start.data(), 0, size_t(start.size())) != nullptr;
}

} // namespace

Filliste filer(const Opgave& opgave, const std::atomic_bool* stop)
{
    return filer(opgave, stop, {});
}

Filliste filer(const Opgave& opgave, const std::atomic_bool* stop,
    const std::function<void(QStringList&&)>& lever)
{
    Filliste ud;
    Listning l;
    l.undermapper = opgave.undermapper;
    l.stop = stop;
    l.lever = lever ? &lever : nullptr;
    for (const QString& m : opgave.masker) {
        l.masker.append(QRegularExpression(QRegularExpression::wildcardToRegularExpression(
                                               m, QRegularExpression::UnanchoredWildcardConversion)
                                               .prepend(u'^')
                                               .append(u'$'),
            QRegularExpression::CaseInsensitiveOption));
    }
    if (QFileInfo(opgave.mappe).isDir())
        tilfoejMappe(QDir::cleanPath(opgave.mappe), l, ud);
    return ud;
}

QStringList masker(const QString& filterpost)
{
    const QString maske = FilterMask::of(filterpost);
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
    // RTF holds the text in another form than its bytes.
    if (!ascii || isRtf(bytes))
        return true;
    const QByteArray n = soeg.toLatin1();
    if (erUtf16(bytes))
        return Kig::indeholderUtf16(bytes, n, valg.storeSmaa);
    return Kig::indeholder8(bytes, n, valg.storeSmaa);
}

namespace {

// The hits of one decoded text, a piece at a time, handed out in batches.
class Findere {
public:
    Findere(const QString& sti, QStringView tekst, const Styring& styring, FilResultat& ud)
        : m_sti(sti)
        , m_linjer(tekst)
        , m_styring(styring)
        , m_ud(ud)
    { }

    // False when no more hits are wanted.
    bool tilfoej(int pos)
    {
        if (m_ud.antal + m_parti.size() >= m_styring.maksFund) {
            m_ud.afkortet = true;
            return false;
        }
        m_parti.append({ m_sti, pos, m_linjer.ved(pos) });
        return m_parti.size() < partiStoerrelse || aflever();
    }

    bool aflever()
    {
        if (m_parti.isEmpty())
            return true;
        const qsizetype givet = m_parti.size();
        if (!m_styring.parti) {
            m_ud.antal += int(givet);
            m_ud.fund.append(std::move(m_parti));
            m_parti = {};
            return true;
        }
        const qsizetype taget = m_styring.parti(std::exchange(m_parti, {}));
        m_ud.antal += int(taget);
        m_ud.afkortet = m_ud.afkortet || taget < givet;
        return taget == givet;
    }

private:
    static constexpr int partiStoerrelse = 500;
    const QString& m_sti;
    Soegning::Linjer m_linjer;
    const Styring& m_styring;
    FilResultat& m_ud;
    QList<Fund> m_parti;
};

} // namespace

FilResultat soegBytes(const QString& sti, QByteArrayView bytes, const QString& soeg,
    Soegning::Valg valg, const Styring& styring)
{
    if (erBinaer(bytes))
        return { Status::Binaer, {} };
    if (soeg.isEmpty() || !kanIndeholde(bytes, soeg, valg))
        return {};
    FilResultat ud;
    // Decoding a large file takes a while of its own: a stop asked for during the read is
    // heard before it.
    if (stoppet(styring.stop)) {
        ud.stoppet = true;
        return ud;
    }
    const QString tekst = isRtf(bytes) ? rtfToPlainText(bytes) : TextFile::decode(bytes).text;
    Findere findere(sti, tekst, styring, ud);
    // A piece of a million characters at a time: between pieces the stop flag is read and
    // the hits so far are handed out.
    constexpr int stykke = 1 << 20;
    const int laengde = int(tekst.size());
    int fra = 0;
    while (fra + soeg.size() <= laengde) {
        if (stoppet(styring.stop)) {
            ud.stoppet = true;
            break;
        }
        const int til = int(qMin<qint64>(laengde, qint64(fra) + stykke + soeg.size()));
        bool mere = true;
        for (;;) {
            const Soegning::Match m = Soegning::findNaeste(tekst, soeg, fra, valg, til);
            if (!m.fundet())
                break;
            fra = m.start + m.length;
            if (!(mere = findere.tilfoej(m.start)))
                break;
        }
        if (!mere || !findere.aflever() || til == laengde)
            break;
        // A match that begins in this piece but ends beyond it is found in the next.
        fra = qMax(fra, til - int(soeg.size()) + 1);
    }
    findere.aflever();
    return ud;
}

namespace {

// A descriptor that closes itself.
struct Fd {
    int fd = -1;
    ~Fd()
    {
        if (fd >= 0)
            ::close(fd);
    }
};

// What is read of a file before it is looked at for a NUL byte.
constexpr qint64 foersteLaesning = 64 * 1024;

// Reads until `n` bytes are in or the file ends; -1 on an error.
qint64 laesTil(int fd, char* til, qint64 n)
{
    qint64 laest = 0;
    while (laest < n) {
        const ssize_t r = ::read(fd, til + laest, size_t(n - laest));
        if (r < 0 && errno == EINTR)
            continue;
        if (r < 0)
            return -1;
        if (r == 0)
            break;
        laest += r;
    }
    return laest;
}

} // namespace

MappeHaandtag::~MappeHaandtag()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

int MappeHaandtag::aabn(const QByteArray& sti, int flag)
{
    const qsizetype skille = sti.lastIndexOf('/');
    if (skille <= 0)
        return ::open(sti.constData(), flag);
    const QByteArrayView mappe(sti.constData(), skille);
    if (mappe != m_mappe) {
        if (m_fd >= 0)
            ::close(m_fd);
        m_mappe = mappe.toByteArray();
        m_fd = ::open(m_mappe.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    }
    return m_fd >= 0 ? ::openat(m_fd, sti.constData() + skille + 1, flag)
                     : ::open(sti.constData(), flag);
}

FilResultat soegFil(
    const QString& sti, const QString& soeg, Soegning::Valg valg, const Styring& styring)
{
    // One buffer per thread, reused file after file: most files are read, looked at and
    // dropped, and fresh memory for each costs more than the search.
    thread_local QByteArray buffer;
    // Straight to the system: a folder search opens thousands of small files, and the
    // descriptor, one fstat and one read are all each of them needs. Never waits on a
    // FIFO or a device that slipped into the list.
    const QByteArray navn = QFile::encodeName(sti);
    constexpr int flag = O_RDONLY | O_CLOEXEC | O_NONBLOCK;
    Fd f { styring.mappe ? styring.mappe->aabn(navn, flag) : ::open(navn.constData(), flag) };
    struct stat st = {};
    if (f.fd < 0 || ::fstat(f.fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_size > stoersteFil)
        return { Status::Ulaeselig, {} };
    const qint64 stoerrelse = st.st_size;
    if (buffer.size() < stoerrelse)
        buffer.resize(stoerrelse);
    // The start first, in one read for most files: a binary file is passed over without
    // reading the rest of it.
    const qint64 foerst = qMin<qint64>(stoerrelse, foersteLaesning);
    qint64 laest = laesTil(f.fd, buffer.data(), foerst);
    if (laest < 0)
        return { Status::Ulaeselig, {} };
    if (erBinaer(QByteArrayView(buffer.constData(), laest)))
        return { Status::Binaer, {} };
    if (laest == foerst && stoerrelse > foerst) {
        const qint64 resten = laesTil(f.fd, buffer.data() + laest, stoerrelse - laest);
        if (resten < 0)
            return { Status::Ulaeselig, {} };
        laest += resten;
    }
    return soegBytes(sti, QByteArrayView(buffer.constData(), laest), soeg, valg, styring);
}

} // namespace Filsoegning
