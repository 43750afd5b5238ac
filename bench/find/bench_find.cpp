// SPDX-License-Identifier: GPL-3.0-or-later
// Folder search against ripgrep: a generated tree of script files in several encodings is
// searched for one word by Ravnpen's folder search and by `rg -l`, in the same run, and the
// sets of files found are compared.
//
//   bench_find [folder] [word]     (folder defaults to /tmp/ravn-bench-find)

#include "shared/textfile.h"
#include "workbench/find/filsoegning.h"
#include "workbench/find/mappesoegning.h"

#include <algorithm>
#include <cstdio>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QSet>
#include <sys/resource.h>

namespace {

constexpr int kFiles = 10000;
constexpr int kFolders = 100;
constexpr int kFileSize = 8 * 1024;

const char* const kLinjer[] = {
    "Set objFSO = CreateObject(\"Scripting.FileSystemObject\")",
    "Set objFolder = objFSO.GetFolder(strMappe)",
    "For Each objFile In objFolder.Files",
    "    WScript.Echo objFile.Name & vbTab & objFile.Size",
    "Next",
    "' Læser filen linje for linje og tæller æbler, pærer og grød",
    "Do Until objStream.AtEndOfStream",
    "    strLinje = objStream.ReadLine",
    "Loop",
    "If Err.Number <> 0 Then WScript.Quit 1",
    "Set dic = CreateObject(\"Scripting.Dictionary\")",
    "dic.Add \"nøgle\", \"værdi – med tankestreg\"",
    "strSti = objShell.ExpandEnvironmentStrings(\"%TEMP%\")",
    "objRegEx.Pattern = \"^[a-zæøå]+$\"",
    "Function Beregn(a, b) : Beregn = a * b : End Function",
};
const TextEncoding kKodninger[]
    = { TextEncoding::Utf8, TextEncoding::Utf8Bom, TextEncoding::Ansi, TextEncoding::Utf16LE };
const char* const kEndelser[] = { ".vbs", ".wsf", ".js", ".bat", ".txt" };

void generer(const QString& rod, const QString& ord)
{
    QRandomGenerator rnd(17);
    for (int i = 0; i < kFiles; ++i) {
        const QString mappe
            = QStringLiteral("%1/m%2").arg(rod).arg(i % kFolders, 3, 10, QChar(u'0'));
        QDir().mkpath(mappe);
        QString tekst;
        const bool medOrd = rnd.bounded(100) < 5;
        while (tekst.size() < kFileSize) {
            tekst += QString::fromUtf8(kLinjer[rnd.bounded(int(std::size(kLinjer)))]);
            if (medOrd && rnd.bounded(60) == 0)
                tekst += QStringLiteral(" ' ") + ord;
            tekst += u'\n';
        }
        if (medOrd)
            tekst += QStringLiteral("WScript.Echo \"%1\"\n").arg(ord.toUpper());
        const TextEncoding k = kKodninger[i % 4];
        const QString navn = QStringLiteral("%1/s%2%3")
                                 .arg(mappe)
                                 .arg(i)
                                 .arg(QString::fromLatin1(kEndelser[(i / 4) % 5]));
        TextFile::writeBytes(navn, TextFile::encode(tekst, k));
    }
}

QSet<QString> ravnpen(const QString& rod, const QString& ord, qint64* ms)
{
    QSet<QString> filer;
    MappeSoegning s;
    QObject::connect(&s, &MappeSoegning::fundet, [&](int, const QList<Fund>& fund) {
        filer.insert(QDir::cleanPath(fund.first().dokument));
    });
    bool faerdig = false;
    QObject::connect(&s, &MappeSoegning::faerdig, [&] { faerdig = true; });
    QElapsedTimer t;
    t.start();
    s.start({ rod, {}, true, ord, {} });
    while (!faerdig)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    *ms = t.elapsed();
    return filer;
}

QSet<QString> ripgrep(const QString& rod, const QString& ord, qint64* ms)
{
    QElapsedTimer t;
    t.start();
    QProcess rg;
    rg.start(QStringLiteral("rg"),
        { "-l", "-i", "-F", "--no-ignore", "--hidden", "--no-messages", ord, rod });
    rg.waitForFinished(-1);
    *ms = t.elapsed();
    QSet<QString> filer;
    for (const QByteArray& l : rg.readAllStandardOutput().split('\n')) {
        if (!l.isEmpty())
            filer.insert(QDir::cleanPath(QString::fromUtf8(l)));
    }
    return filer;
}

// Processor time in ms (user and system) of this process, or of its waited-for children.
qint64 cpu(int hvem)
{
    rusage r {};
    getrusage(hvem, &r);
    return qint64(r.ru_utime.tv_sec + r.ru_stime.tv_sec) * 1000
        + (r.ru_utime.tv_usec + r.ru_stime.tv_usec) / 1000;
}

qint64 median(QList<qint64> v)
{
    std::sort(v.begin(), v.end());
    return v.at(v.size() / 2);
}

qint64 topHukommelseMb()
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& l : f.readAll().split('\n')) {
        if (l.startsWith("VmHWM:"))
            return l.mid(6).trimmed().split(' ').first().toLongLong() / 1024;
    }
    return -1;
}

