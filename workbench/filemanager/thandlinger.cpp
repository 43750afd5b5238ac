// SPDX-License-Identifier: GPL-3.0-or-later
#include "thandlinger.h"

#include "grundmetoder.h"
#include "shared/prompter.h"

#include <QFileInfo>

using namespace Grundmetoder;

// m_selection is built on &m_model, so m_model has to be constructed first; members are
// constructed in declaration order, and the header declares m_model before m_selection.
THandlinger::THandlinger(
    Platform& platform, Prompter& prompter, FileManagerUi& ui, FileSystem& fs, QObject* parent)
    : QObject(parent)
    , m_platform(platform)
    , m_prompter(prompter)
    , m_ui(ui)
    , m_ops(fs)
    , m_selection(&m_model)
{
    // An in-place edit in the view reaches the disk only through this connection. The row text
    // becomes whatever RenameNode returns, so a refused or failed rename puts the old name back in
    // the list.
    connect(&m_model, &FileListModel::renameRequested, this,
        [this](int row, const QString& oldName, const QString& newName) {
            m_model.setText(row, RenameNode(row, oldName, newName, false));
            raiseDirectoryChange(); // the chosen file may have a new name
        });
}

THandlinger::~THandlinger() = default;

// The arguments follow the signal's parameter order: Dirmappe, Bibmappe, Grundmappe, Filnavn.
// Dirmappe is always empty.
void THandlinger::raiseDirectoryChange()
{
    emit onDirectoryChange(Dirmappe(), m_bibmappe, m_grundmappe, m_filnavn);
}

// The rows are sorted so callers always get them in ascending order, whatever order the ranges
// were selected in. Copy and open then work from the top of the list down.
QList<int> THandlinger::selectedRows() const
{
    QList<int> rows;
    for (const QModelIndex& i : m_selection.selectedRows())
        rows.append(i.row());
    std::sort(rows.begin(), rows.end());
    return rows;
}

// The current row counts only while it is also selected. If the user has deselected the current
// row, the result falls back to the lowest selected row, or -1 when nothing is selected.
int THandlinger::selectedRow() const
{
    const QModelIndex current = m_selection.currentIndex();
    if (current.isValid() && m_selection.isSelected(current))
        return current.row();
    const QList<int> rows = selectedRows();
    return rows.isEmpty() ? -1 : rows.front();
}

void THandlinger::selectOnly(int row)
{
    // ClearAndSelect drops every other selected row and makes this row current, so selectedRow()
    // returns it afterwards.
    m_selection.setCurrentIndex(m_model.index(row), QItemSelectionModel::ClearAndSelect);
}

// A volume that is not ready reports Unknown rather than whatever kind its record holds.
DriveKind THandlinger::getDrevType(const QString& root) const
{
    const Volume v = m_platform.volumeOf(root);
    return v.ready ? v.kind : DriveKind::Unknown;
}

// A volume that is not ready gives an empty name.
QString THandlinger::getDrevNavn(const QString& root) const
{
    const Volume v = m_platform.volumeOf(root);
    return v.ready ? v.label : QString();
}

bool THandlinger::IsSelectedDirectory() const
{
    const int row = selectedRow();
    return row >= 0 && m_model.item(row).rec.isFolder();
}

// For a folder row, the result is the folder that holds it, found with folderOf on its own path.
// For a file row, it is the row's mappe as stored. With nothing selected, the result is empty.
QString THandlinger::getElementMappe() const
{
    const int row = selectedRow();
    if (row < 0)
        return {};
    const StrukturRec& rec = m_model.item(row).rec;
    return rec.isFolder() ? folderOf(rec.mappe) : rec.mappe;
}

// Only the model's record changes; the row's text and m_bibmappe stay as they were.
void THandlinger::setSelectedDataMappe(const QString& aDirectory)
{
    if (const int row = selectedRow(); row >= 0)
        m_model.record(row).mappe = aDirectory;
}

