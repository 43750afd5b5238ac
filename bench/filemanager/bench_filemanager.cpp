// SPDX-License-Identifier: GPL-3.0-or-later
// Copies a tree of 10,000 small files and one large file with the file manager's engine and
// with cp -r, deletes the tree with the engine and with rm -r, and lists a folder of 100,000
// entries into the file list shown in a list view. Each figure is the median of three runs,
// ours and the peer's alternating in one run.
//
//   bench_filemanager [work folder] [megabytes of the large file] [small|large|list]

#include "platform/systemplatform.h"
#include "shared/prompter.h"
#include "workbench/filemanager/fileoperations.h"
#include "workbench/filemanager/progresstracker.h"
#include "workbench/filemanager/thandlinger.h"

#include <cstdio>
#include <functional>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QListView>
#include <QProcess>
#include <QThread>

namespace {

// The progress window's values are made and dropped, as they would be with no window.
class NoWindows : public FileManagerUi {
public:
    bool confirm(const Confirmation&) override { return true; }
    std::optional<ExistingChoice> askExisting(const QStringList&) override { return {}; }
    void showProgress(const ProgressState&) override { }
    void startEditing(int) override { }
    void openDocument(const QString&) override { }
    void showFileInfo(const FilePage&) override { }
    bool showFolderInfo(const FolderPage&) override { return true; }
    void showDriveInfo(const DrivePage&) override { }
};

class SilentPrompter : public Prompter {
public:
    void information(const QString& text) override
    {
        std::fprintf(stderr, "%s\n", qPrintable(text));
    }
    bool askYesNo(const QStringList&) override { return true; }
    Answer askYesNoCancel(const QString&) override { return Answer::Yes; }
    QString chooseSaveFile(const QString&, const QString&, const QString&) override { return {}; }
    QString chooseOpenFile(const QString&, const QString&, const QString&) override { return {}; }
    QString chooseFolder(const QString&, const QString&) override { return {}; }
};

double seconds(const std::function<void()>& work)
{
    QElapsedTimer t;
    t.start();
    work();
    return t.nsecsElapsed() / 1e9;
}

void sync()
{
    QProcess::execute("sync", {});
}

void run(const QString& program, const QStringList& args)
{
    if (QProcess::execute(program, args) != 0)
        std::fprintf(stderr, "%s failed\n", qPrintable(program));
}

double median(QList<double> v)
{
    std::sort(v.begin(), v.end());
    return v.at(v.size() / 2);
}

void makeTree(const QString& root)
{
    QByteArray data(8192, 'x');
    for (int d = 0; d < 100; ++d) {
        const QString dir = root + QStringLiteral("/mappe%1").arg(d);
        QDir().mkpath(dir);
        for (int f = 0; f < 100; ++f) {
            QFile file(dir + QStringLiteral("/fil%1.txt").arg(f));
            file.open(QIODevice::WriteOnly);
            file.write(data.constData(), 200 + (d * 100 + f) * 37 % 8000);
        }
    }
}

void makeLarge(const QString& path, int megabytes)
{
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    QByteArray block(1024 * 1024, '\0');
    for (int i = 0; i < block.size(); ++i)
        block[i] = char(i * 131 % 251);
    for (int m = 0; m < megabytes; ++m)
        file.write(block);
}

void report(
    const char* what, const QList<double>& ours, const QList<double>& peer, const char* peerName)
{
    const double o = median(ours);
    const double p = median(peer);
    std::printf("%-34s ours %7.3f s   %-6s %7.3f s   speed vs %s: %.2fx\n", what, o, peerName, p,
        peerName, p / o);
    std::printf("bench\t%s\t%.3f\t%.3f\t%s\ts\n", what, o, p, peerName);
    if (qEnvironmentVariableIsSet("BENCH_ALL")) {
        for (int i = 0; i < ours.size(); ++i)
            std::printf("    run %d: ours %.3f s, %s %.3f s\n", i + 1, ours[i], peerName, peer[i]);
    }
}

void smallFiles(const QString& work, FileOperations& ops, FileManagerUi& ui)
{
    const QString tree = work + "/tre";
    makeTree(tree);
    sync();
    QList<double> ours, cp, del, rm;
    const auto pause = [] {
        sync();
        QThread::sleep(3);
    };
    for (int i = 0; i < 3; ++i) {
        pause();
        cp.append(seconds([&] { run("cp", { "-r", tree, work + "/cp" }); }));
        pause();
        ours.append(seconds([&] {
            ProgressTracker progress(ui);
            ops.copyTree(tree, work + "/vores", &progress);
        }));
        pause();
        rm.append(seconds([&] { run("rm", { "-r", work + "/cp" }); }));
        pause();
        del.append(seconds([&] { ops.removePermanently(work + "/vores"); }));
    }
    report("Copy 10,000 small files", ours, cp, "cp -r");
    report("Delete 10,000 small files", del, rm, "rm -r");
}

void largeFile(const QString& work, FileOperations& ops, FileManagerUi& ui, int megabytes)
{
    QDir().mkpath(work + "/stor");
    makeLarge(work + "/stor/stor.bin", megabytes);
    sync();
    QList<double> ours, cp;
    // Each copy starts from the same state: the previous copy removed and written out, and
    // a pause, since this machine's disk slows down hard right after a large write.
    const auto settle = [&] {
        QDir(work + "/cpstor").removeRecursively();
        QDir(work + "/vorestor").removeRecursively();
        sync();
        QThread::sleep(5);
    };
    for (int i = 0; i < 3; ++i) {
        settle();
        cp.append(seconds([&] { run("cp", { "-r", work + "/stor", work + "/cpstor" }); }));
        settle();
        ours.append(seconds([&] {
            ProgressTracker progress(ui);
            ops.copyTree(work + "/stor", work + "/vorestor", &progress);
        }));
    }
    settle();
    report(qPrintable(QStringLiteral("Copy one %1 MB file").arg(megabytes)), ours, cp, "cp -r");
}

void listing(const QString& work, THandlinger& h)
{
    const QString big = work + "/hundredetusind";
    QDir().mkpath(big);
    for (int i = 0; i < 100000; ++i) {
        QFile f(big + QStringLiteral("/dokument%1.vbs").arg(i));
        f.open(QIODevice::WriteOnly);
    }
    sync();
    QList<double> shown;
    for (int i = 0; i < 3; ++i) {
        QListView view;
        view.setUniformItemSizes(true);
        view.resize(600, 800);
        view.setModel(h.model());
        view.setSelectionModel(h.selection());
        view.show();
        QApplication::processEvents();
        shown.append(seconds([&] {
            h.makeStruktur2(big);
            view.repaint();
            QApplication::processEvents();
        }));
        if (h.model()->rowCount() != 100000)
            std::fprintf(stderr, "listed %d entries\n", h.model()->rowCount());
        h.makeStruktur2(work);
    }
    std::printf("%-34s ours %7.3f s\n", "list 100,000 entries, shown", median(shown));
    std::printf("bench\tFile panel: list 100,000 entries, shown\t%.3f\t-\t-\ts\n", median(shown));
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QString work
        = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("/tmp/ravn-bench-filer");
    const int megabytes = argc > 2 ? std::atoi(argv[2]) : 1024;
    QDir(work).removeRecursively();
    QDir().mkpath(work);
    SystemPlatform platform;
    RealFileSystem fs(platform);
    FileOperations ops(fs);
    NoWindows ui;
    SilentPrompter prompter;
    THandlinger h(platform, prompter, ui, fs);
    const QString only = argc > 3 ? QString::fromLocal8Bit(argv[3]) : QString();
    if (only.isEmpty() || only == "small")
        smallFiles(work, ops, ui);
    if (only.isEmpty() || only == "large")
        largeFile(work, ops, ui, megabytes);
    if (only.isEmpty() || only == "list")
        listing(work, h);
    QDir(work).removeRecursively();
    return 0;
}
