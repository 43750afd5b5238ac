// SPDX-License-Identifier: GPL-3.0-or-later
#include "volumes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>

namespace {

// Exact, case-sensitive comparison; kindOf lower-cases the type before calling.
bool oneOf(const QByteArray& type, std::initializer_list<const char*> names)
{
    for (const char* n : names) {
        if (type == n)
            return true;
    }
    return false;
}

QByteArray readFlag(const QString& file)
{
    QFile f(file);
    // trimmed() drops a trailing newline, so a file holding "1\n" compares equal to "1"; a file
    // that cannot be opened gives an empty array, which means "no flag here".
    return f.open(QIODevice::ReadOnly) ? f.readAll().trimmed() : QByteArray();
}

Volume fromStorage(const QStorageInfo& info)
{
    Volume v;
    v.root = info.rootPath();
    v.device = QString::fromLocal8Bit(info.device());
    v.fileSystem = QString::fromLatin1(info.fileSystemType());
    v.label = info.name();
    // With no volume name, "/media/usb" is labelled "usb"; "/" has an empty last component, which
    // the next test covers.
    if (v.label.isEmpty())
        v.label = QFileInfo(v.root).fileName();
    if (v.label.isEmpty() && v.root == QLatin1String("/"))
        v.label = QStringLiteral("System");
    // The removable flag is looked up for every volume, but kindOf uses it only when the type is
    // none of the special kinds.
    v.kind = Volumes::kindOf(info.fileSystemType(), Volumes::isRemovableDevice(v.device));
    v.ready = info.isValid() && info.isReady();
    // A volume that is not ready gets 0 for both capacity and free rather than anything
    // QStorageInfo would report for it.
    v.capacity = v.ready ? info.bytesTotal() : 0;
    v.free = v.ready ? info.bytesAvailable() : 0;
    return v;
}

} // namespace

namespace Volumes {

DriveKind kindOf(const QByteArray& fileSystemType, bool removable)
{
    const QByteArray type = fileSystemType.toLower();
    // The type lists are checked before the flag, so a "tmpfs" is a RamDisk even when flagged
    // removable, and an empty type is Unknown whatever the flag says.
    if (oneOf(type, { "iso9660", "udf" }))
        return DriveKind::CdRom;
    if (oneOf(type, { "tmpfs", "ramfs" }))
        return DriveKind::RamDisk;
    if (oneOf(type, { "nfs", "nfs4", "cifs", "smb3", "smbfs", "sshfs", "fuse.sshfs", "9p" }))
        return DriveKind::Network;
    if (type.isEmpty())
        return DriveKind::Unknown;
    return removable ? DriveKind::Removable : DriveKind::Fixed;
}

bool isRemovableDevice(const QString& device)
{
    // Only device nodes are looked up; a device such as "server:/share" or "tmpfs" gives false at
    // once.
    if (!device.startsWith(QLatin1String("/dev/")))
        return false;
    // Resolving links turns a name such as a /dev/disk/by-label entry into its real node, e.g.
    // "/dev/sdb1", and section() keeps "sdb1".
    const QString name = QFileInfo(device).canonicalFilePath().section(u'/', -1);
    // The /sys/class/block entry is itself a link; its resolved folder sits inside the disk's
    // folder for a partition, which is why "../removable" works. Empty when there is no such
    // entry.
    const QString sys = QFileInfo(QStringLiteral("/sys/class/block/") + name).canonicalFilePath();
    if (sys.isEmpty())
        return false;
    // A partition has no flag of its own; its disk is the folder above it.
    QByteArray flag = readFlag(sys + QStringLiteral("/removable"));
    if (flag.isEmpty())
        flag = readFlag(sys + QStringLiteral("/../removable"));
    return flag == "1";
}

QList<Volume> mounted()
{
    QList<Volume> out;
    for (const QStorageInfo& info : QStorageInfo::mountedVolumes()) {
        if (info.isValid() && info.isReady())
            out.append(fromStorage(info));
    }
    return out;
}

Volume volumeOf(const QString& path)
{
    // Without the existence test QStorageInfo would be asked about a path that names no volume; a
    // default Volume with ready false comes back instead.
    if (path.isEmpty() || !QFileInfo::exists(path))
        return {};
    return fromStorage(QStorageInfo(path));
}

} // namespace Volumes