void THandlinger::setSelectedDataFilnavn(const QString& aFilename)
{
    if (const int row = selectedRow(); row >= 0)
        m_model.record(row).filnavn = aFilename;
    // m_filnavn is set even when no row is selected.
    m_filnavn = aFilename;
}

QString THandlinger::getFocusFilDirectory(int row)
{
    // Only an in-range row whose mappe is an existing folder becomes the target, gets selected and
    // becomes Bibmappe. For any other row, including -1, Grundmappe is returned and the selection
    // stays as it was.
    if (row >= 0 && row < m_model.rowCount() && QFileInfo(m_model.item(row).rec.mappe).isDir()) {
        selectOnly(row);
        m_bibmappe = m_model.item(row).rec.mappe;
        return m_bibmappe;
    }
    return m_grundmappe;
}

void THandlinger::makeStruktur2(const QString& aDirectory, bool insertMSL)
{
    Q_UNUSED(insertMSL)
    if (!QFileInfo(aDirectory).isDir())
        return;
    m_filnavn.clear();
    m_grundmappe = aDirectory;
    m_bibmappe = m_grundmappe;
    // The selection is cleared before the model is replaced, so no row of the old listing stays
    // selected in the new one.
    m_selection.clear();
    QList<FileListItem> items = FileListModel::scan(aDirectory);
    const bool anyFile = std::any_of(
        items.cbegin(), items.cend(), [](const FileListItem& i) { return !i.rec.isFolder(); });
    m_model.setItems(std::move(items));
    // Row 0 is selected only when the listing holds at least one file. Row 0 itself may still be a
    // folder, and then Filnavn stays empty.
    if (anyFile) {
        selectOnly(0);
        if (!m_model.item(0).rec.isFolder())
            m_filnavn = m_model.item(0).rec.filnavn;
    }
    // The signal is sent even for an empty folder, so listeners always see the reset state.
    raiseDirectoryChange();
}

// Volumes that are not ready, or whose root is not an existing folder, are left out, and so is any
// kind other than the three handled here. Removable and fixed volumes get captions such as "Data
// (/mnt/data)". Only the fixed volume mounted at "/" gets picture 1.
QList<DriveMenuEntry> THandlinger::makeDrevTekstMenu() const
{
    QList<DriveMenuEntry> menu;
    for (const Volume& v : m_platform.volumes()) {
        if (!v.ready || !QFileInfo(v.root).isDir())
            continue;
        switch (v.kind) {
        case DriveKind::Removable:
            menu.append({ v.label + QStringLiteral(" (") + v.root + u')', 2 });
            break;
        case DriveKind::Fixed:
            menu.append({ v.label + QStringLiteral(" (") + v.root + u')',
                v.root == QLatin1String("/") ? 1 : 2 });
            break;
        case DriveKind::CdRom:
            menu.append({ QStringLiteral("Diskdrev(") + v.root + u')', 12 });
            break;
        default:
            break;
        }
    }
    return menu;
}

// Recovers the root from a menu caption: ampersands are dropped, and the text between "(" and ")"
// is collected. "Da&ta (/mnt/data)" gives "/mnt/data", and "Diskdrev(/media/cd)" gives
// "/media/cd". A caption without parentheses gives an empty path, which makeStruktur2 ignores.
void THandlinger::drevTekstKlik(const QString& caption)
{
    QString collected;
    bool collecting = false;
    for (const QChar c : caption) {
        if (c == u'&')
            continue;
        if (c == u'(' && !collecting)
            collecting = true;
        else if (c == u')')
            collecting = false;
        else if (collecting)
            collected += c;
    }
    makeStruktur2(collected, false);
}

