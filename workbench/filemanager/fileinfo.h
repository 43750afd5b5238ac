// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "filemanagerui.h"
#include "platform/volumes.h"
#include "shared/result.h"

// What the properties window shows for a file, a folder and a drive.
namespace FileInfo {

// "Videofil: " and the like for an extension without its dot, in lower case.
QString kindLabel(const QString& ext);
// "Videofil: MP4-fil (.mp4)".
QString filtype(const QString& path);
// The icon file from the icon folder: key + "_ikon.ico", else the kind's or "ukendt".
QString iconFile(const QString& ikondir, const QString& path);
QString drevTypeTekst(DriveKind kind);

// Fails with the window's own message when the file cannot be read.
Result<FilePage> filePage(const QString& path, const QString& ikondir);
// The folder page before counting: size 0, "0 filer, 0 mapper".
FolderPage folderPage(const QString& path, const QString& name);
// The two counting lines.
QString indhold(qint64 files, qint64 folders);
DrivePage drivePage(const Volume& volume);

} // namespace FileInfo
