// SPDX-License-Identifier: GPL-3.0-or-later
// Measures the VBScript checker on a generated 20,000-line script against the shipped
// object structure: the full re-read (lines per second), word editing over the same
// script, and the analysis of one line as Enter runs it (microseconds). Beside it, GNU grep
// reads the same script from a file looking for its CreateObject lines: a floor for any
// tool that looks at every line.
//
//   bench_checker [lines]       prints one figure a line

#include "shared/textfile.h"
#include "workbench/scripthelp/ordredigering.h"
#include "workbench/scripthelp/strukturliste.h"
#include "workbench/scripthelp/vbschecker.h"

#include <algorithm>
#include <cstdio>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <QTextStream>

namespace {

// A script that looks like the ones people write: objects created and derived, loops over
// collections, blocks, comments, strings and plain statements.
QStringList lavScript(int antal)
{
    const QStringList moenster {
        "Set fso%1 = CreateObject(\"Scripting.FileSystemObject\")",
        "Set fld%1 = fso%1.GetFolder(\"C:\\Scripts\\Mappe%1\")",
        "' Gennemløb filerne i mappe nummer %1",
        "For Each f In fld%1.Files",
        "    If f.Size > %1 Then WScript.Echo f.Name & vbTab & f.Size",
        "Next",
        "Set ts = fso%1.OpenTextFile(\"C:\\Scripts\\log%1.txt\", 8, True)",
        "ts.WriteLine Now & \": kørsel %1\"",
        "ts.Close",
        "Set sh = CreateObject(\"WScript.Shell\")",
        "intKode = sh.Run(\"notepad.exe\", 1, False)",
        "Set x%1 = GetObject(\"winmgmts:\")",
        "If intKode <> 0 Then",
        "    strTekst = Replace(strTekst, \"a\", \"b\") ' rettelse %1",
        "End If",
        "",
    };
    QStringList linjer;
    linjer.reserve(antal);
    for (int i = 0; linjer.size() < antal; ++i)
        linjer.append(QString(moenster[i % moenster.size()])
                          .replace(QLatin1String("%1"), QString::number(i / moenster.size())));
    return linjer;
}

template <typename F> double median(int gange, F f)
{
    QList<double> tider;
    for (int i = 0; i < gange; ++i) {
        QElapsedTimer t;
        t.start();
        f();
        tider.append(double(t.nsecsElapsed()));
    }
    std::sort(tider.begin(), tider.end());
    return tider[tider.size() / 2];
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int antal = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 20000;
    const QString mappe = QStringLiteral(RAVN_SOURCE_DIR "/data/workfolder");
    const auto struktur = StrukturListe::hent(
        mappe + "/strukturobjekter/allestrukturer.txt", mappe + "/strukturobjekter/alledata.txt");
    if (!struktur) {
        std::fprintf(stderr, "%s\n", qPrintable(struktur.error()));
        return 1;
    }
    const QStringList defaults
        = TextFile::readLines(mappe + "/options/boxfiler/default.txt")->lines;
    const StrukturOpslag opslag(&*struktur);
    const QStringList script = lavScript(antal);
    QTextStream ud(stdout);

    int rapporter = 0, objekter = 0;
    const double reread = median(7, [&] {
        VbsChecker c(&opslag);
        c.readScript(script, defaults, int(script.size()) - 1);
        rapporter = int(c.infoBox().size());
        objekter = int(c.objdis().size());
    });
    ud << "Full re-read of " << antal << " lines: " << qRound(reread / 1e6) << " ms, "
       << qRound64(antal / (reread / 1e9)) << " lines/s (" << objekter << " objects, " << rapporter
       << " reports)\n";

    const QString grep = QStandardPaths::findExecutable(QStringLiteral("grep"));
    QTemporaryFile fil;
    if (!grep.isEmpty() && fil.open()) {
        fil.write(script.join(QLatin1String("\r\n")).toUtf8());
        fil.flush();
        const double ns = median(7, [&] {
            QProcess p;
            p.start(grep,
                { QStringLiteral("-ciE"), QStringLiteral("^ *set .*createobject"),
                    fil.fileName() });
            p.waitForFinished();
        });
        ud << "grep -ciE '^ *set .*createobject' over the same lines: " << qRound(ns / 1e6)
           << " ms, " << qRound64(antal / (ns / 1e9)) << " lines/s (process start included)\n";
        // For bench/run: what, ours, peer, the peer's name, unit.
        ud << "bench\tChecker: full re-read of " << antal << " script lines\t"
           << QString::number(reread / 1e6, 'f', 1) << '\t' << QString::number(ns / 1e6, 'f', 1)
           << "\tgrep -ciE\tms\n";
    }

    const double ord = median(5, [&] { ordRediger(opslag, script); });
    ud << "Word editing of " << antal << " lines: " << qRound(ord / 1e6) << " ms, "
       << qRound64(antal / (ord / 1e9)) << " lines/s\n";

    // Enter: one line analysed against a registry that already holds the whole script.
    VbsChecker c(&opslag);
    c.readScript(script, defaults);
    const QStringList enterLinjer { "Set f = fso1.GetFile(\"C:\\Scripts\\a.txt\")",
        "For Each d In fso1.Drives", "WScript.Echo \"Hej \" & strNavn & vbCrLf", "If a > 1 Then" };
    const int gange = 20000;
    for (const QString& linje : enterLinjer) {
        const double ns = median(5, [&] {
            for (int i = 0; i < gange; ++i)
                c.analyserLinie(linje, antal, true);
        });
        ud << "Enter analysis of \"" << linje
           << "\": " << QString::number(ns / gange / 1000.0, 'f', 2) << " us\n";
    }
    return 0;
}
