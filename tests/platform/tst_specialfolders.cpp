// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/specialfolders.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// Reads the XDG user-dirs file and reports each special folder only when it exists on disk.
class TestSpecialFolders : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;

private slots:
    void initTestCase()
    {
        // HOME and XDG_CONFIG_HOME point into the temporary folder, so $HOME in user-dirs.dirs
        // expands there and no real user folders are read.
        qputenv("HOME", m_dir.path().toUtf8());
        qputenv("XDG_CONFIG_HOME", m_dir.filePath("config").toUtf8());
        QDir(m_dir.path()).mkpath("config");
        QFile f(m_dir.filePath("config/user-dirs.dirs"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        // The public share is Offentlig. The public Documents, Pictures, Music and Videos folders
        // are looked for by these English names inside it.
        f.write("XDG_DESKTOP_DIR=\"$HOME/Skrivebord\"\nXDG_DOCUMENTS_DIR=\"$HOME/Dokumenter\"\n"
                "XDG_PUBLICSHARE_DIR=\"$HOME/Offentlig\"\nXDG_PICTURES_DIR=\"$HOME/Billeder\"\n"
                "XDG_MUSIC_DIR=\"$HOME/Musik\"\nXDG_VIDEOS_DIR=\"$HOME/Film\"\n");
    }

    // QTest runs slots in declaration order, so this runs before any folder is made. A configured
    // but absent folder gives an empty string.
    void missingFoldersGiveNothing()
    {
        QCOMPARE(SpecialFolders::desktop(), QString());
        QCOMPARE(SpecialFolders::publicFolder(), QString());
        QCOMPARE(SpecialFolders::publicDocuments(), QString());
        QCOMPARE(SpecialFolders::pictures(), QString());
        QCOMPARE(SpecialFolders::music(), QString());
        QCOMPARE(SpecialFolders::videos(), QString());
        QCOMPARE(SpecialFolders::publicVideos(), QString());
    }

    // Each folder is created before it is looked up, so the lookups follow the disk at call time.
    void existingFoldersAreFound()
    {
        QVERIFY(QDir(m_dir.path()).mkpath("Skrivebord"));
        QVERIFY(QDir(m_dir.path()).mkpath("Dokumenter"));
        QVERIFY(QDir(m_dir.path()).mkpath("Offentlig/Documents"));
        QCOMPARE(SpecialFolders::desktop(), m_dir.filePath("Skrivebord"));
        QCOMPARE(SpecialFolders::documents(), m_dir.filePath("Dokumenter"));
        QCOMPARE(SpecialFolders::publicFolder(), m_dir.filePath("Offentlig"));
        QCOMPARE(SpecialFolders::publicDocuments(), m_dir.filePath("Offentlig/Documents"));
        for (const char* sub : { "Billeder", "Musik", "Film", "Offentlig/Pictures",
                 "Offentlig/Music", "Offentlig/Videos" })
            QVERIFY(QDir(m_dir.path()).mkpath(sub));
        QCOMPARE(SpecialFolders::pictures(), m_dir.filePath("Billeder"));
        QCOMPARE(SpecialFolders::music(), m_dir.filePath("Musik"));
        QCOMPARE(SpecialFolders::videos(), m_dir.filePath("Film"));
        QCOMPARE(SpecialFolders::publicPictures(), m_dir.filePath("Offentlig/Pictures"));
        QCOMPARE(SpecialFolders::publicMusic(), m_dir.filePath("Offentlig/Music"));
        QCOMPARE(SpecialFolders::publicVideos(), m_dir.filePath("Offentlig/Videos"));
    }
};

QTEST_GUILESS_MAIN(TestSpecialFolders)
#include "tst_specialfolders.moc"
