#include "platform/trash.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <unistd.h>

// The real freedesktop trash in a data home that does not exist yet.
class TestTrash : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;

private slots:
    void initTestCase() { qputenv("XDG_DATA_HOME", m_dir.filePath("data/home").toUtf8()); }

    void movesToTheTrashAndEmptiesIt()
    {
        const QString file = m_dir.filePath("arbejde/side.html");
        QVERIFY(QDir().mkpath(m_dir.filePath("arbejde")));
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("<p>x</p>");
        f.close();
        QVERIFY(!Trash::moveToTrash(m_dir.filePath("arbejde/findes-ikke.html")));
        QVERIFY(Trash::moveToTrash(file));
        QVERIFY(!QFile::exists(file));
        const QString trash = m_dir.filePath("data/home/Trash");
        QCOMPARE(Trash::trashFolder(), trash);
        QVERIFY(QFile::exists(trash + "/files/side.html"));
        QVERIFY(QFile::exists(trash + "/info/side.html.trashinfo"));
        QVERIFY(!QDir(m_dir.filePath("arbejde/.Trash-" + QString::number(getuid()))).exists());
        QVERIFY(Trash::empty());
        QVERIFY(QDir(trash + "/files").isEmpty());
        QVERIFY(QDir(trash + "/info").isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestTrash)
#include "tst_trash.moc"
