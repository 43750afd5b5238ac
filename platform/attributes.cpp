// SPDX-License-Identifier: GPL-3.0-or-later
#include "attributes.h"

#include <QFile>
#include <QFileInfo>
#include <sys/stat.h>

namespace Attributes {

bool isHidden(const QString& path)
{
    return QFileInfo(path).fileName().startsWith(u'.');
}

bool isReadOnly(const QString& path)
{
    struct stat st { };
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0)
        return false;
    return (st.st_mode & S_IWUSR) == 0;
}

std::optional<QString> set(const QString& path, bool readOnly, bool hidden)
{
    const QFileInfo info(path);
    if (!info.exists())
        return std::nullopt;
    QString target = path;
    if (hidden != isHidden(path)) {
        const QString name = info.fileName();
        const QString newName = hidden ? u'.' + name : name.mid(1);
        if (newName.isEmpty() || newName == QLatin1String(".") || newName == QLatin1String(".."))
            return std::nullopt;
        target = info.absolutePath() + u'/' + newName;
        if (QFileInfo::exists(target) || QFileInfo(target).isSymLink())
            return std::nullopt;
    }
    if (target != path && !QFile::rename(path, target))
        return std::nullopt;
    QFile::Permissions perms = QFile::permissions(target);
    const QFile::Permissions writeBits = QFile::WriteOwner | QFile::WriteUser;
    perms = readOnly ? perms & ~writeBits : perms | writeBits;
    if (!QFile::setPermissions(target, perms)) {
        if (target != path)
            QFile::rename(target, path);
        return std::nullopt;
    }
    return target;
}

} // namespace Attributes
