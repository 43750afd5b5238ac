// SPDX-License-Identifier: GPL-3.0-or-later
#include "specialfolders.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

// Empty input and anything that is not an existing folder give empty; otherwise the path comes
// back cleaned, so /home/u//Desktop/ becomes /home/u/Desktop.
QString existing(const QString& path)
{
    return !path.isEmpty() && QFileInfo(path).isDir() ? QDir::cleanPath(path) : QString();
}

QString xdgPublicShare()
{
#ifdef Q_OS_WIN
    // On Windows the PUBLIC environment variable names the shared folder.
    return qEnvironmentVariable("PUBLIC");
#else
    // user-dirs.dirs names it; the common default is ~/Public.
    const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
        + QStringLiteral("/user-dirs.dirs");
    // The first XDG_PUBLICSHARE_DIR line wins: everything after the first = with quotes removed
    // and $HOME expanded, so "$HOME/Offentlig" becomes /home/u/Offentlig; a missing file or line
    // falls to ~/Public.
    QFile file(config);
    if (file.open(QIODevice::ReadOnly)) {
        while (!file.atEnd()) {
            const QString line = QString::fromUtf8(file.readLine()).trimmed();
            if (!line.startsWith(QLatin1String("XDG_PUBLICSHARE_DIR=")))
                continue;
            QString value = line.section(u'=', 1).remove(u'"');
            value.replace(QLatin1String("$HOME"), QDir::homePath());
            return value;
        }
    }
    return QDir::homePath() + QStringLiteral("/Public");
#endif
}

} // namespace

namespace SpecialFolders {

QString desktop()
{
    return existing(QStandardPaths::writableLocation(QStandardPaths::DesktopLocation));
}

QString documents()
{
    return existing(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
}

QString publicFolder()
{
    return existing(xdgPublicShare());
}

QString pictures()
{
    return existing(QStandardPaths::writableLocation(QStandardPaths::PicturesLocation));
}

QString music()
{
    return existing(QStandardPaths::writableLocation(QStandardPaths::MusicLocation));
}

QString videos()
{
    return existing(QStandardPaths::writableLocation(QStandardPaths::MoviesLocation));
}

namespace {

QString publicSub(const char* name)
{
    const QString base = publicFolder();
    // An empty base is caught first so a missing public folder never turns into a root path like
    // /Documents.
    return base.isEmpty() ? QString() : existing(base + u'/' + QLatin1String(name));
}

} // namespace

QString publicDocuments()
{
    return publicSub("Documents");
}

QString publicPictures()
{
    return publicSub("Pictures");
}

QString publicMusic()
{
    return publicSub("Music");
}

QString publicVideos()
{
    return publicSub("Videos");
}

} // namespace SpecialFolders
