// SPDX-License-Identifier: GPL-3.0-or-later
#include "mappevalg.h"

#include <QDir>

MappeValg::MappeValg(QString base)
    : m_base(displayPath(base))
{ }

QString MappeValg::displayPath(const QString& folder)
{
    QString path = QDir::cleanPath(QDir::fromNativeSeparators(folder));
    if (path.isEmpty())
        return QStringLiteral("/");
    if (QDir(path).isRoot() && !path.endsWith(u'/'))
        path += u'/';
    return path;
}

void MappeValg::setBase(const QString& folder)
{
    m_base = displayPath(folder);
}

bool MappeValg::slet(Prompter& prompter)
{
    if (!prompter.askYesNo({ QStringLiteral("Skal mappen ") + QDir::toNativeSeparators(m_base)
            + QStringLiteral(" slettes?") }))
        return false;
    const QString old = m_base;
    const int cut = old.lastIndexOf(u'/');
    if (cut < 0 || QDir(old).isRoot())
        return false;
    setBase(cut == 0 ? QStringLiteral("/") : old.left(cut));
    return QDir().rmdir(old); // only an empty folder goes, silently otherwise
}

bool MappeValg::useSpecial(const QString& folder, const QString& missingMessage, Prompter& prompter)
{
    if (folder.isEmpty()) {
        prompter.information(missingMessage);
        return false;
    }
    setBase(folder);
    return true;
}
