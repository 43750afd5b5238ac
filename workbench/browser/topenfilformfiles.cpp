// SPDX-License-Identifier: GPL-3.0-or-later
#include "browserhost.h"
#include "browserlist.h"
#include "shared/prompter.h"
#include "topenfilform.h"
#include "workbench/filemanager/grundmetoder.h"

#include <QAction>
#include <QApplication>
#include <QDropEvent>
#include <QFileInfo>
#include <QLineEdit>
#include <QMimeData>
#include <QTabBar>

// Selection and opening.

void Topenfilform::showChosenName()
{
    // Open mode names the chosen file; a name typed for saving is the user's and stays.
    if (boxType == 0)
        m_editSti->setText(QFileInfo(m_funk->Filnavn()).fileName());
}

// Keeps the watcher on exactly the shown folder while the window is visible, and on nothing while
// it is hidden.
void Topenfilform::watchFolder()
{
    const QString folder = isVisible() ? m_funk->Grundmappe() : QString();
    // If the watcher already watches only this folder, there is nothing to do.
    if (m_watcher.directories() == QStringList { folder })
        return;
    if (!m_watcher.directories().isEmpty())
        m_watcher.removePaths(m_watcher.directories());
    if (!folder.isEmpty())
        m_watcher.addPath(folder);
}

// A folder entry is identified by its mappe and a file by its filnavn, so the entry can be found
// again after the list is rebuilt.
static QString entryPath(const StrukturRec& rec)
{
    return rec.isFolder() ? rec.mappe : rec.filnavn;
}

// Relists the shown folder after a change on disk and keeps the selection and the current entry,
// matched by path because rows can move.
void Topenfilform::refreshFromDisk()
{
    if (!isVisible() || m_funk->Grundmappe().isEmpty())
        return;
    // Not under a rename in progress or an operation's window: later.
    if (m_openbox->isEditing() || QApplication::activeModalWidget()) {
        m_refreshTimer.start();
        return;
    }
    FileListModel* model = m_funk->model();
    QStringList chosen;
    // Paths are taken before relisting because row numbers do not survive it.
    for (const QModelIndex& i : m_funk->selection()->selectedRows())
        chosen.append(entryPath(model->item(i.row()).rec));
    const QModelIndex current = m_funk->selection()->currentIndex();
    const QString currentPath
        = current.isValid() ? entryPath(model->item(current.row()).rec) : QString();
    // A folder that has vanished goes through listFolder, which reports it and lists the nearest
    // readable folder above.
    if (!QFileInfo(m_funk->Grundmappe()).isDir()) {
        listFolder(m_funk->Grundmappe()); // says so and lists the folder above
        return;
    }
    m_funk->makeStruktur2(m_funk->Grundmappe());
    if (!chosen.isEmpty()) {
        m_funk->selection()->clear();
        // For example, if x was selected at row 0 and a new entry now comes before it, x is
        // selected again at row 1.
        for (int r = 0; r < model->rowCount(); ++r) {
            const QString path = entryPath(model->item(r).rec);
            // NoUpdate leaves unchosen rows alone. The current entry is restored through
            // setCurrentIndex so the current index comes back too.
            const auto how = chosen.contains(path) ? QItemSelectionModel::Select
                                                   : QItemSelectionModel::NoUpdate;
            if (path == currentPath)
                m_funk->selection()->setCurrentIndex(model->index(r), how);
            else
                m_funk->selection()->select(model->index(r), how);
        }
        m_funk->infoStruktur2();
    }
    updateActions();
}

void Topenfilform::afterClick()
{
    prepare();
    m_funk->infoStruktur2();
    // In save mode the clicked name goes into the save name field; in open mode it goes into
    // m_editSti.
    const QString name = QFileInfo(m_funk->Filnavn()).fileName();
    (boxType == 1 ? m_editFilnavn : m_editSti)->setText(name);
    updateActions();
}

// afterClick updates the name fields first. Then a chosen file opens for editing; otherwise
// udfoldFilDirectory is called.
void Topenfilform::activated()
{
    prepare();
    afterClick();
    if (!m_funk->Filnavn().isEmpty())
        redigerDokument();
    else
        m_funk->udfoldFilDirectory();
    updateActions();
}

