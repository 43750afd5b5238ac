// SPDX-License-Identifier: GPL-3.0-or-later
#include "filelistmodel.h"

#include "grundmetoder.h"
#include "shared/navneorden.h"

#include <algorithm>
#include <cstring>
#include <dirent.h>
#include <QFile>
#include <sys/stat.h>

namespace {

// Skip drops an entry from the list; anything else that is not a folder, sockets and pipes
// included, is listed as a file.
enum class Kind { Skip, Folder, File };

// Links count as what they point to; a dangling link is left out like any missing entry.
Kind kindOf(const QByteArray& path, unsigned char type)
{
    struct stat st { };
    // d_type answers without a system call when it says folder or regular file; for a link, or
    // when the file system leaves the type unknown, stat follows the link to its target.
    if (type == DT_DIR)
        return Kind::Folder;
    if (type == DT_REG)
        return Kind::File;
    // Any stat failure, such as an entry removed since readdir, also leaves the entry out.
    if (::stat(path.constData(), &st) != 0)
        return Kind::Skip;
    return S_ISDIR(st.st_mode) ? Kind::Folder : Kind::File;
}

void sortByName(QList<FileListItem>& items, const QCollator& collator)
{
    // One key a name: comparing keys is far cheaper than collating the names each time.
    std::vector<std::pair<QCollatorSortKey, qsizetype>> keys;
    keys.reserve(size_t(items.size()));
    for (qsizetype i = 0; i < items.size(); ++i)
        keys.emplace_back(collator.sortKey(items.at(i).text), i);
    // stable_sort keeps names that collate equal in readdir order; each item is then moved once,
    // by its saved index, into the new list.
    std::stable_sort(keys.begin(), keys.end(),
        [](const auto& a, const auto& b) { return a.first.compare(b.first) < 0; });
    QList<FileListItem> sorted;
    sorted.reserve(items.size());
    for (const auto& k : keys)
        sorted.append(std::move(items[k.second]));
    items = std::move(sorted);
}

} // namespace

QList<FileListItem> FileListModel::scan(const QString& folder)
{
    QList<FileListItem> folders;
    QList<FileListItem> files;
    // base always ends in a slash so a raw name can be appended for kindOf; shown drops a trailing
    // slash except for the root, so "/home/a/" yields paths like "/home/a/x" and "/" stays "/".
    const QByteArray base = QFile::encodeName(folder.endsWith(u'/') ? folder : folder + u'/');
    const QString shown = folder.size() > 1 && folder.endsWith(u'/') ? folder.chopped(1) : folder;
    // A folder that cannot be opened gives an empty list and no error.
    if (DIR* dir = ::opendir(base.constData())) {
        while (const dirent* d = ::readdir(dir)) {
            if (d->d_name[0] == '.')
                continue; // hidden, or "." and ".."
            const Kind kind = kindOf(base + d->d_name, d->d_type);
            const QString name = QFile::decodeName(d->d_name);
            const QString path = Grundmetoder::childPath(shown, name);
            // Folders get picture 1 and a record of their own path with ID 0; files get their
            // extension's picture and a record of parent folder, own path and ID 1, as
            // StrukturRec::isFolder expects.
            if (kind == Kind::Folder)
                folders.append({ name, 1, { path, QString(), 0 } });
            else if (kind == Kind::File)
                files.append({ name, Grundmetoder::billedIndeks(name), { shown, path, 1 } });
        }
        ::closedir(dir);
    }
    // The platform hands the entries over in no useful order; they are shown as Windows
    // lists them and as the file panel does: by name, regardless of case, numbers by value.
    QCollator collator = navneCollator();
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    collator.setNumericMode(true);
    sortByName(folders, collator);
    sortByName(files, collator);
    // Files go after all folders, so folders always come first.
    folders.append(std::move(files));
    return folders;
}

void FileListModel::setItems(QList<FileListItem> items)
{
    // A reset rather than row signals, since the whole list is replaced and views must drop every
    // index they held.
    beginResetModel();
    m_items = std::move(items);
    endResetModel();
}

void FileListModel::setText(int row, const QString& text)
{
    if (row < 0 || row >= m_items.size())
        return;
    m_items[row].text = text;
    const QModelIndex i = index(row);
    emit dataChanged(i, i, { Qt::DisplayRole, Qt::EditRole });
}

int FileListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_items.size());
}

QVariant FileListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= m_items.size())
        return {};
    const FileListItem& it = m_items.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return it.text;
    case PictureRole:
        return it.picture;
    case MappeRole:
        return it.rec.mappe;
    case FilnavnRole:
        return it.rec.filnavn;
    case IdRole:
        return it.rec.ID;
    default:
        return {};
    }
}

bool FileListModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || role != Qt::EditRole || index.row() >= m_items.size())
        return false;
    // The stored text stays as it was; the owner performs the rename and reports the resulting
    // name through setText.
    emit renameRequested(index.row(), m_items.at(index.row()).text, value.toString());
    return true;
}

Qt::ItemFlags FileListModel::flags(const QModelIndex& index) const
{
    // The invalid index is the list's empty area: drops land there, never on an item, since items
    // lack ItemIsDropEnabled.
    if (!index.isValid())
        return Qt::ItemIsDropEnabled;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemIsDragEnabled
        | Qt::ItemNeverHasChildren;
}

QHash<int, QByteArray> FileListModel::roleNames() const
{
    // The extra roles get names so delegates can reach them by name.
    QHash<int, QByteArray> names = QAbstractListModel::roleNames();
    names.insert(PictureRole, "picture");
    names.insert(MappeRole, "mappe");
    names.insert(FilnavnRole, "filnavn");
    names.insert(IdRole, "id");
    return names;
}
