// SPDX-License-Identifier: GPL-3.0-or-later
#include "grundmetoder.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>

namespace {

// minDigits counts the decimal digits of the byte number: a unit is picked by how long the number
// is written, not by its value.
struct Unit {
    int minDigits;
    double divisor;
    const char* name;
};

QString scaled(qint64 bytes, bool withTb)
{
    static const Unit units[] = {
        { 13, 1024.0 * 1024 * 1024 * 1024, " TB" },
        { 10, 1024.0 * 1024 * 1024, " GB" },
        { 7, 1024.0 * 1024, " MB" },
        { 4, 1024.0, " KB" },
    };
    const QLocale locale;
    const qsizetype digits = QString::number(bytes).size();
    for (const Unit& u : units) {
        if (u.minDigits == 13 && !withTb)
            continue;
        // Largest unit first, first match wins: 1500 (4 digits) gives 1500 / 1024 = 1.46 KB and
        // 999 falls through to "999 bytes"; without TB a 13-digit number stays in GB.
        if (digits >= u.minDigits)
            return locale.toString(double(bytes) / u.divisor, 'f', 2) + QLatin1String(u.name);
    }
    return locale.toString(bytes) + QStringLiteral(" bytes");
}

bool taken(const QString& path)
{
    const QFileInfo info(path);
    // exists follows links, so a dangling link counts as taken only through isSymLink.
    return info.exists() || info.isSymLink();
}

} // namespace

namespace Grundmetoder {

QString sizeTekst(qint64 bytes)
{
    return scaled(bytes, true) + QStringLiteral(" (") + QLocale().toString(bytes)
        + QStringLiteral(" bytes)");
}

QString opsummeringStoerrelse(qint64 bytes)
{
    return scaled(bytes, false);
}

QString getLastDirectory(const QString& path)
{
    // Otherwise the text after the last slash: the whole string when there is none, empty for a
    // trailing slash.
    if (path == QLatin1String("/"))
        return path;
    return path.mid(path.lastIndexOf(u'/') + 1);
}

QString mappeNavn(const QString& path)
{
    return getLastDirectory(path);
}

QString folderOf(const QString& path)
{
    const qsizetype slash = path.lastIndexOf(u'/');
    if (slash < 0)
        return {};
    // No slash means no folder; "/a" gives "/" and "/a/b" gives "/a".
    return slash == 0 ? QStringLiteral("/") : path.left(slash);
}

QString unikMappenavn(const QString& path, const QString& suffix)
{
    QString result = path;
    // Tries n = 1, 2, ... with suffix and " (n)" after the whole path until no entry or link holds
    // the name.
    for (int n = 1; taken(result); ++n)
        result = path + suffix + QStringLiteral(" (") + QString::number(n) + u')';
    return result;
}

QString unikFilnavn(const QString& path, const QString& suffix)
{
    const QString folder = folderOf(path);
    const QString name = getLastDirectory(path);
    const qsizetype dot = name.lastIndexOf(u'.');
    // The extension keeps its case; a name like ".profile" has none.
    const QString ext = dot <= 0 ? QString() : name.mid(dot);
    const QString stem = name.left(name.size() - ext.size());
    QString result = path;
    // The number goes before the extension: "/d/rapport.TXT" tries "/d/rapport" + suffix + "
    // (1).TXT", then (2).
    for (int n = 1; taken(result); ++n) {
        result = childPath(
            folder, stem + suffix + QStringLiteral(" (") + QString::number(n) + u')' + ext);
    }
    return result;
}

bool isPlainName(const QString& name)
{
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..")
        && !name.contains(u'/') && !name.contains(QChar(0))
#ifdef Q_OS_WIN
        && !name.contains(u'\\') && !name.contains(u':')
#endif
        ;
}

QString childPath(const QString& folder, const QString& name)
{
    // Empty marks a rejected name or folder; a folder ending in a slash, such as "/", gets no
    // second slash.
    if (!isPlainName(name) || folder.isEmpty())
        return {};
    return folder.endsWith(u'/') ? folder + name : folder + u'/' + name;
}

bool isSameOrInside(const QString& path, const QString& folder)
{
    const QString p = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    const QString f = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
    if (p == f)
        return true;
    // The appended slash keeps "/a/bc" from counting as inside "/a/b"; links are not resolved.
    return p.startsWith(f.endsWith(u'/') ? f : f + u'/');
}

QString extensionOf(const QString& path)
{
    const QString name = getLastDirectory(path);
    const qsizetype dot = name.lastIndexOf(u'.');
    // Lower-cased with its dot, so "A.JPG" gives ".jpg".
    return dot <= 0 ? QString() : name.mid(dot).toLower();
}

bool erDetEnTekstfil(const QString& extS)
{
    static const QStringList exts { ".asp", ".bat", ".html", ".inc", ".js", ".vbs", ".css", ".txt",
        ".wsf", ".xml", ".rtf", ".asa" };
    return exts.contains(extS.toLower());
}

bool erDetEnBilledfil(const QString& extS)
{
    static const QStringList exts { ".jpg", ".png", ".bmp", ".ico", ".gif" };
    return exts.contains(extS.toLower());
}

int billedIndeks(const QString& path)
{
    const QString ext = extensionOf(path);
    if (erDetEnTekstfil(ext))
        return 6;
    if (erDetEnBilledfil(ext))
        return 3;
    static const std::pair<const char*, int> single[] = { { ".mp3", 4 }, { ".m4a", 10 },
        { ".mp4", 5 }, { ".m4v", 8 }, { ".avi", 9 }, { ".mpg", 12 }, { ".wav", 13 }, { ".exe", 7 },
        { ".lnk", 11 }, { ".iss", 14 }, { ".pas", 18 } };
    for (const auto& [e, picture] : single) {
        if (ext == QLatin1String(e))
            return picture;
    }
    // Text and picture kinds are checked before the table; anything else gets picture 2.
    return 2;
}

} // namespace Grundmetoder