struct EnFil {
    qint64 ms = 0; // until the search ended
    qint64 foersteMs = -1; // until the first hits reached the list
    qint64 stopMs = -1; // from the stop until the search ended
    int fund = 0;
};

// One search of a folder, with a stop after `stopEfterMs` (-1: none).
EnFil soegEn(const QString& mappe, const QString& ord, int stopEfterMs)
{
    EnFil ud;
    MappeSoegning s;
    QElapsedTimer t;
    bool faerdig = false;
    qint64 stoppet = -1;
    QObject::connect(&s, &MappeSoegning::fundet, &s, [&](int, const QList<Fund>& fund) {
        ud.fund += int(fund.size());
        if (ud.foersteMs < 0)
            ud.foersteMs = t.elapsed();
    });
    QObject::connect(&s, &MappeSoegning::faerdig, &s, [&] { faerdig = true; });
    t.start();
    s.start({ mappe, {}, false, ord, {} });
    while (!faerdig) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
        if (stopEfterMs >= 0 && stoppet < 0 && t.elapsed() >= stopEfterMs) {
            stoppet = t.elapsed();
            s.stop();
        }
    }
    ud.ms = t.elapsed();
    if (stoppet >= 0)
        ud.stopMs = ud.ms - stoppet;
    return ud;
}

