// SPDX-License-Identifier: GPL-3.0-or-later
#include "fileinfo.h"

#include "grundmetoder.h"
#include "platform/attributes.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QLocale>

namespace {

const QStringList kVideo { "mp4", "m4v", "avi", "mov", "wmv", "mpg", "ts" };
const QStringList kMusic { "mp3", "m4a" };
const QStringList kPictures { "bmp", "jpg", "ico", "gif", "png", "jpeg", "tif", "tiff", "emf",
    "wmf" };

QString when(const QDateTime& t)
{
    return t.isValid() ? QLocale().toString(t.toLocalTime(), QLocale::ShortFormat) : QString();
}

// The birth time where the file system keeps one (statx); the status-change time is no
// creation time, so without one the window says that it is unknown.
QString created(const QFileInfo& info)
{
    const QDateTime birth = info.birthTime();
    return birth.isValid() ? when(birth) : QStringLiteral("Ukendt");
}

QString bareExtension(const QString& path)
{
    const QString ext = Grundmetoder::extensionOf(path);
    return ext.isEmpty() ? QString() : ext.mid(1);
}

} // namespace

namespace FileInfo {

QString kindLabel(const QString& ext)
{
    if (kVideo.contains(ext))
        return QStringLiteral("Videofil: ");
    if (kMusic.contains(ext))
        return QStringLiteral("Musikfil: ");
    if (kPictures.contains(ext))
        return QStringLiteral("Billedfil: ");
    static const std::pair<const char*, const char*> single[] = { { "txt", "Tekstfil: " },
        { "html", "Webfil: " }, { "htm", "Webfil: " }, { "asp", "Webfil: " },
        { "js", "Scriptfil: " }, { "vbs", "Scriptfil: " }, { "css", "Stylesheet: " },
        { "wsf", "Window script fil: " }, { "inc", "Includefil: " }, { "bat", "Batchfil: " },
        { "pas", "Pascalfil: " }, { "lnk", "Genvej: " } };
    for (const auto& [e, label] : single) {
        if (ext == QLatin1String(e))
            return QString::fromUtf8(label);
    }
    return {};
}

QString filtype(const QString& path)
{
    const QString ext = bareExtension(path);
    return kindLabel(ext) + ext.toUpper() + QStringLiteral("-fil (.") + ext + u')';
}

QString iconFile(const QString& ikondir, const QString& path)
{
    const QString ext = bareExtension(path);
    auto icon
        = [&](const QString& key) { return ikondir + u'/' + key + QStringLiteral("_ikon.ico"); };
    if (!ext.isEmpty() && QFileInfo::exists(icon(ext)))
        return icon(ext);
    if (kVideo.contains(ext))
        return icon(QStringLiteral("film"));
    if (kMusic.contains(ext))
        return icon(QStringLiteral("musik"));
    if (kPictures.contains(ext))
        return icon(QStringLiteral("billeder"));
    return icon(QStringLiteral("ukendt"));
}

QString drevTypeTekst(DriveKind kind)
{
    switch (kind) {
    case DriveKind::Removable:
        return QStringLiteral("Flytbar disk");
    case DriveKind::Fixed:
        return QStringLiteral("Lokal disk");
    case DriveKind::Network:
        return QStringLiteral("Fjern disk");
    case DriveKind::CdRom:
        return QStringLiteral("CD ROM disk");
    case DriveKind::RamDisk:
        return QStringLiteral("RAM disk");
    case DriveKind::Unknown:
        break;
    }
    return {};
}

Result<FilePage> filePage(const QString& path, const QString& ikondir)
{
    const auto fail = [] {
        return Result<FilePage>::failure(
            QStringLiteral("Der opstod en fejl.\nFilen er muligvist i brug."));
    };
    QFile file(path);
    const QFileInfo info(path);
    if (!info.isFile() || !file.open(QIODevice::ReadOnly))
        return fail();
    FilePage page;
    page.path = path;
    page.iconFile = iconFile(ikondir, path);
    page.filnavn = info.fileName();
    page.placering = Grundmetoder::folderOf(info.absoluteFilePath());
    if (!page.placering.endsWith(u'/'))
        page.placering += u'/';
    page.filtype = filtype(path);
    page.stoerrelse = Grundmetoder::sizeTekst(file.size());
    page.oprettet = created(info);
    page.aendret = when(info.lastModified());
    page.aabnet = when(info.lastRead());
    page.readOnly = Attributes::isReadOnly(path);
    page.hidden = Attributes::isHidden(path);
    return page;
}

QString indhold(qint64 files, qint64 folders)
{
    const QLocale l;
    return l.toString(files) + QStringLiteral(" filer, ") + l.toString(folders)
        + QStringLiteral(" mapper");
}

FolderPage folderPage(const QString& path, const QString& name)
{
    const QFileInfo info(path);
    FolderPage page;
    page.mappenavn = name;
    page.placering = Grundmetoder::folderOf(info.absoluteFilePath());
    page.stoerrelse = Grundmetoder::sizeTekst(0);
    page.indhold = indhold(0, 0);
    page.oprettet = created(info);
    return page;
}

DrivePage drivePage(const Volume& volume)
{
    const qint64 size = std::max<qint64>(volume.capacity, 0);
    const qint64 free = std::clamp<qint64>(volume.free, 0, size);
    const qint64 used = size - free;
    DrivePage page;
    page.disknavn = volume.label + QStringLiteral(" (") + volume.root + u')';
    page.type = drevTypeTekst(volume.kind);
    page.filsystem = volume.fileSystem.isEmpty() ? QStringLiteral("Ukendt") : volume.fileSystem;
    page.anvendt = Grundmetoder::sizeTekst(used);
    page.ledig = Grundmetoder::sizeTekst(free);
    page.kapacitet = Grundmetoder::sizeTekst(size);
    page.brugtProcent = size > 0 ? int((used * 100 + size / 2) / size) : 100;
    return page;
}

} // namespace FileInfo