// A file row sets Filnavn and returns the unchanged Grundmappe. An existing folder row is listed
// and its path returned. A vanished folder leads to a relist of the nearest existing ancestor and
// an empty result. No selection, or a file that no longer exists, also gives an empty result.
QString THandlinger::udfoldFilDirectory()
{
    const int row = selectedRow();
    if (row < 0)
        return {};
    // The record is copied rather than referenced because makeStruktur2 replaces the model's
    // items, which would leave a reference dangling.
    const StrukturRec rec = m_model.item(row).rec;
    if (!rec.isFolder()) {
        if (!QFileInfo(rec.filnavn).isFile())
            return {};
        m_filnavn = rec.filnavn;
        raiseDirectoryChange();
        return m_grundmappe;
    }
    if (QFileInfo(rec.mappe).isDir()) {
        makeStruktur2(rec.mappe, true);
        return m_grundmappe;
    }
    m_prompter.information(
        QStringLiteral("Mappen eller drevet eksisterer ikke.\nStrukturene vil blive genindlæst."));
    // Show the nearest folder that is still there.
    QString folder = m_grundmappe;
    // For example, with Grundmappe "/a/b/c" where only "/a" still exists, the walk goes from
    // "/a/b/c" to "/a/b" to "/a". If it ends on an empty path, "/" is listed instead.
    while (!folder.isEmpty() && !QFileInfo(folder).isDir())
        folder = folderOf(folder);
    makeStruktur2(folder.isEmpty() ? QStringLiteral("/") : folder, false);
    return {};
}

// Brings Bibmappe and Filnavn in line with the selection. No row gives Grundmappe and no file. A
// folder row gives that folder and no file. A file row gives Grundmappe and that file's name.
void THandlinger::infoStruktur2()
{
    const int row = selectedRow();
    if (row < 0) {
        m_bibmappe = m_grundmappe;
        m_filnavn.clear();
    } else if (m_model.item(row).rec.isFolder()) {
        m_filnavn.clear();
        m_bibmappe = m_model.item(row).rec.mappe;
    } else {
        m_bibmappe = m_grundmappe;
        m_filnavn = m_model.item(row).rec.filnavn;
    }
    raiseDirectoryChange();
}

bool THandlinger::LoadPicture(const QString& fName)
{
    return m_ui.showPicture(fName);
}

// Rows whose filnavn is empty are skipped and not counted. The result is the number of documents
// handed to the UI.
int THandlinger::OpenElementer()
{
    const QList<int> rows = selectedRows();
    if (rows.isEmpty()) {
        m_prompter.information(QStringLiteral("Der er ikke valgt elementer til kopiering."));
        return 0;
    }
    int count = 0;
    for (int row : rows) {
        const QString file = m_model.item(row).rec.filnavn;
        if (!file.isEmpty()) {
            m_ui.openDocument(file);
            ++count;
        }
    }
    return count;
}

// This only starts the edit; the rename itself happens when the view sends renameRequested back to
// the constructor's connection.
void THandlinger::editSelected()
{
    if (AktiveStruktur != 2)
        return;
    const int row = selectedRow();
    if (row < 0) {
        m_prompter.information(QStringLiteral("Der er ikke valgt element,\nder skal omdøbes."));
        return;
    }
    m_ui.startEditing(row);
}

// Returns the name the row should show. A refusal returns oldNodeName. nyMappe lets an unchanged
// name through, so a new folder keeps the unique name it got. Both paths are built under
// Grundmappe, and anything that is not an existing folder goes to fileRename.
QString THandlinger::RenameNode(
    int row, const QString& oldNodeName, const QString& newNodeName, bool nyMappe)
{
    if (AktiveStruktur != 2 || (!nyMappe && newNodeName == oldNodeName))
        return oldNodeName;
    const QString base = m_grundmappe;
    const QString oldPath = childPath(base, oldNodeName);
    // A name with a separator or ".." would leave the folder: it is refused.
    const QString newPath = childPath(base, newNodeName);
    if (oldPath.isEmpty() || newPath.isEmpty())
        return oldNodeName;
    const QFileInfo old(oldPath);
    if (old.isDir())
        return folderRename(row, oldPath, newPath);
    return fileRename(row, oldPath, newPath);
}