void Topenfilform::redigerDokument()
{
    prepare();
    // One selected row opens its file, or does nothing if Filnavn is empty; zero or several rows
    // go to OpenElementer.
    if (m_funk->selection()->selectedRows().size() == 1) {
        if (!m_funk->Filnavn().isEmpty())
            openDokument(m_funk->Filnavn());
    } else {
        m_funk->OpenElementer();
    }
}

void Topenfilform::openDokument(const QString& aFilename)
{
    // Anything that is not an existing regular file is ignored without a message.
    if (!QFileInfo(aFilename).isFile())
        return;
    const QString ext = Grundmetoder::extensionOf(aFilename).toLower();
    // An extension the host does not know as text needs the user's yes; a no stops here.
    if (!m_host.isTextExtension(ext)
        && !m_prompter.askYesNo({ QStringLiteral("Filtypen ") + ext + QStringLiteral(" er ukendt."),
            QStringLiteral("Er det en tekstfil, der kan åbnes til redigering?") }))
        return;
    m_host.openDocument(aFilename);
}

// Copy, move and delete.

void Topenfilform::aCopy()
{
    prepare();
    // klipAfterCopy decides at paste time whether the copied entries are moved or copied.
    klipAfterCopy = false;
    showResult(QStringLiteral("kopieret"), m_funk->CopyElementer());
}

void Topenfilform::aKlip()
{
    prepare();
    klipAfterCopy = true;
    showResult(QStringLiteral("klippet"), m_funk->CopyElementer());
}

void Topenfilform::aPaste()
{
    prepare();
    // The flag is read here, before it is reset below.
    const bool move = klipAfterCopy;
    const int n = m_funk->PasteElementer(move);
    // A cut is pasted once: its sources are gone afterwards.
    klipAfterCopy = false;
    showResult(move ? QStringLiteral("flyttet") : QStringLiteral("indsat"), n);
}

void Topenfilform::doDelete(bool toTrash)
{
    prepare();
    // toTrash is true for aDelete and false for aDeletePermanent. The tabs are rebuilt only when
    // something was deleted.
    const int n = m_funk->DeleteElementer(toTrash);
    showResult(QStringLiteral("slettet"), n);
    if (n > 0)
        rebuildTabs();
}

void Topenfilform::aDelete()
{
    doDelete(true);
}

void Topenfilform::aDeletePermanent()
{
    doDelete(false);
}

void Topenfilform::aRename()
{
    prepare();
    m_funk->editSelected();
}

void Topenfilform::aNyMappe()
{
    prepare();
    m_nyMappeErOprettet = m_funk->NyMappe(m_funk->Grundmappe());
    updateActions();
}

void Topenfilform::aMarkerAlt()
{
    prepare();
    // Select all, select none and invert differ only in the mode they pass: 1, 2 and 3.
    m_funk->SelectMapperFiler(1);
    updateActions();
}

void Topenfilform::aMarkerIngen()
{
    prepare();
    m_funk->SelectMapperFiler(2);
    updateActions();
}

void Topenfilform::aMarkerInvers()
{
    prepare();
    m_funk->SelectMapperFiler(3);
    updateActions();
}

void Topenfilform::aEmptyRB()
{
    prepare();
    // Empties the recycle bin of the volume that holds the shown folder.
    m_funk->EmptyRecycleBin(true, m_platform.volumeOf(m_funk->Grundmappe()).root);
}

void Topenfilform::aEleEgenskaber()
{
    prepare();
    // Shows the chosen file's properties, or the folder's properties when no file is chosen.
    if (!m_funk->Filnavn().isEmpty())
        m_funk->showFileInfo(m_funk->Filnavn());
    else
        m_funk->showMappeInfo();
}

void Topenfilform::aDrevinfo()
{
    prepare();
    m_funk->showDriveInfo(m_funk->Grundmappe());
}

void Topenfilform::aOpenAktuelleMappe()
{
    m_host.shellOpen(m_funk->Grundmappe());
}

void Topenfilform::agofile()
{
    if (!m_funk->Filnavn().isEmpty())
        m_host.shellOpen(m_funk->Filnavn());
}

void Topenfilform::aVisBillede()
{
    prepare();
    const QString name = m_funk->Filnavn();
    if (name.isEmpty())
        return;
    // Only files whose extension erDetEnBilledfil accepts are loaded; any other file gets a
    // message.
    if (!Grundmetoder::erDetEnBilledfil(Grundmetoder::extensionOf(name)))
        m_prompter.information(QStringLiteral("Filtypen kan ikke vises."));
    else
        m_funk->LoadPicture(name);
}

