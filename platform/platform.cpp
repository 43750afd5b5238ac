// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform.h"

#include "specialfolders.h"
#include "trash.h"

QString Platform::specialFolder(SpecialFolder which) const
{
    switch (which) {
    case SpecialFolder::Desktop:
        return SpecialFolders::desktop();
    case SpecialFolder::Documents:
        return SpecialFolders::documents();
    case SpecialFolder::Pictures:
        return SpecialFolders::pictures();
    case SpecialFolder::Music:
        return SpecialFolders::music();
    case SpecialFolder::Videos:
        return SpecialFolders::videos();
    case SpecialFolder::CommonDocuments:
        return SpecialFolders::publicDocuments();
    case SpecialFolder::CommonMusic:
        return SpecialFolders::publicMusic();
    case SpecialFolder::CommonPictures:
        return SpecialFolders::publicPictures();
    case SpecialFolder::CommonVideos:
        return SpecialFolders::publicVideos();
    }
    return {};
}

QList<Volume> Platform::volumes() const
{
    return Volumes::mounted();
}

Volume Platform::volumeOf(const QString& path) const
{
    return Volumes::volumeOf(path);
}

bool Platform::moveToTrash(const QString& path) const
{
    return Trash::moveToTrash(path);
}

bool Platform::emptyTrash() const
{
    return Trash::empty();
}
