// SPDX-License-Identifier: GPL-3.0-or-later
#include "filetypes.h"

#include "documenttypes.h"
#include "shared/prompter.h"
#include "shared/settingsfile.h"
#include "topenform.h"
#include "ttypeform.h"
#include "workbench.h"

#include <QComboBox>

// Both type windows get windowParent as parent, as does this object; their option files lie beside
// typeliste.txt in optdir.
FileTypes::FileTypes(const QString& optdir, Prompter& prompter, QComboBox* filtypeBox,
    FolderView* folderView, QWidget* windowParent)
    : QObject(windowParent)
    , m_prompter(prompter)
    , m_typelisteNavn(optdir + QStringLiteral("/typeliste.txt"))
    , m_filtypeBox(filtypeBox)
    , m_folderView(folderView)
    , m_typeform(
          new Ttypeform(prompter, optdir + QStringLiteral("/filtyperoptions.txt"), windowParent))
    , m_openform(new Topenform(optdir + QStringLiteral("/filtyper.txt"), windowParent))
{
    // Saving in the "Filtyper" window writes the list to disk and rebuilds everything made from
    // it.
    connect(m_typeform, &Ttypeform::gemTypeliste, this, &FileTypes::GemTypeliste);
}

void FileTypes::load()
{
    filliste = SettingsFile::load(m_typelisteNavn).lines();
    // types() parses filliste afresh each time it is called.
    m_typeform->LoadTypeliste(types());
    LoadFilliste();
}

void FileTypes::LoadFilliste()
{
    // An empty list leaves the rows of "Vælg filtype" as they were.
    if (!filliste.isEmpty())
        m_openform->setRows(Typeliste::templateRows(types()));
}

bool FileTypes::isItTextfile(const QString& ext) const
{
    return Typeliste::isItTextfile(m_typeform->types(), ext);
}

void FileTypes::followDocument(const QString& docExt)
{
    if (docExt.isEmpty())
        return;
    // The first entry whose extension matches wins.
    for (int i = 0; i < m_filtypeBox->count(); ++i) {
        if (extensionFromTypeEntry(m_filtypeBox->itemText(i)).compare(docExt, Qt::CaseInsensitive)
            == 0) {
            m_filtypeBox->setCurrentIndex(i);
            return;
        }
    }
}

void FileTypes::MakeTypelister(bool keepOpenList)
{
    if (filliste.isEmpty())
        return;
    // The text of the current entry is read before the box is cleared, so it can be found again in
    // the new list.
    const QString remembered = m_filtypeBox->itemText(filtypeBoxItemIndex);
    const QList<FileType> list = types();
    m_filtypeBox->clear();
    m_filtypeBox->addItems(Typeliste::typeBoxEntries(list));
    if (!keepOpenList)
        m_openform->setRows(Typeliste::templateRows(list));
    m_folderView->setFilters(Typeliste::filterEntries(list));

    const int count = m_filtypeBox->count();
    if (count > 0) {
        // An index out of range, after the list shrank, falls back to the first entry.
        if (filtypeBoxItemIndex >= count || filtypeBoxItemIndex < 0)
            filtypeBoxItemIndex = 0;
        m_filtypeBox->setCurrentIndex(filtypeBoxItemIndex);
    }
    if (!keepOpenList) {
        // The remembered entry is looked up by text in any letter case; when it is gone the first
        // entry is taken, or -1 when the box is empty.
        filtypeBoxItemIndex = count > 0 ? 0 : -1;
        for (int i = 0; i < count; ++i) {
            if (m_filtypeBox->itemText(i).compare(remembered, Qt::CaseInsensitive) == 0) {
                filtypeBoxItemIndex = i;
                break;
            }
        }
        m_filtypeBox->setCurrentIndex(filtypeBoxItemIndex);
    }
}

void FileTypes::GemTypeliste()
{
    const QStringList lines = Typeliste::toLines(m_typeform->types());
    // Nothing is taken into filliste until the write has succeeded.
    if (const Status saved = SettingsFile(lines).saveAsked(m_typelisteNavn); !saved) {
        m_prompter.information(saved.error());
        return;
    }
    filliste = lines;
    MakeTypelister(false);
}
