// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/trash.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <unistd.h>

// The real freedesktop trash in a data home that does not exist yet, and the trash folders
// other volumes keep, staged under folders that stand in for their mount points.
class TestTrash : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;

    // Writes one byte, so each staged file is non-empty.
    static void touch(const QString& path)
    {
        QVERIFY(QDir().mkpath(QFileInfo(path).path()));
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("x");
    }

private slots:
    // The data home does not exist yet, so Trash has to create data/home/Trash itself.
    void initTestCase() { qputenv("XDG_DATA_HOME", m_dir.filePath("data/home").toUtf8()); }

    void movesToTheTrashAndEmptiesIt()
    {
        const QString file = m_dir.filePath("arbejde/side.html");
        QVERIFY(QDir().mkpath(m_dir.filePath("arbejde")));
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("<p>x</p>");
        f.close();
        // A missing file gives false. A moved file leaves a files/ entry and an info/ .trashinfo
        // record in the home trash.
        QVERIFY(!Trash::moveToTrash(m_dir.filePath("arbejde/findes-ikke.html")));
        QVERIFY(Trash::moveToTrash(file));
        QVERIFY(!QFile::exists(file));
        const QString trash = m_dir.filePath("data/home/Trash");
        QCOMPARE(Trash::trashFolder(), trash);
        QVERIFY(QFile::exists(trash + "/files/side.html"));
        QVERIFY(QFile::exists(trash + "/info/side.html.trashinfo"));
        // The file lives on the same volume as the data home, so no .Trash-uid is made beside it.
        QVERIFY(!QDir(m_dir.filePath("arbejde/.Trash-" + QString::number(getuid()))).exists());
        // An empty root list empties only the home trash.
        QVERIFY(Trash::empty(QStringList {}));
        QVERIFY(QDir(trash + "/files").isEmpty());
        QVERIFY(QDir(trash + "/info").isEmpty());
    }

    // "Tøm papirkurv" empties what was deleted on other volumes too: their shared
    // .Trash/$uid and their own .Trash-$uid, but nothing reached through a linked .Trash.
    void emptiesTheTrashOfOtherVolumes()
    {
        const QString uid = QString::number(getuid());
        const QString usb = m_dir.filePath("media/usb");
        const QString shared = m_dir.filePath("media/delt");
        const QString linked = m_dir.filePath("media/link");
        const QString elsewhere = m_dir.filePath("andet");
        const QString bare = m_dir.filePath("media/tom");
        touch(usb + "/.Trash-" + uid + "/files/foto.jpg");
        touch(usb + "/.Trash-" + uid + "/info/foto.jpg.trashinfo");
        touch(usb + "/.Trash-" + uid + "/files/mappe/inde.txt");
        touch(shared + "/.Trash/" + uid + "/files/brev.txt");
        // The linked volume's .Trash is a symlink to elsewhere, which holds a uid/files layout
        // that must be neither listed nor emptied.
        touch(elsewhere + "/" + uid + "/files/behold.txt");
        touch(usb + "/beholdt.txt");
        QVERIFY(QDir().mkpath(bare));
        QVERIFY(QDir().mkpath(linked));
        QVERIFY(QFile::link(elsewhere, linked + "/.Trash"));
        touch(m_dir.filePath("data/home/Trash/files/hjem.txt"));

        // The trailing slash on the shared root must not double the separator. The answer follows
        // the order of roots, and bare, with no trash, adds nothing.
        const QStringList roots { usb, shared + "/", linked, bare };
        QCOMPARE(Trash::volumeTrashFolders(roots),
            QStringList({ usb + "/.Trash-" + uid, shared + "/.Trash/" + uid }));
        QVERIFY(Trash::empty(roots));
        for (const QString& gone :
            { usb + "/.Trash-" + uid + "/files", usb + "/.Trash-" + uid + "/info",
                shared + "/.Trash/" + uid + "/files", m_dir.filePath("data/home/Trash/files") })
            QVERIFY2(QDir(gone).isEmpty(), qPrintable(gone));
        QVERIFY(QFile::exists(elsewhere + "/" + uid + "/files/behold.txt"));
        // Files outside the trash folders, and the symlink's target, survive the emptying.
        QVERIFY(QFile::exists(usb + "/beholdt.txt"));
    }

    // A volume trash the user cannot change is left alone rather than failing the rest.
    void passesOverATrashThatCannotBeWritten()
    {
        // Root can write the read-only trash, so the case would not hold there.
        if (geteuid() == 0)
            QSKIP("root may write every folder; run as an ordinary user");
        const QString uid = QString::number(getuid());
        const QString vol = m_dir.filePath("media/laast");
        touch(vol + "/.Trash-" + uid + "/files/x.txt");
        // The volume's own trash becomes read-only, so it must be left out of the list.
        QVERIFY(QFile::setPermissions(vol + "/.Trash-" + uid, QFile::ReadOwner | QFile::ExeOwner));
        QCOMPARE(Trash::volumeTrashFolders({ vol }), QStringList());
        // Write access is restored so the temporary folder can be removed.
        QFile::setPermissions(
            vol + "/.Trash-" + uid, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
};

QTEST_GUILESS_MAIN(TestTrash)
#include "tst_trash.moc"
