// SPDX-License-Identifier: GPL-3.0-or-later
#include "bogmaerker.h"

#include "shared/textfile.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>

bool Bogmaerker::indsaet(const QString& tekst)
{
    if (m_tekster.contains(tekst, Qt::CaseSensitive))
        return false;
    m_tekster.append(tekst);
    return true;
}

void Bogmaerker::fjern(int index)
{
    if (index >= 0 && index < m_tekster.size())
        m_tekster.removeAt(index);
}

Status Bogmaerker::hent(const QString& sti)
{
    if (QFileInfo(sti).size() > kStoersteFil) {
        return Status::failure(QStringLiteral("Filen %1 kunne ikke læses: den er for stor til at "
                                              "være en liste over bogmærker.")
                                   .arg(QDir::toNativeSeparators(sti)));
    }
    const Result<TextLines> linjer = TextFile::readLines(sti);
    if (!linjer)
        return Status::failure(linjer.error());
    // Repeats are looked up in a set: the user may pick any file, and a search of the list
    // for every line made a large one take minutes.
    QSet<QString> set;
    QStringList tekster;
    for (const QString& l : linjer->lines) {
        if (!set.contains(l)) {
            set.insert(l);
            tekster.append(l);
        }
    }
    m_tekster = tekster;
    return {};
}

Status Bogmaerker::gem(const QString& sti) const
{
    return TextFile::writeLines(sti, m_tekster, TextEncoding::Ansi);
}
