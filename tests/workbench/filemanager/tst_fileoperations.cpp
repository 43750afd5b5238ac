// SPDX-License-Identifier: GPL-3.0-or-later
#include "faultyfilesystem.h"
#include "support/fakeplatform.h"
#include "testfiles.h"
#include "workbench/filemanager/fileoperations.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <unistd.h>

using namespace TestFiles;

namespace {

// Stops after a given number of finished files.
class StopAfter : public OperationObserver {
public:
    // Counts down by one per finished entry and asks to cancel once none are left. StopAfter(2)
    // therefore stops after two files.
    explicit StopAfter(int files)
        : m_left(files)
    { }
    void entryDone(qint64) override { --m_left; }
    bool cancelRequested() override { return m_left <= 0; }

private:
    int m_left;
};

} // namespace

// The file operations against real files in a temporary folder, with faults put in
// through the file-system seam.
class TestFileOperations : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;
    // FileOperations works through the fault layer, which passes to the real file system over the
    // fake platform. All three are rebuilt in init, so faults set by one test never reach the
    // next.
    FakePlatform m_platform;
    std::unique_ptr<RealFileSystem> m_real;
    std::unique_ptr<FaultyFileSystem> m_fs;
    std::unique_ptr<FileOperations> m_ops;

    QString path(const QString& name) const { return m_dir.filePath(name); }

