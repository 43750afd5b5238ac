// SPDX-License-Identifier: GPL-3.0-or-later
#include "treopenfiler.h"

#include "platform/paths.h"
#include "shared/settingsfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

// An index outside the list gives an empty caption instead of failing.
QString TReopenFiler::GetCaption(int index) const
{
    return index >= 0 && index < m_ropen.size() ? m_ropen[index].Caption : QString();
}

// The list is cleared first, so a missing or unreadable list file leaves it empty. The file holds,
// in order, the maximum count, the stored count and then caption and file name pairs.
void TReopenFiler::HentReopenFiler()
{
    m_ropen.clear();
    if (Itemfile.isEmpty() || !QFileInfo(Itemfile).isFile())
        return;
    const SettingsFile f = SettingsFile::load(Itemfile);
    // With fewer than two entries there is no stored count, so the maximum falls back to 10 and
    // the list stays empty.
    if (f.count() < 2) {
        Filantal = 10;
        return;
    }
    Filantal = std::max(1, f.integer(1, 10));
    // A count that promises more entries than the file holds reads what is there.
    const int antal = std::min(f.integer(2, 0), (f.count() - 2) / 2);
    // Reading also stops at Filantal, so a file saved with a larger list is cut to the current
    // maximum.
    for (int i = 0; i < antal && m_ropen.size() < Filantal; ++i)
        m_ropen.append({ f.text(3 + 2 * i), f.text(4 + 2 * i) });
}

// Writes the layout HentReopenFiler reads: Filantal, the entry count, then caption and name for
// each entry in list order. With no list file set nothing is written and an empty Status is
// returned.
Status TReopenFiler::GemReopenFiler() const
{
    if (Itemfile.isEmpty())
        return {};
    SettingsFile f;
    f.add(Filantal).add(Antal());
    for (const TReopenRec& r : m_ropen)
        f.add(r.Caption).add(r.Filnavn);
    return f.save(Itemfile);
}

// Only files and folders are checked on disk; itAndet entries always count as present.
bool TReopenFiler::exists(const QString& path) const
{
    switch (Itemtype) {
    case TItemtype::itFil:
        return QFileInfo(path).isFile();
    case TItemtype::itBibliotek:
        return QFileInfo(path).isDir();
    case TItemtype::itAndet:
        break;
    }
    return true;
}

// For itFil a name that is not an existing file is not added, while folders are not checked here.
// For files and folders an entry with the same name is removed first, so re-inserting moves it to
// the front: with Filantal 3, [a,b,c] plus b gives [b,a,c]. itAndet keeps duplicates.
void TReopenFiler::InsertItem(const QString& FNavn, const QString& MenuCaption)
{
    if (Itemtype == TItemtype::itFil && !QFileInfo(FNavn).isFile())
        return;
    if (Itemtype != TItemtype::itAndet)
        DeleteItem(FNavn);
    m_ropen.prepend({ MenuCaption, FNavn });
    while (m_ropen.size() > std::max(1, Filantal))
        m_ropen.removeLast();
}

// Only the first entry with exactly that name goes, compared case-sensitively.
void TReopenFiler::DeleteItem(const QString& FNavn)
{
    for (qsizetype i = 0; i < m_ropen.size(); ++i) {
        if (m_ropen[i].Filnavn == FNavn) {
            m_ropen.removeAt(i);
            return;
        }
    }
}

void TReopenFiler::DeleteItemByCaption(const QString& caption)
{
    for (qsizetype i = 0; i < m_ropen.size(); ++i) {
        if (m_ropen[i].Caption == caption) {
            m_ropen.removeAt(i);
            return;
        }
    }
}

void TReopenFiler::DeleteItemAt(int index)
{
    if (index >= 0 && index < m_ropen.size())
        m_ropen.removeAt(index);
}

// Itemfile is cleared after the file is removed, so a later GemReopenFiler writes nothing.
void TReopenFiler::DeleteItemFile()
{
    if (!Itemfile.isEmpty() && QFileInfo::exists(Itemfile)) {
        DeleteAllItems();
        QFile::remove(Itemfile);
        Itemfile.clear();
    }
}

// An entry whose file or folder has vanished is blanked. For itFil and itBibliotek the blank entry
// is then removed, and so is one saved with an empty name, and the empty name is returned.
QString TReopenFiler::klik(int index)
{
    if (index < 0 || index >= m_ropen.size())
        return {};
    if (!exists(m_ropen[index].Filnavn))
        m_ropen[index] = {};
    const QString name = m_ropen[index].Filnavn;
    if (Itemtype != TItemtype::itAndet && name.isEmpty())
        m_ropen.removeAt(index);
    return name;
}

// A last component containing a dot is read as a file name, and its folder is used. For example,
// "/x/Scripts/" becomes "/x/Scripts", and "Scripts" is returned.
QString GetBibliotek(const QString& FNavn)
{
    if (FNavn.isEmpty())
        return {};
    QString folder = FNavn;
    if (Paths::fileName(Paths::withoutTrailingSeparator(folder)).contains(u'.'))
        folder = Paths::folderPart(folder);
    if (!QFileInfo(folder).isDir())
        return {};
    folder = Paths::withoutTrailingSeparator(folder);
    // The root folder has no last component, so its own path is the caption.
    if (folder == QDir::rootPath())
        return folder;
    return Paths::fileName(folder);
}
