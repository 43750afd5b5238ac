// SPDX-License-Identifier: GPL-3.0-or-later
#include "filhandlinger.h"

#include "platform/paths.h"
#include "platform/trash.h"
#include "typeliste.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>

namespace FilHandlinger {

QString ledigtNavn(const QString& dst)
{
    // The search stops at the first free name and has no upper bound.
    if (!QFileInfo::exists(dst))
        return dst;
    const QString mappe = Paths::folderPart(dst);
    const QString ext = Paths::extension(dst);
    // The name without its extension, so the counter goes before the extension.
    const QString navn = Paths::fileName(dst).chopped(ext.size());
    for (int n = 1;; ++n) {
        const QString kandidat = Paths::join(mappe, navn + QStringLiteral(" kopi%1").arg(n) + ext);
        if (!QFileInfo::exists(kandidat))
            return kandidat;
    }
}

KopiUdfald kopierFil(const QString& src, const QString& mappe, const QString& filnavn,
    const QString& ext, bool sletOriginal)
{
    KopiUdfald u;
    u.dst = ledigtNavn(Paths::join(mappe, filnavn + ext));
    // QFile::copy does not overwrite, so the free name from ledigtNavn is what lets the copy go
    // ahead.
    u.kopieret = QFile::copy(src, u.dst);
    // A plain copy reports only through kopieret; no message is made even when it failed.
    if (!sletOriginal)
        return u;
    if (!u.kopieret) {
        u.besked = QStringLiteral("Filen kunne ikke kopieres til %1.\nDen oprindelige fil er ikke "
                                  "slettet.")
                       .arg(QDir::toNativeSeparators(u.dst));
        return u;
    }
    // The original goes to the recycle bin, not deleted outright, and only after the copy
    // succeeded.
    u.originalSlettet = FileDeleteRB(src);
    if (!u.originalSlettet)
        u.besked = QStringLiteral("Filen er kopieret til %1, men den oprindelige fil kunne ikke "
                                  "slettes.")
                       .arg(QDir::toNativeSeparators(u.dst));
    return u;
}

bool erEtNavn(const QString& navn)
{
    if (navn.isEmpty() || navn == QLatin1String(".") || navn == QLatin1String(".."))
        return false;
    // A slash, or a NUL character, would let the name reach outside the folder or be cut short.
    if (navn.contains(u'/') || navn.contains(QChar(0)))
        return false;
#ifdef Q_OS_WIN
    // On Windows the backslash and the drive colon are path characters too.
    if (navn.contains(u'\\') || navn.contains(u':'))
        return false;
#endif
    return true;
}

bool omdoebFil(const QString& sti, const QString& filnavn, const QString& ext)
{
    const QString navn = filnavn + ext;
    if (!erEtNavn(navn))
        return false;
    const QString ny = Paths::join(Paths::folderPart(sti), navn);
    // The check is also what rejects renaming a file to its own name.
    if (QFileInfo::exists(ny))
        return false;
    return QFile::rename(sti, ny);
}

bool opretMappe(const QString& mappe, const QString& navn)
{
    if (!erEtNavn(navn))
        return false;
    const QString sti = Paths::join(mappe, navn);
    if (QFileInfo::exists(sti))
        return false;
    // mkdir is given the bare name, so the folder is made inside mappe.
    return QDir(mappe).mkdir(navn);
}

bool FileDeleteRB(const QString& AFileName)
{
    // Folders and missing paths are refused; only regular files go to the trash.
    if (!QFileInfo(AFileName).isFile())
        return false;
    // The trash is handed an absolute path, so a relative name works too.
    return Trash::moveToTrash(QFileInfo(AFileName).absoluteFilePath());
}

QString filInfo(const QString& sti)
{
    const QFileInfo info(sti);
    if (!info.isFile())
        return {};
    // Only the date of the last change is shown, in the locale's short format; the document type
    // comes from the extension in lower case.
    return QStringLiteral("Filnavn: %1\nMappe: %2\nSidst modificeret: %3\nDokumenttype: "
                          "%4\nFilstørelse: %5 bytes\n")
        .arg(info.fileName(), QDir::toNativeSeparators(Paths::folderPart(sti)),
            QLocale().toString(info.lastModified().date(), QLocale::ShortFormat),
            Typeliste::DokumentType(Paths::extension(sti).toLower()), QString::number(info.size()));
}

} // namespace FilHandlinger