private slots:
    // Empties and recreates the temporary folder before every test, so each one starts with no
    // files from the one before.
    void init()
    {
        QVERIFY(m_dir.isValid());
        QDir(m_dir.path()).removeRecursively();
        QDir().mkpath(m_dir.path());
        m_real = std::make_unique<RealFileSystem>(m_platform);
        m_fs = std::make_unique<FaultyFileSystem>(*m_real);
        m_ops = std::make_unique<FileOperations>(*m_fs);
    }

    // The counts take in the hidden file and the empty one, so there are three files and 5 + 2 + 0
    // = 7 bytes. Only "under" counts as a folder, not "src" itself.
    void countsFilesFoldersAndBytes()
    {
        write(path("src/a.txt"), "12345");
        write(path("src/.skjult"), "12");
        write(path("src/under/b.txt"), "");
        Counts c;
        QVERIFY(m_ops->countFolder(path("src"), c));
        QCOMPARE(c.files, 3);
        QCOMPARE(c.folders, 1);
        QCOMPARE(c.bytes, 7);
        // The size of an empty file is reported as one byte, not zero.
        QCOMPARE(*m_ops->fileSize(path("src/under/b.txt")), 1); // empty counts as one byte
        // A missing file gives an error that names it, not a size.
        const Result<qint64> gone = m_ops->fileSize(path("src/væk.txt"));
        QVERIFY(!gone);
        QVERIFY(gone.error().contains("væk.txt"));
    }

    // Links are copied as links, not followed. Both are relative, so in the copy "op" resolves to
    // "dst" and "link.txt" to "dst/a.txt", as the absolute targets read back show.
    void copiesATreeWithLinksAsLinks()
    {
        write(path("src/a.txt"), "indhold");
        write(path("src/under/b.txt"), "mere");
        // A link back to its own folder would loop forever if it were followed.
        QVERIFY(QFile::link("..", path("src/under/op")));
        QVERIFY(QFile::link("a.txt", path("src/link.txt")));
        QVERIFY(m_ops->copyTree(path("src"), path("dst")));
        QCOMPARE(read(path("dst/a.txt")), QByteArray("indhold"));
        QCOMPARE(read(path("dst/under/b.txt")), QByteArray("mere"));
        QCOMPARE(QFileInfo(path("dst/under/op")).symLinkTarget(), path("dst"));
        QVERIFY(QFileInfo(path("dst/link.txt")).isSymLink());
        QCOMPARE(QFile::symLinkTarget(path("dst/link.txt")), path("dst/a.txt"));
    }

    // The target lies inside the source. The copy is refused before anything is made, not even the
    // "under" folder on the way to the target.
    void copyIntoItselfIsRefused()
    {
        write(path("src/a.txt"), "x");
        const Status s = m_ops->copyTree(path("src"), path("src/under/kopi"));
        QVERIFY(!s);
        QVERIFY(!QFileInfo::exists(path("src/under")));
    }

    // A write that fails part-way (full disk, no rights) leaves no half file behind and
    // names the file in the message.
    void failedWriteLeavesNoHalfFile_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("reason");
        QTest::newRow("disk full") << ENOSPC << "der er ikke plads nok på drevet";
        QTest::newRow("no rights") << EACCES << "adgang nægtet";
    }
    // The fault layer writes the first 4096 of 100000 bytes and then fails with the row's code,
    // leaving a partial target. FileOperations must remove it, name the file and give the reason,
    // and leave the source whole.
    void failedWriteLeavesNoHalfFile()
    {
        QFETCH(int, code);
        QFETCH(QString, reason);
        write(path("src/stor.bin"), QByteArray(100000, 'x'));
        m_fs->failWriteOf = "stor.bin";
        m_fs->failAtByte = 4096;
        m_fs->failCode = code;
        const Status s = m_ops->copyFile(path("src/stor.bin"), path("dst.bin"), false);
        QVERIFY(!s);
        QVERIFY2(
            s.error().contains("stor.bin") && s.error().contains(reason), qPrintable(s.error()));
        QVERIFY(!QFileInfo::exists(path("dst.bin")));
        QCOMPARE(read(path("src/stor.bin")).size(), 100000);
    }

    // When an overwrite fails part-way, the old file stays. Counting hidden entries too, there
    // must be exactly one file left, so no partial copy remains beside it.
    void overwriteKeepsTheOldFileWhenTheCopyFails()
    {
        write(path("ny.txt"), QByteArray(5000, 'n'));
        write(path("dst/ny.txt"), "gammel");
        m_fs->failWriteOf = "ny.txt";
        m_fs->failAtByte = 100;
        QVERIFY(!m_ops->copyFile(path("ny.txt"), path("dst/ny.txt"), true));
        QCOMPARE(read(path("dst/ny.txt")), QByteArray("gammel"));
        QCOMPARE(QDir(path("dst")).entryList(QDir::Files | QDir::Hidden).size(), 1);
        m_fs->failWriteOf.clear();
        QVERIFY(m_ops->copyFile(path("ny.txt"), path("dst/ny.txt"), true));
        QCOMPARE(read(path("dst/ny.txt")).size(), 5000);
        // An existing target without replace is refused, and a copy onto itself is refused even
        // with replace.
        QVERIFY(!m_ops->copyFile(path("ny.txt"), path("dst/ny.txt"), false)); // no silent overwrite
        QVERIFY(!m_ops->copyFile(path("ny.txt"), path("ny.txt"), true)); // never onto itself
        QCOMPARE(read(path("ny.txt")).size(), 5000);
    }

    // "b.txt" is deleted just as its copy starts. The error must name it and say it no longer
    // exists, and no empty target may be left.
    void vanishedSourceIsNamed()
    {
        write(path("src/a.txt"), "a");
        write(path("src/b.txt"), "b");
        m_fs->vanishName = "b.txt";
        const Status s = m_ops->copyTree(path("src"), path("dst"));
        QVERIFY(!s);
        QVERIFY2(s.error().contains("b.txt") && s.error().contains("findes ikke længere"),
            qPrintable(s.error()));
        QVERIFY(!QFileInfo::exists(path("dst/b.txt")));
    }

    // Another program writes the target while the copy starts. Without replace the copy fails and
    // leaves that program's bytes untouched.
    void aNameTakenMeanwhileIsLeftAlone()
    {
        write(path("src/a.txt"), "vores");
        m_fs->appearName = "a.txt";
        QVERIFY(!m_ops->copyFile(path("src/a.txt"), path("dst.txt"), false));
        QCOMPARE(read(path("dst.txt")), QByteArray("andens"));
    }

    // The fault layer judges a path writable by its parent folder, so every write into "dst" is
    // refused with EACCES.
    void readOnlyFolderRefusesTheCopy()
    {
        write(path("src/a.txt"), "a");
        QVERIFY(QDir().mkpath(path("dst")));
        m_fs->readOnlyFolders.insert(path("dst"));
        const Status s = m_ops->copyFile(path("src/a.txt"), path("dst/a.txt"), false);
        QVERIFY(s.error().contains("adgang nægtet"));
        QVERIFY(!QFileInfo::exists(path("dst/a.txt")));
    }

    // Five files of 1000 bytes with a stop after two. Exactly two whole files may land, with no
    // partial third, and a cancel gives an empty error.
    void cancellingStopsBetweenFiles()
    {
        for (int i = 0; i < 5; ++i)
            write(path(QString("src/f%1.txt").arg(i)), QByteArray(1000, 'a'));
        StopAfter stop(2);
        const Status s = m_ops->copyTree(path("src"), path("dst"), &stop);
        QVERIFY(!s);
        QVERIFY(s.error().isEmpty()); // a cancel is not an error to show
        const QStringList copied = QDir(path("dst")).entryList(QDir::Files | QDir::Hidden);
        QCOMPARE(copied.size(), 2);
        for (const QString& name : copied)
            QCOMPARE(read(path("dst/" + name)).size(), 1000);
    }

    // "genvej" links to the folder to keep. Removal deletes the link itself, and the file behind
    // it survives.
    void permanentRemovalDoesNotFollowLinks()
    {
        write(path("bevar/vigtig.txt"), "behold");
        write(path("slet/a.txt"), "a");
        QVERIFY(QFile::link(path("bevar"), path("slet/genvej")));
        QVERIFY(m_ops->removePermanently(path("slet")));
        QVERIFY(!QFileInfo::exists(path("slet")));
        QCOMPARE(read(path("bevar/vigtig.txt")), QByteArray("behold"));
    }

    // A real small file system filled up: the copy fails with the disk-full reason, and the
    // part that was written is gone again.
    void fillsARealFileSystem()
    {
        if (::geteuid() != 0)
            QSKIP("mounting a tmpfs needs root");
        const QString mount = path("lille");
        QVERIFY(QDir().mkpath(mount));
        if (QProcess::execute("mount", { "-t", "tmpfs", "-o", "size=1m", "tmpfs", mount }) != 0)
            QSKIP("tmpfs could not be mounted here");
        // Unmounts on every way out, including a failed QVERIFY that returns early.
        auto unmount = qScopeGuard([&] { QProcess::execute("umount", { mount }); });
        write(path("stor.bin"), QByteArray(3 * 1024 * 1024, 's'));
        write(path("lille.txt"), "lille");
        RealFileSystem real(m_platform);
        FileOperations ops(real);
        QVERIFY(ops.copyFile(path("lille.txt"), mount + "/lille.txt", false));
        const Status s = ops.copyFile(path("stor.bin"), mount + "/stor.bin", false);
        QVERIFY2(s.error().contains("stor.bin") && s.error().contains("ikke plads nok"),
            qPrintable(s.error()));
        QVERIFY(!QFileInfo::exists(mount + "/stor.bin"));
        // The small file copied before is unharmed by the failed large copy.
        QCOMPARE(read(mount + "/lille.txt"), QByteArray("lille"));
    }
};

// GUI-less: these tests touch only files, no widgets.
QTEST_GUILESS_MAIN(TestFileOperations)
#include "tst_fileoperations.moc"
