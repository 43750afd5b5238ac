#include "bogmaerker.h"

#include "shared/textfile.h"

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
    const Result<TextLines> linjer = TextFile::readLines(sti);
    if (!linjer)
        return Status::failure(linjer.error());
    m_tekster.clear();
    for (const QString& l : linjer->lines)
        indsaet(l);
    return {};
}

Status Bogmaerker::gem(const QString& sti) const
{
    return TextFile::writeLines(sti, m_tekster, TextEncoding::Ansi);
}