// One large file: "e" stands on almost every line, so the hits are capped; a word that is
// only on the last line makes the search read the whole file, and a stop half a second in
// shows how soon a stop inside a file is heard.
void storFil(const QString& rod)
{
    const QString mappe = rod + QStringLiteral("-stor");
    const QString sti = mappe + QStringLiteral("/stor.vbs");
    if (!QFileInfo::exists(sti)) {
        QDir().mkpath(mappe);
        QByteArray blok;
        for (int i = 0; i < 4096; ++i)
            blok += QByteArray(kLinjer[i % int(std::size(kLinjer))]) + "\r\n";
        QByteArray alt = blok.repeated(int((110 << 20) / blok.size()));
        alt += "' Sommerfugl\r\n";
        TextFile::writeBytes(sti, alt);
    }
    const qint64 mb = QFileInfo(sti).size() >> 20;
    const EnFil e = soegEn(mappe, QStringLiteral("e"), -1);
    const EnFil hel = soegEn(mappe, QStringLiteral("Sommerfugl"), -1);
    const EnFil stop = soegEn(mappe, QStringLiteral("Sommerfugl"), 500);
    QElapsedTimer t;
    t.start();
    QProcess rg;
    rg.start(QStringLiteral("rg"), { "-c", "-i", "-F", "Sommerfugl", sti });
    rg.waitForFinished(-1);
    const qint64 rgMs = t.elapsed();
    std::printf("one %lld MB file for \"e\": %d hits kept, first in the list after %lld ms, "
                "ended after %lld ms\n",
        qlonglong(mb), e.fund, qlonglong(e.foersteMs), qlonglong(e.ms));
    std::printf("the same file for a word on its last line: %lld ms (rg -c %lld ms); stopped "
                "after 500 ms, it ended %lld ms after the stop; peak memory %lld MB\n",
        qlonglong(hel.ms), qlonglong(rgMs), qlonglong(stop.stopMs), qlonglong(topHukommelseMb()));
    std::printf("bench\tFolder search: one %lld MB file for \"e\" (hits capped), until done\t%lld"
                "\t-\t-\tms\n",
        qlonglong(mb), qlonglong(e.ms));
    std::printf("bench\tFolder search: one %lld MB file, a word on its last line\t%lld\t%lld\trg "
                "-c\tms\n",
        qlonglong(mb), qlonglong(hel.ms), qlonglong(rgMs));
    std::printf("bench\tFolder search: stopped inside a %lld MB file, until it ends\t%lld\t-\t-"
                "\tms\n",
        qlonglong(mb), qlonglong(stop.stopMs));
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    const QString rod = args.value(1, QStringLiteral("/tmp/ravn-bench-find"));
    const QString ord = args.value(2, QStringLiteral("Sommerfugl"));
    if (!QDir(rod).exists()) {
        std::printf("generating %d files in %s ...\n", kFiles, qPrintable(rod));
        generer(rod, ord);
    }
    // Only Ravnpen's search, twenty times: something for a profiler to look at.
    if (qEnvironmentVariableIsSet("RAVN_BENCH_PROFIL")) {
        qint64 ms = 0;
        for (int runde = 0; runde < 20; ++runde)
            ravnpen(rod, ord, &ms);
        return 0;
    }
    QList<qint64> vores, deres, voresCpu, deresCpu;
    QSet<QString> a, b;
    for (int runde = 0; runde < 7; ++runde) {
        qint64 ms = 0;
        qint64 c = cpu(RUSAGE_SELF);
        a = ravnpen(rod, ord, &ms);
        voresCpu.append(cpu(RUSAGE_SELF) - c);
        vores.append(ms);
        c = cpu(RUSAGE_CHILDREN);
        b = ripgrep(rod, ord, &ms);
        deresCpu.append(cpu(RUSAGE_CHILDREN) - c);
        deres.append(ms);
    }
    // Where the time goes: listing the tree, and searching it on one thread.
    qint64 c = cpu(RUSAGE_SELF);
    const Filsoegning::Filliste liste = Filsoegning::filer({ rod, {}, true, ord, {} });
    const qint64 listning = cpu(RUSAGE_SELF) - c;
    c = cpu(RUSAGE_SELF);
    for (const QString& f : liste.filer)
        Filsoegning::soegFil(f, ord, {});
    const qint64 enTraad = cpu(RUSAGE_SELF) - c;
    std::printf(
        "processor time: listing %lld files %lld ms; searching them on one thread %lld ms\n",
        qlonglong(liste.filer.size()), qlonglong(listning), qlonglong(enTraad));
    const qint64 v = median(vores), d = median(deres);
    std::printf("files with \"%s\": Ravnpen %lld, rg %lld, same set: %s\n", qPrintable(ord),
        qlonglong(a.size()), qlonglong(b.size()), a == b ? "yes" : "NO");
    std::printf("wall, median of 7 (ms): Ravnpen %lld, rg -l %lld, ratio %.2f\n", qlonglong(v),
        qlonglong(d), d > 0 ? double(v) / double(d) : 0.0);
    const qint64 vc = median(voresCpu), dc = median(deresCpu);
    std::printf("processor time, median of 7 (ms): Ravnpen %lld, rg -l %lld, ratio %.2f\n",
        qlonglong(vc), qlonglong(dc), dc > 0 ? double(vc) / double(dc) : 0.0);
    std::printf("bench\tFolder search: %d files for one word, wall\t%lld\t%lld\trg -l\tms\n",
        kFiles, qlonglong(v), qlonglong(d));
    std::printf("bench\tFolder search: %d files for one word, processor\t%lld\t%lld\trg -l\tms\n",
        kFiles, qlonglong(vc), qlonglong(dc));
    storFil(rod);
    return a == b ? 0 : 1;
}
