// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The user's special folders. Each gives an empty text when the system has none or the
// folder does not exist, so the caller can show its own message.
namespace SpecialFolders {

QString desktop();
QString documents();
QString pictures();
QString music();
QString videos();
// The folder shared by all users (the XDG public folder) and its documents folder.
QString publicFolder();
QString publicDocuments();
QString publicPictures();
QString publicMusic();
QString publicVideos();

} // namespace SpecialFolders
