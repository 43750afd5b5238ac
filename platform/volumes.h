// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// Mounted volumes stand in for drives. A volume's root is its mount point; "/" is the
// system drive.
enum class DriveKind { Unknown = 0, Removable = 1, Fixed = 2, CdRom = 3, RamDisk = 4, Network = 5 };

struct Volume {
    QString root; // mount point, no trailing separator except for "/"
    QString
        label; // the volume's own name, else the mount point's last component ("System" for "/")
    QString fileSystem; // e.g. "ext4"; empty when unknown
    QString device; // e.g. "/dev/sda1"
    DriveKind kind = DriveKind::Unknown;
    qint64 capacity = 0;
    qint64 free = 0;
    bool ready = false; // mounted and readable
};

namespace Volumes {

// The kind from the file-system type and the block device's removable flag.
DriveKind kindOf(const QByteArray& fileSystemType, bool removable);
// The removable flag of a block device ("/dev/sdb1" looks at its disk in /sys/class/block).
bool isRemovableDevice(const QString& device);
// Every mounted, ready volume, in the system's order.
QList<Volume> mounted();
// The volume that holds path; a volume with ready false when there is none.
Volume volumeOf(const QString& path);

} // namespace Volumes
