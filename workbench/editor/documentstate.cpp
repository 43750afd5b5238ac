// SPDX-License-Identifier: GPL-3.0-or-later
#include "documentstate.h"

#include "platform/paths.h"

// Starts as a document without a file, in the same state nameNew(QString()) leaves: no name, the
// default folder, and the kind and script flag that an empty extension gives.
DocumentState::DocumentState(int docNo, QString defaultFolder)
    : m_docNo(docNo)
    , m_defaultFolder(std::move(defaultFolder))
    , m_kind(kindTraits(QString()))
{
    m_dirnavn = m_defaultFolder;
    m_capNavn = capNavnFor(m_docNo, m_filnavn, m_docExt);
    m_docScript = m_kind.docScript;
}

// Emits nothing itself, so nameNew and nameFile emit changed() only once the name, folder, kind
// and caption agree. It also resets docScript to the new kind's default, which drops any switch
// the user made.
void DocumentState::setKind(const QString& docExt)
{
    m_docExt = docExt;
    m_kind = kindTraits(docExt);
    m_docScript = m_kind.docScript;
    m_capNavn = capNavnFor(m_docNo, m_filnavn, m_docExt);
}

void DocumentState::nameNew(const QString& docExt)
{
    m_filnavn.clear();
    m_dirnavn = m_defaultFolder;
    setKind(docExt);
    emit changed();
}

void DocumentState::nameFile(const QString& filnavn)
{
    m_filnavn = filnavn;
    m_dirnavn = Paths::folderPart(filnavn);
    setKind(Paths::extension(filnavn));
    emit changed();
}

void DocumentState::setDocScript(bool on)
{
    if (m_docScript == on)
        return;
    m_docScript = on;
    emit changed();
}

void DocumentState::setPlainFormat(const PlainFormat& format)
{
    m_format = format;
    emit changed();
}