// A new name that differs from the old one only in letter case, such as "Foto" to "foto", is kept
// as typed; any other name is made unique first. A failed rename returns the old name. When the
// path ends up unchanged, neither a rename nor the signal happens.
QString THandlinger::folderRename(int row, const QString& oldPath, QString newPath)
{
    if (newPath.compare(oldPath, Qt::CaseInsensitive) != 0)
        newPath = unikMappenavn(newPath);
    if (newPath != oldPath && !m_ops.fileSystem().rename(oldPath, newPath, false).ok())
        return getLastDirectory(oldPath);
    if (newPath != oldPath)
        emit renamed(oldPath, newPath);
    if (row >= 0 && row < m_model.rowCount())
        m_model.record(row).mappe = newPath;
    return getLastDirectory(newPath);
}

QString THandlinger::fileRename(int row, const QString& oldPath, QString newPath)
{
    // A name typed without an extension keeps the old one: renaming "brev.txt" to "brev2" gives
    // "brev2.txt". dot > 0 means a name such as ".profile" adds nothing.
    if (extensionOf(newPath).isEmpty()) {
        const QString name = getLastDirectory(oldPath);
        const qsizetype dot = name.lastIndexOf(u'.');
        if (dot > 0)
            newPath += name.mid(dot);
    }
    if (newPath.compare(oldPath, Qt::CaseInsensitive) != 0)
        newPath = unikFilnavn(newPath);
    if (newPath != oldPath && !m_ops.fileSystem().rename(oldPath, newPath, false).ok())
        return getLastDirectory(oldPath);
    if (newPath != oldPath)
        emit renamed(oldPath, newPath);
    if (row >= 0 && row < m_model.rowCount()) {
        m_model.record(row).filnavn = newPath;
        // Filnavn follows the rename only when the renamed row is the one the operations act on.
        if (row == selectedRow())
            m_filnavn = newPath;
    }
    return getLastDirectory(newPath);
}

// Creates a uniquely named "Ny mappe" under aDirectory, relists that folder and starts an edit on
// the new row, found by a case-insensitive text match. The result is false when the folder cannot
// be made, or when no row matches.
bool THandlinger::NyMappe(const QString& aDirectory)
{
    const QString path = unikMappenavn(childPath(aDirectory, QStringLiteral("Ny mappe")));
    if (!m_ops.fileSystem().makeDir(path).ok()) {
        m_prompter.information(
            QStringLiteral("Der kunne ikke oprettes en ny mappe.\nDer opstod en fejl."));
        return false;
    }
    // Setting AktiveStruktur to 2 is needed because RenameNode refuses the coming edit for any
    // other value.
    AktiveStruktur = 2;
    makeStruktur2(aDirectory, false);
    const QString name = getLastDirectory(path);
    for (int row = 0; row < m_model.rowCount(); ++row) {
        if (m_model.item(row).text.compare(name, Qt::CaseInsensitive) == 0) {
            selectOnly(row);
            m_ui.startEditing(row);
            return true;
        }
    }
    return false;
}

// Action 1 selects every row. Action 3 inverts the selection while at least one row is unselected:
// with five rows and rows 1 and 3 selected, rows 0, 2 and 4 end up selected. When every row is
// already selected, action 3 clears the selection like action 2 and also empties Filnavn. Any
// other number does nothing.
void THandlinger::SelectMapperFiler(int actionNumber)
{
    const int rows = m_model.rowCount();
    if (rows == 0)
        return;
    const QItemSelection all(m_model.index(0), m_model.index(rows - 1));
    if (actionNumber == 1) {
        m_selection.select(all, QItemSelectionModel::ClearAndSelect);
        return;
    }
    if (actionNumber == 3 && m_selection.selectedRows().size() < rows) {
        m_selection.select(all, QItemSelectionModel::Toggle);
        return;
    }
    if (actionNumber == 2 || actionNumber == 3) {
        m_selection.clearSelection();
        m_filnavn.clear();
    }
}

bool THandlinger::canCopy() const
{
    // Copying needs the file list to be active and at least one row selected.
    return AktiveStruktur == 2 && m_selection.hasSelection();
}

bool THandlinger::canDoIt() const
{
    return canCopy();
}
