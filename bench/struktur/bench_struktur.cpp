// SPDX-License-Identifier: GPL-3.0-or-later
// Builds a structure of N nodes (default 100,000) in a temporary folder, then times saving
// it, loading it, sorting it and copying its two files with cp for scale. Prints one line
// per step in milliseconds, the best of five runs.

#include "shared/struktur/strukturmodel.h"

#include <algorithm>
#include <cstdio>
#include <functional>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

namespace {

// Six top-level chapters, each with sections of ten topics, each topic with up to three
// subtopics: the shape of a real help structure, only bigger.
void build(StrukturModel& m, int count)
{
    int made = 0;
    const auto add = [&](TNodeAttachMode mode, StrukturNode* ref, const QString& text) {
        m.setFlytmode(mode);
        m.setSelectedNode(ref);
        m.NyNode(text, QStringLiteral("dokument%1").arg(made), made % 9, false, false);
        ++made;
        return m.selected();
    };
    StrukturNode* chapter = nullptr;
    while (made < count) {
        chapter = add(TNodeAttachMode::naAdd, chapter, QStringLiteral("Kapitel %1").arg(made));
        for (int s = 0; s < 40 && made < count; ++s) {
            StrukturNode* section = add(TNodeAttachMode::naAddChild, chapter,
                QStringLiteral("Afsnit %1 om æbler og pærer").arg(made));
            for (int t = 0; t < 10 && made < count; ++t) {
                StrukturNode* topic = add(
                    TNodeAttachMode::naAddChild, section, QStringLiteral("Emne %1").arg(made));
                for (int u = 0; u < t % 4 && made < count; ++u)
                    add(TNodeAttachMode::naAddChild, topic,
                        QStringLiteral("Underemne %1").arg(made));
            }
        }
    }
}

double best(int runs, const std::function<void()>& step)
{
    double fastest = 1e30;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer t;
        t.start();
        step();
        fastest = std::min(fastest, t.nsecsElapsed() / 1e6);
    }
    return fastest;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const int count = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 100000;
    QTemporaryDir dir;
    StrukturModel model;
    model.setDataOn(true);
    model.setStrukturfile(dir.filePath("struktur.txt"));
    model.setDatafile(dir.filePath("data.txt"));
    const double buildMs = best(1, [&] { build(model, count); });

    const double saveMs = best(5, [&] {
        if (!model.GemStruktur().ok())
            std::fprintf(stderr, "gem fejlede\n");
    });
    const double loadMs = best(5, [&] {
        if (!model.HentStruktur().ok())
            std::fprintf(stderr, "hent fejlede\n");
    });
    const double sortMs = best(1, [&] { model.sortAll(); });
    QDir(dir.path()).mkdir(QStringLiteral("kopi"));
    const double cpMs = best(5, [&] {
        QProcess::execute(QStringLiteral("cp"),
            { dir.filePath("struktur.txt"), dir.filePath("data.txt"), dir.filePath("kopi") });
    });
    std::printf("nodes %d, struktur.txt %lld bytes, data.txt %lld bytes\n", model.nodeCount(),
        QFileInfo(dir.filePath("struktur.txt")).size(), QFileInfo(dir.filePath("data.txt")).size());
    std::printf("build (NyNode one by one) %8.1f ms\n", buildMs);
    std::printf("GemStruktur               %8.1f ms\n", saveMs);
    std::printf("HentStruktur              %8.1f ms\n", loadMs);
    std::printf("sort, all levels          %8.1f ms\n", sortMs);
    std::printf("cp of both files          %8.1f ms\n", cpMs);
    // For bench/run: what, ours, peer, the peer's name, unit.
    std::printf(
        "bench\tStructure of %d nodes: save (GemStruktur) / cp of both files\t%.1f\t%.1f\tcp\tms\n",
        count, saveMs, cpMs);
    std::printf("bench\tStructure of %d nodes: load (HentStruktur) / cp of both "
                "files\t%.1f\t%.1f\tcp\tms\n",
        count, loadMs, cpMs);
    return 0;
}
