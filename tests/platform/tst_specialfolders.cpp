#include "platform/specialfolders.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class TestSpecialFolders : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;

private slots:
    void initTestCase()
    {
        qputenv("HOME", m_dir.path().toUtf8());
        qputenv("XDG_CONFIG_HOME", m_dir.filePath("config").toUtf8());
        QDir(m_dir.path()).mkpath("config");
        QFile f(m_dir.filePath("config/user-dirs.dirs"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("XDG_DESKTOP_DIR=\"$HOME/Skrivebord\"\nXDG_DOCUMENTS_DIR=\"$HOME/Dokumenter\"\n"
                "XDG_PUBLICSHARE_DIR=\"$HOME/Offentlig\"\n");
    }

    void missingFoldersGiveNothing()
    {
        QCOMPARE(SpecialFolders::desktop(), QString());
        QCOMPARE(SpecialFolders::publicFolder(), QString());
        QCOMPARE(SpecialFolders::publicDocuments(), QString());
    }

    void existingFoldersAreFound()
    {
        QVERIFY(QDir(m_dir.path()).mkpath("Skrivebord"));
        QVERIFY(QDir(m_dir.path()).mkpath("Dokumenter"));
        QVERIFY(QDir(m_dir.path()).mkpath("Offentlig/Documents"));
        QCOMPARE(SpecialFolders::desktop(), m_dir.filePath("Skrivebord"));
        QCOMPARE(SpecialFolders::documents(), m_dir.filePath("Dokumenter"));
        QCOMPARE(SpecialFolders::publicFolder(), m_dir.filePath("Offentlig"));
        QCOMPARE(SpecialFolders::publicDocuments(), m_dir.filePath("Offentlig/Documents"));
        QCOMPARE(SpecialFolders::publicMusic(), QString());
        QVERIFY(QDir(m_dir.path()).mkpath("Offentlig/Music"));
        QCOMPARE(SpecialFolders::publicMusic(), m_dir.filePath("Offentlig/Music"));
    }
};

QTEST_GUILESS_MAIN(TestSpecialFolders)
#include "tst_specialfolders.moc"
