// SPDX-License-Identifier: GPL-3.0-or-later
// Runs the VBScript analysis over every script in a folder (.vbs, .wsf, .wsc, .hta) and
// prints each report as FILE:LINE:COLUMN: severity: text [code], then the figures: files,
// lines, files with any report, reports per code, and the time the analysis took (reading
// the files not counted). The type model is the shipped work folder's unless another is
// named.
//
//   bench_vbscript FOLDER [repeats] [WORKFOLDER]     the time is the mean of the repeats

#include "shared/textfile.h"
#include "workbench/vbscript/vbsanalysis.h"

#include <cstdio>
#include <ctime>
#include <QCoreApplication>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QMap>
#include <QSet>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 2) {
        std::fputs("bench_vbscript FOLDER [repeats]\n", stderr);
        return 2;
    }
    const int repeats = args.size() > 2 ? std::max(1, args[2].toInt()) : 1;
    const Vbs::TypeModel model = Vbs::loadTypeModel(
        args.size() > 3 ? args[3] : QStringLiteral(RAVN_SOURCE_DIR "/data/workfolder"));
    struct File {
        QString path;
        QString text;
    };
    QList<File> files;
    QDirIterator it(
        args[1], { "*.vbs", "*.wsf", "*.wsc", "*.hta" }, QDir::Files, QDirIterator::Subdirectories);
    qint64 lines = 0;
    while (it.hasNext()) {
        const QString path = it.next();
        const auto read = TextFile::read(path);
        if (!read) {
            std::fprintf(stderr, "%s: %s\n", qPrintable(path), qPrintable(read.error()));
            continue;
        }
        files.append({ path, read->text });
        lines += TextFile::splitLines(read->text).size();
    }
    std::sort(
        files.begin(), files.end(), [](const File& a, const File& b) { return a.path < b.path; });

    QMap<QString, int> perCode;
    QMap<QString, int> filesPerCode;
    int filesWithReports = 0;
    qsizetype typed = 0; // names and members whose object type the analysis knows
    QElapsedTimer timer;
    timer.start();
    const std::clock_t cpuStart = std::clock();
    for (int r = 0; r < repeats; ++r) {
        for (const File& f : files) {
            const Vbs::Analysis analysis = Vbs::analyse(f.text, f.path, model);
            const Vbs::Diagnostics& found = analysis.diagnostics;
            if (r > 0)
                continue;
            typed += analysis.typedSpans.size();
            filesWithReports += found.isEmpty() ? 0 : 1;
            QSet<QString> codes;
            for (const Vbs::Diagnostic& d : found) {
                perCode[d.code]++;
                if (!codes.contains(d.code)) {
                    codes.insert(d.code);
                    filesPerCode[d.code]++;
                }
                std::printf("%s:%d:%d: %s: %s [%s]\n", qPrintable(f.path), d.position.line,
                    d.position.column, qPrintable(Vbs::severityName(d.severity)),
                    qPrintable(d.text), qPrintable(d.code));
            }
        }
    }
    // The processor time is the steadier figure on a machine shared with other work.
    const double cpuMs = double(std::clock() - cpuStart) * 1000.0 / CLOCKS_PER_SEC / repeats;
    const double ms = double(timer.nsecsElapsed()) / 1e6 / repeats;
    std::printf("files %lld, lines %lld, analysis %.1f ms wall, %.1f ms processor (%.0f lines/s)\n",
        qlonglong(files.size()), qlonglong(lines), ms, cpuMs,
        cpuMs > 0 ? double(lines) / cpuMs * 1000 : 0.0);
    std::printf("files with any report %d, names and members of a known type %lld\n",
        filesWithReports, qlonglong(typed));
    for (auto c = perCode.cbegin(); c != perCode.cend(); ++c)
        std::printf("%s %d reports in %d files\n", qPrintable(c.key()), c.value(),
            filesPerCode.value(c.key()));
    return 0;
}
