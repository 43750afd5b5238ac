// SPDX-License-Identifier: GPL-3.0-or-later
#include "workbench/shell/filhandlinger.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// The file panel's copy, move, rename, new folder and delete, on real files with the real
// freedesktop trash in a temporary data home.
class TestFilHandlinger : public QObject {
    Q_OBJECT

    QTemporaryDir m_tmp;
    // Folder each test works in; init empties and recreates it, so files left by one test never
    // show up in the next one's lists.
    QString m_dir;

    // Writes a file under m_dir and creates any folders in its relative name first. The path is
    // returned even if the write fails, and the checks that follow would then catch it.
    QString fil(const QString& navn, const QByteArray& indhold = "x")
    {
        const QString sti = m_dir + "/" + navn;
        QDir().mkpath(QFileInfo(sti).path());
        QFile f(sti);
        if (f.open(QIODevice::WriteOnly))
            f.write(indhold);
        return sti;
    }
    // Lists plain files only, without folders, sorted by name, in m_dir when no folder is given.
    QStringList filer(const QString& mappe = {}) const
    {
        return QDir(mappe.isEmpty() ? m_dir : mappe).entryList(QDir::Files, QDir::Name);
    }

private slots:
    void initTestCase()
    {
        // Puts the freedesktop trash under the temporary folder, so deleted and moved files land
        // in data/home/Trash there. This is set once, before any test deletes.
        qputenv("XDG_DATA_HOME", m_tmp.filePath("data/home").toUtf8());
        QDir().mkpath(m_tmp.filePath("data/home"));
    }
    void init()
    {
        m_dir = m_tmp.filePath("mappe");
        // Removes copies and renamed files left by the previous test function.
        QDir(m_dir).removeRecursively();
        QDir().mkpath(m_dir);
    }

    void copiesGetTheNextFreeNumber()
    {
        const QString brev = fil("brev.txt", "hej");
        // Each copy into the same folder under the original's name takes the next free number: the
        // first gives "brev kopi1.txt", and the second finds that taken and gives "brev
        // kopi2.txt".
        for (const char* ventet : { "brev kopi1.txt", "brev kopi2.txt" }) {
            const auto u = FilHandlinger::kopierFil(brev, m_dir, "brev", ".txt", false);
            QVERIFY(u.kopieret);
            QCOMPARE(u.dst, m_dir + "/" + ventet);
            QVERIFY(u.besked.isEmpty());
        }
        // A name of the user's own, and one without an extension.
        QCOMPARE(
            FilHandlinger::kopierFil(brev, m_dir, "andet", ".md", false).dst, m_dir + "/andet.md");
        // No "noter" exists yet, so the first copy keeps the name as it is. The next call finds it
        // taken and adds " kopi1" with no extension after it.
        QCOMPARE(FilHandlinger::kopierFil(brev, m_dir, "noter", "", false).dst, m_dir + "/noter");
        QCOMPARE(
            FilHandlinger::kopierFil(brev, m_dir, "noter", "", false).dst, m_dir + "/noter kopi1");
        // The last numbered copy must hold the original's bytes, not just exist.
        QFile k(m_dir + "/brev kopi2.txt");
        QVERIFY(k.open(QIODevice::ReadOnly));
        QCOMPARE(k.readAll(), QByteArray("hej"));
    }

    void aMoveRemovesTheOriginalOnlyWhenTheCopyIsThere()
    {
        const QString brev = fil("brev.txt");
        QDir().mkpath(m_dir + "/ud");
        // The last argument asks for a move; the original goes to the trash, checked below, and
        // does not simply vanish.
        auto u = FilHandlinger::kopierFil(brev, m_dir + "/ud", "brev", ".txt", true);
        QVERIFY(u.kopieret && u.originalSlettet);
        QVERIFY(!QFile::exists(brev));
        QCOMPARE(filer(m_dir + "/ud"), QStringList { "brev.txt" });
        QVERIFY(QFile::exists(m_tmp.filePath("data/home/Trash/files/brev.txt")));

        const QString andet = fil("andet.txt");
        // The target folder is not there, so the copy fails, the original stays, and the message
        // names the target with native separators.
        u = FilHandlinger::kopierFil(andet, m_dir + "/findes ikke", "andet", ".txt", true);
        QVERIFY(!u.kopieret && !u.originalSlettet);
        QVERIFY(QFile::exists(andet));
        QCOMPARE(u.besked,
            "Filen kunne ikke kopieres til "
                + QDir::toNativeSeparators(m_dir + "/findes ikke/andet.txt")
                + ".\nDen oprindelige fil er ikke slettet.");
    }

    // Each row gives the new base name, the new extension, the expected result and the sorted file
    // list afterwards. Taken, unchanged, escaping and empty names must return false and leave both
    // files as they were.
    void renaming_data()
    {
        QTest::addColumn<QString>("filnavn");
        QTest::addColumn<QString>("ext");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QStringList>("bagefter");
        QTest::newRow("new name") << "ny"
                                  << ".txt" << true << QStringList { "andet.vbs", "ny.txt" };
        QTest::newRow("extension emptied") << "brev"
                                           << "" << true << QStringList { "andet.vbs", "brev" };
        QTest::newRow("taken") << "andet"
                               << ".vbs" << false << QStringList { "andet.vbs", "brev.txt" };
        QTest::newRow("unchanged") << "brev"
                                   << ".txt" << false << QStringList { "andet.vbs", "brev.txt" };
        QTest::newRow("out of the folder")
            << "../brev"
            << ".txt" << false << QStringList { "andet.vbs", "brev.txt" };
        QTest::newRow("empty") << ""
                               << "" << false << QStringList { "andet.vbs", "brev.txt" };
    }
    void renaming()
    {
        QFETCH(QString, filnavn);
        QFETCH(QString, ext);
        QFETCH(bool, ok);
        QFETCH(QStringList, bagefter);
        const QString brev = fil("brev.txt");
        fil("andet.vbs");
        QCOMPARE(FilHandlinger::omdoebFil(brev, filnavn, ext), ok);
        QCOMPARE(filer(), bagefter);
        // The "../brev" row would have put brev.txt one level up, in the temporary root, so that
        // spot is checked as well.
        QVERIFY(!QFile::exists(m_tmp.filePath("brev.txt")));
    }

    void newFolders()
    {
        QVERIFY(FilHandlinger::opretMappe(m_dir, "ny mappe"));
        QVERIFY(QFileInfo(m_dir + "/ny mappe").isDir());
        // A second folder of the same name is refused because it already exists.
        QVERIFY(!FilHandlinger::opretMappe(m_dir, "ny mappe"));
        for (const char* navn : { "", ".", "..", "../ude", "a/b" })
            QVERIFY2(!FilHandlinger::opretMappe(m_dir, navn), navn);
        // The "../ude" attempt must not have created anything outside m_dir.
        QVERIFY(!QFileInfo::exists(m_tmp.filePath("ude")));
    }

    void deleteGoesToTheTrash()
    {
        const QString brev = fil("brev.txt");
        // The file goes to the trash. A second call on the now missing file returns false, and a
        // folder is refused and left in place.
        QVERIFY(FilHandlinger::FileDeleteRB(brev));
        QVERIFY(!QFile::exists(brev));
        QVERIFY(!FilHandlinger::FileDeleteRB(brev));
        QVERIFY(!FilHandlinger::FileDeleteRB(m_dir)); // a folder is no file
        QVERIFY(QFileInfo(m_dir).isDir());
    }
};

QTEST_GUILESS_MAIN(TestFilHandlinger)
#include "tst_filhandlinger.moc"