// Drag and drop.

int Topenfilform::pasteInto(const QString& destDir, const QString& from)
{
    // Within one volume a drop moves; onto another volume it copies.
    const bool move = m_platform.volumeOf(from).root == m_platform.volumeOf(destDir).root;
    // For example, a drop from "/home/a" to "/home/b" on the same root moves the entries, and the
    // status word follows the same flag.
    const int n = m_funk->PasteElementer(move);
    showResult(move ? QStringLiteral("flyttet") : QStringLiteral("indsat"), n);
    return n;
}

QString Topenfilform::aimDropAt(int row)
{
    // The folder returned here is the one pasted into.
    const QString dest = m_funk->getFocusFilDirectory(row);
    // Not a folder row: the selection (the dragged entries, perhaps a folder) must not
    // decide where the paste goes; the folder shown does.
    if (dest == m_funk->Grundmappe()) {
        m_funk->selection()->clear();
        m_funk->infoStruktur2();
    }
    return dest;
}

void Topenfilform::dropOnList(int row, const QStringList& paths, bool fromList)
{
    prepare();
    // A drag that started in this list is recognised by m_sourceDir naming an existing folder. It
    // pastes from the copy lists already filled, moving or copying by volume.
    if (fromList && QFileInfo(m_sourceDir).isDir()) {
        // The paste goes into the folder row dropped on; the list stays where it is.
        pasteInto(aimDropAt(row), m_sourceDir);
        rebuildTabs();
        return;
    }
    // Files from outside are copied into the folder row dropped on, else the folder shown.
    m_funk->InitRegister();
    int registered = 0;
    for (const QString& p : paths)
        registered += m_funk->RegisterElements(p) ? 1 : 0;
    if (registered > 0) {
        aimDropAt(row);
        m_funk->PasteElementer(false);
    }
    updateActions();
}

void Topenfilform::dropOnTab(int tab, const QStringList& paths)
{
    prepare();
    // A drop off every tab (tabAt gives -1) or past the last tab is ignored.
    if (tab < 0 || tab > m_stiArray.size())
        return;
    // This gives the same path that tabPath would give for this tab.
    const QString dest
        = tab == 0 ? QStringLiteral("/") : QLatin1Char('/') + m_stiArray.mid(0, tab).join(u'/');
    const QString oldGrundmappe = m_funk->Grundmappe();
    const bool fromList = !m_sourceDir.isEmpty() && QFileInfo(m_sourceDir).isDir();
    if (!fromList) {
        // From outside: register the dropped entries first.
        m_funk->InitRegister();
        for (const QString& p : paths)
            m_funk->RegisterElements(p);
    }
    // The target is listed first so that the paste goes into it.
    m_funk->makeStruktur2(dest);
    // A drag from the list moves within its volume; what comes from outside is copied,
    // as a drop on the list copies it.
    const int n = fromList ? pasteInto(dest, m_sourceDir) : m_funk->PasteElementer(false);
    if (!fromList)
        showResult(QStringLiteral("indsat"), n);
    // If nothing was pasted, the view returns to the folder shown before the drop.
    if (n <= 0)
        m_funk->makeStruktur2(oldGrundmappe);
    rebuildTabs();
}

bool Topenfilform::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_stiboxen)
        return QWidget::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        auto* e = static_cast<QDragMoveEvent*>(event);
        // A drag is accepted only if it carries local paths, so other drags show as refused over
        // the tabs.
        if (localPaths(e->mimeData()).isEmpty())
            e->ignore();
        else
            e->acceptProposedAction();
        return true;
    }
    case QEvent::Drop: {
        auto* e = static_cast<QDropEvent*>(event);
        e->acceptProposedAction();
        // tabAt gives -1 off a tab, and dropOnTab ignores that.
        dropOnTab(m_stiboxen->tabAt(e->position().toPoint()), localPaths(e->mimeData()));
        return true;
    }
    // A click on the tabs clears the selection when there is one. It returns false so the tab bar
    // still handles the click.
    case QEvent::MouseButtonPress:
        if (action(QStringLiteral("aMarkerIngen"))->isEnabled())
            aMarkerIngen();
        return false;
    default:
        return QWidget::eventFilter(watched, event);
    }
}
