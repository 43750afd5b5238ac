// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/attributes.h"
#include "platform/volumes.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// Drive kinds from file-system types, the volumes of this machine, and the two attributes.
class TestVolumes : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;

private slots:
    void kinds_data()
    {
        // kindOf takes a file-system type and a removable flag. Optical types are CdRom whatever
        // the flag, vfat on a removable device is Removable, tmpfs is RamDisk, nfs4 and fuse.sshfs
        // are Network, and an empty type is Unknown.
        QTest::addColumn<QByteArray>("type");
        QTest::addColumn<bool>("removable");
        QTest::addColumn<int>("kind");
        QTest::newRow("ext4") << QByteArray("ext4") << false << int(DriveKind::Fixed);
        QTest::newRow("usb stick") << QByteArray("vfat") << true << int(DriveKind::Removable);
        QTest::newRow("cd") << QByteArray("iso9660") << true << int(DriveKind::CdRom);
        QTest::newRow("dvd") << QByteArray("udf") << false << int(DriveKind::CdRom);
        QTest::newRow("tmpfs") << QByteArray("tmpfs") << false << int(DriveKind::RamDisk);
        QTest::newRow("nfs") << QByteArray("nfs4") << false << int(DriveKind::Network);
        QTest::newRow("sshfs") << QByteArray("fuse.sshfs") << false << int(DriveKind::Network);
        QTest::newRow("unknown") << QByteArray() << false << int(DriveKind::Unknown);
    }
    void kinds()
    {
        QFETCH(QByteArray, type);
        QFETCH(bool, removable);
        QFETCH(int, kind);
        QCOMPARE(int(Volumes::kindOf(type, removable)), kind);
    }

    void volumeOfAFolder()
    {
        // An existing folder gives a ready volume whose root is a prefix of the path, with
        // positive capacity and free space no larger than it.
        const Volume v = Volumes::volumeOf(m_dir.path());
        QVERIFY(v.ready);
        QVERIFY(m_dir.path().startsWith(v.root));
        QVERIFY(v.capacity > 0 && v.free <= v.capacity);
        // A path that does not exist gives a volume that is not ready.
        QVERIFY(!Volumes::volumeOf(m_dir.filePath("findes/ikke")).ready);
        QVERIFY(!Volumes::isRemovableDevice("tmpfs"));
    }

    // set returns the file's new path, or nothing on failure. Hiding renames to a dot-prefixed
    // name, and the second flag makes it read-only.
    void attributes()
    {
        const QString file = m_dir.filePath("brev.txt");
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.close();
        QVERIFY(!Attributes::isHidden(file));
        QVERIFY(!Attributes::isReadOnly(file));
        const auto hidden = Attributes::set(file, true, true);
        QCOMPARE(hidden.value_or(QString()), m_dir.filePath(".brev.txt"));
        QVERIFY(Attributes::isHidden(*hidden));
        QVERIFY(Attributes::isReadOnly(*hidden));
        // Showing it again must not take the name of another file.
        QFile other(file);
        QVERIFY(other.open(QIODevice::WriteOnly));
        other.close();
        // Showing the file would rename it back to brev.txt, which now exists again. set fails and
        // leaves the file hidden and read-only.
        QVERIFY(!Attributes::set(*hidden, false, false));
        QVERIFY(QFileInfo::exists(*hidden));
        QVERIFY(Attributes::isReadOnly(*hidden));
        // A missing file also gives no result.
        QVERIFY(!Attributes::set(m_dir.filePath("findes-ikke"), false, false));
    }
};

QTEST_GUILESS_MAIN(TestVolumes)
#include "tst_volumes.moc"
