// Folder search against ripgrep: a generated tree of script files in several encodings is
// searched for one word by Ravnpen's folder search and by `rg -l`, in the same run, and the
// sets of files found are compared.
//
//   bench_find [folder] [word]     (folder defaults to /tmp/ravn-bench-find)

#include "shared/textfile.h"
#include "workbench/find/mappesoegning.h"

#include <algorithm>
#include <cstdio>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QRandomGenerator>
#include <QSet>

namespace {

constexpr int kFiles = 10000;
constexpr int kFolders = 100;
constexpr int kFileSize = 10 * 1024;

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

qint64 median(QList<qint64> v)
{
    std::sort(v.begin(), v.end());
    return v.at(v.size() / 2);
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
    QList<qint64> vores, deres;
    QSet<QString> a, b;
    for (int runde = 0; runde < 5; ++runde) {
        qint64 ms = 0;
        a = ravnpen(rod, ord, &ms);
        vores.append(ms);
        b = ripgrep(rod, ord, &ms);
        deres.append(ms);
    }
    const qint64 v = median(vores), d = median(deres);
    std::printf("files with \"%s\": Ravnpen %lld, rg %lld, same set: %s\n", qPrintable(ord),
        qlonglong(a.size()), qlonglong(b.size()), a == b ? "yes" : "NO");
    std::printf("median of 5 (ms): Ravnpen %lld, rg -l %lld, ratio %.2f\n", qlonglong(v),
        qlonglong(d), d > 0 ? double(v) / double(d) : 0.0);
    return a == b ? 0 : 1;
}
