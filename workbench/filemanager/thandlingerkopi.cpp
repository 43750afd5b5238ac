// SPDX-License-Identifier: GPL-3.0-or-later
#include "grundmetoder.h"
#include "progresstracker.h"
#include "shared/prompter.h"
#include "thandlinger.h"

#include <QFileInfo>

using namespace Grundmetoder;

namespace {

const QString kSameFolder = QStringLiteral("Kildemappe og destignationsmappe er samme mappe.");

// Absolute paths are compared without regard to letter case, so "/A/b" and "/a/B" count as the
// same folder. Symbolic links are not resolved.
bool sameFolder(const QString& a, const QString& b)
{
    return QFileInfo(a).absoluteFilePath().compare(
               QFileInfo(b).absoluteFilePath(), Qt::CaseInsensitive)
        == 0;
}

// A dangling symbolic link counts as existing, because exists() follows the link and reports false
// for one whose target is gone.
bool entryExists(const QString& path)
{
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

// The reason line of a failure and what it left as it was.
QString failureText(const Status& status, const QString& consequence)
{
    return QStringLiteral("Der er opstået en fejl.\n") + status.error() + u'\n' + consequence;
}

} // namespace

QStringList THandlinger::CopyListe2() const
{
    QStringList names;
    for (const QString& path : m_copyFiles)
        names.append(getLastDirectory(path));
    return names;
}

void THandlinger::InitRegister()
{
    m_copyListe1.clear();
    m_copyFiles.clear();
}

// Registers an entry from outside the list, such as a drop. Folders go to m_copyListe1, and files
// and symbolic links, dangling ones included, go to m_copyFiles. Anything else returns false. The
// source folder is set from the entry registered last, so with entries from several folders the
// same-folder checks use the last one only.
bool THandlinger::RegisterElements(const QString& aElement)
{
    const QFileInfo info(aElement);
    const QString path = info.absoluteFilePath();
    if (info.isDir())
        m_copyListe1.append(path);
    else if (info.isFile() || info.isSymLink())
        m_copyFiles.append(path);
    else
        return false;
    m_sourceMappe = folderOf(path);
    m_sourceDirectory = m_sourceMappe;
    return true;
}

int THandlinger::CopyElementer()
{
    if (AktiveStruktur != 2)
        return 0;
    // The register is emptied before the selection is checked, so a copy with nothing selected
    // also clears what was registered before.
    InitRegister();
    const QList<int> rows = selectedRows();
    if (rows.isEmpty()) {
        m_prompter.information(QStringLiteral("Der er ikke valgt elementer til kopiering."));
        return 0;
    }
    // The same-folder checks in PasteElementer compare against Grundmappe here; pasteAllowed
    // compares against Bibmappe.
    m_sourceMappe = m_grundmappe;
    m_sourceDirectory = m_bibmappe;
    for (int row : rows) {
        const StrukturRec& rec = m_model.item(row).rec;
        if (rec.isFolder())
            m_copyListe1.append(rec.mappe);
        else
            m_copyFiles.append(rec.filnavn);
    }
    return int(rows.size());
}

bool THandlinger::pasteAllowed(const QString& dest)
{
    if (sameFolder(m_sourceDirectory, dest)) {
        m_prompter.information(kSameFolder);
        return false;
    }
    // A folder pasted into itself or into one of its own subfolders would never end.
    for (const QString& folder : std::as_const(m_copyListe1)) {
        if (isSameOrInside(dest, folder)) {
            m_prompter.information(kSameFolder);
            return false;
        }
    }
    return true;
}

// Every registered folder is counted, and every file is sized, before anything is copied, so a
// failure here leaves the disk untouched. A failure with an empty message is not shown. Either
// way, false means nothing is copied.
bool THandlinger::countForPaste(ProgressTracker& tracker)
{
    tracker.forbered(true);
    tracker.visFremskridt(int(m_copyListe1.size()));
    // The folder count starts from the tracker's antalMapper as it stands after forbered.
    Counts counts { 0, tracker.antalMapper, 0 };
    Status status;
    for (const QString& folder : std::as_const(m_copyListe1)) {
        if (status = m_ops.countFolder(folder, counts, &tracker); !status)
            break;
    }
    tracker.totalSize = counts.bytes;
    tracker.antalFiler = counts.files;
    tracker.antalMapper = counts.folders;
    for (const QString& file : std::as_const(m_copyFiles)) {
        if (!status)
            break;
        const Result<qint64> size = m_ops.fileSize(file);
        if (!size)
            status = Status::failure(size.error());
        else
            tracker.totalSize += *size;
        tracker.antalFiler += 1;
    }
    if (!status) {
        tracker.nulstilBjaelker();
        tracker.skjulFremskridt();
        if (!status.error().isEmpty())
            m_prompter.information(
                failureText(status, QStringLiteral("Intet er kopieret eller slettet.")));
        return false;
    }
    tracker.optaelt();
    tracker.visOpsummering(true);
    return true;
}

// The destination is Bibmappe when a row is selected, otherwise Grundmappe if it still exists.
// Folders are copied first, then files, and in Move mode the sources are sent to the trash only
// after that. The result is the number of registered entries, 0 for a refusal or cancel, or -1 for
// a failure with a message. After a copy the register is kept so it can be pasted again; after a
// move it is cleared.
int THandlinger::PasteElementer(bool sletAfterCopy, int sourceStruktur)
{
    Q_UNUSED(sourceStruktur)
    if (AktiveStruktur != 2)
        return 0;
    // The parent is taken before copying because a move may remove Grundmappe itself; the listing
    // then falls back to this parent.
    const QString parent = folderOf(m_grundmappe);
    QString dest;
    if (selectedRow() >= 0)
        dest = m_bibmappe;
    else if (QFileInfo(m_grundmappe).isDir())
        dest = m_grundmappe;
    if (dest.isEmpty()) {
        m_prompter.information(QStringLiteral("Der er ikke valgt destignation."));
        return 0;
    }
    if (m_copyListe1.isEmpty() && m_copyFiles.isEmpty())
        return 0;
    m_deleteAfterCopy = sletAfterCopy;
    if (!pasteAllowed(dest))
        return 0;
    Mode mode = sletAfterCopy ? Mode::Move : Mode::Copy;
    // When pasting into the folder the entries came from, the user is asked for copies instead.
    // The copies get new names, and the move is dropped, so nothing is queued for removal.
    if (sameFolder(m_sourceMappe, dest)) {
        m_deleteAfterCopy = false;
        if (!m_prompter.askYesNo(
                { QStringLiteral("Kildemappe er undermappe til destignationsmappen."),
                    QStringLiteral("Skal der oprettes en kopi?") }))
            return 0;
        mode = Mode::NewNames;
    }
    Confirmation c;
    const bool move = m_deleteAfterCopy;
    c.caption
        = move ? QStringLiteral("Flytning af elementer") : QStringLiteral("Kopiering af elementer");
    c.question = move ? QStringLiteral("Skal valgte elementer flyttes?")
                      : QStringLiteral("Skal valgte elementer kopieres?");
    c.picture = move ? 7 : 2;
    c.source = m_sourceMappe;
    c.dest = dest;
    c.files = CopyListe2();
    for (const QString& folder : std::as_const(m_copyListe1))
        c.folders.append(mappeNavn(folder));
    if (!m_ui.confirm(c)) {
        // Cancelling restores the flag, which the same-folder case may have cleared.
        m_deleteAfterCopy = sletAfterCopy;
        return 0;
    }
    ProgressTracker tracker(m_ui);
    if (!countForPaste(tracker))
        return 0;
    // Sources are removed only once every copy is whole.
    QStringList toRemove;
    Status status = copyFolders(dest, mode, tracker, toRemove);
    if (status && !m_copyFiles.isEmpty())
        status = kopierFiler(dest, mode, tracker, toRemove);
    if (!status)
        return pasteFailed(tracker, status, -1);
    if (mode == Mode::Move) {
        if (status = removeSources(toRemove, tracker); !status)
            return pasteFailed(tracker, status, -1, QString());
    }
    tracker.nulstilBjaelker();
    tracker.skjulFremskridt();
    if (!m_copyListe1.isEmpty() && !QFileInfo(m_grundmappe).isDir())
        m_grundmappe = parent;
    makeStruktur2(m_grundmappe, false);
    const int count = int(m_copyListe1.size() + m_copyFiles.size());
    if (mode == Mode::Move)
        InitRegister();
    return count;
}

// Hides the progress display, shows the message (with the consequence line only when one is given)
// and relists the folder. result is returned only when there was a message; a failure with an
// empty message gives 0.
int THandlinger::pasteFailed(
    ProgressTracker& tracker, const Status& status, int result, const QString& consequence)
{
    tracker.nulstilBjaelker();
    tracker.skjulFremskridt();
    if (!status.error().isEmpty())
        m_prompter.information(consequence.isEmpty()
                ? QStringLiteral("Der er opstået en fejl.\n") + status.error()
                : failureText(status, consequence));
    makeStruktur2(m_grundmappe, false);
    return status.error().isEmpty() ? 0 : result;
}

// In NewNames mode a clash gets a unique folder name. In the other modes, an existing target leads
// to a question whether to overwrite everything, and a no skips that folder. A folder that is a
// symbolic link is copied as a link with copyFile. The first failure stops the loop and is
// returned.
Status THandlinger::copyFolders(
    const QString& dest, Mode mode, ProgressTracker& tracker, QStringList& toRemove)
{
    for (const QString& folder : std::as_const(m_copyListe1)) {
        QString target = childPath(dest, mappeNavn(folder));
        if (target.isEmpty())
            return Status::failure(
                u'"' + folder + QStringLiteral("\" kan ikke kopieres som mappe."));
        if (mode == Mode::NewNames && entryExists(target)) {
            target = unikMappenavn(target);
        } else if (entryExists(target)
            && !m_prompter.askYesNo({ QStringLiteral("Mappen eksisterer."),
                QStringLiteral("Skal alle elementer overskrives?") })) {
            continue; // left out, and so never removed by a move
        }
        const bool link = QFileInfo(folder).isSymLink();
        Status s = link ? m_ops.copyFile(folder, target, false, &tracker)
                        : m_ops.copyTree(folder, target, &tracker);
        if (!s)
            return s;
        if (mode == Mode::Move)
            toRemove.append(folder);
    }
    return {};
}

Status THandlinger::copyOne(const QString& from, const QString& target, bool overwrite,
    ProgressTracker& tracker, QStringList& toRemove)
{
    if (Status s = m_ops.copyFile(from, target, overwrite, &tracker); !s)
        return s;
    const Result<qint64> size = m_ops.fileSize(target);
    // Progress advances by the copied file's size, or by 1 when that size cannot be read.
    tracker.fremskridt(size ? *size : 1);
    // In NewNames mode m_deleteAfterCopy is false, so copies made under new names never queue
    // their source.
    if (m_deleteAfterCopy)
        toRemove.append(from);
    return {};
}

Status THandlinger::kopierFiler(
    const QString& dest, Mode mode, ProgressTracker& tracker, QStringList& toRemove)
{
    QStringList eList;
    for (const QString& from : std::as_const(m_copyFiles)) {
        const QString target = childPath(dest, getLastDirectory(from));
        if (target.isEmpty())
            return Status::failure(u'"' + from + QStringLiteral("\" har et ugyldigt navn."));
        // A file with no clash is copied straight away. In NewNames mode, a clash is copied under
        // a " Kopi" name. In the other modes, a clash is collected and handled afterwards in one
        // pass by copyExisting.
        if (!entryExists(target)) {
            if (Status s = copyOne(from, target, false, tracker, toRemove); !s)
                return s;
        } else if (mode == Mode::NewNames) {
            if (Status s = copyOne(
                    from, unikFilnavn(target, QStringLiteral(" Kopi")), false, tracker, toRemove);
                !s)
                return s;
        } else {
            eList.append(from);
        }
    }
    return copyExisting(dest, eList, tracker, toRemove);
}

// A single clash is asked about by itself. For several clashes, one dialog chooses for all.
// Cancelling that dialog (nullopt) or OverskrivIngen skips every clashing file without a failure.
// OpretKopier copies under " Kopi" names, and OverskrivAlle overwrites. Any other choice asks file
// by file, and a file the user declines is skipped, leaving s as a success.
Status THandlinger::copyExisting(
    const QString& dest, const QStringList& eList, ProgressTracker& tracker, QStringList& toRemove)
{
    if (eList.isEmpty())
        return {};
    std::optional<ExistingChoice> choice = ExistingChoice::SpoergHverGang;
    if (eList.size() > 1) {
        QStringList names;
        for (const QString& from : eList)
            names.append(getLastDirectory(from));
        choice = m_ui.askExisting(names);
    }
    if (!choice || *choice == ExistingChoice::OverskrivIngen)
        return {};
    for (const QString& from : eList) {
        const QString name = getLastDirectory(from);
        const QString target = childPath(dest, name);
        Status s;
        if (*choice == ExistingChoice::OpretKopier)
            s = copyOne(
                from, unikFilnavn(target, QStringLiteral(" Kopi")), false, tracker, toRemove);
        else if (*choice == ExistingChoice::OverskrivAlle
            || m_prompter.askYesNo(
                { QStringLiteral("Skal filen"), name, QStringLiteral("overskrives?") }))
            s = copyOne(from, target, true, tracker, toRemove);
        if (!s)
            return s;
    }
    return {};
}

// Sources go to the trash in order. If the one at index i fails, the first i are gone and the rest
// are kept: for [a, b, c] failing on b, a is reported moved and b and c kept.
Status THandlinger::removeSources(const QStringList& sources, ProgressTracker& tracker)
{
    tracker.visSletInfo(true);
    for (qsizetype i = 0; i < sources.size(); ++i) {
        if (Status s = m_ops.moveToTrash(sources[i]); !s) {
            tracker.visSletInfo(false);
            // Every copy is whole by now, so the failure only splits moved from copied.
            // What is gone leaves the register: pasting it again could only fail.
            const QStringList moved = sources.mid(0, i);
            for (const QString& gone : moved) {
                m_copyListe1.removeAll(gone);
                m_copyFiles.removeAll(gone);
            }
            return Status::failure(s.error() + u'\n' + moveSplitText(moved, sources.mid(i)));
        }
    }
    tracker.visSletInfo(false);
    return {};
}

// Builds text such as "Flyttet: a.\nKopieret, men ikke slettet i kildemappen: b, c." from the base
// names. When nothing was moved, the first line is "Intet er flyttet.".
QString THandlinger::moveSplitText(const QStringList& moved, const QStringList& kept)
{
    const auto names = [](const QStringList& paths) {
        QStringList n;
        for (const QString& p : paths)
            n.append(getLastDirectory(p));
        return n.join(QStringLiteral(", "));
    };
    QString text = moved.isEmpty() ? QStringLiteral("Intet er flyttet.")
                                   : QStringLiteral("Flyttet: ") + names(moved) + u'.';
    return text + QStringLiteral("\nKopieret, men ikke slettet i kildemappen: ") + names(kept)
        + u'.';
}

// A path that exists neither as an entry nor as a dangling link gives false without touching the
// disk.
bool THandlinger::sletFil(const QString& aFilename, bool toPapirkurv)
{
    if (!entryExists(aFilename))
        return false;
    return toPapirkurv ? bool(m_ops.moveToTrash(aFilename))
                       : bool(m_ops.removePermanently(aFilename));
}

int THandlinger::EmptyRecycleBin(bool Confirm, const QString& aDrive)
{
    // The home trash and every writable volume's own trash are emptied together, whatever
    // volume the list shows: the user sees them as one recycle bin.
    Q_UNUSED(aDrive)
    if (Confirm
        && !m_prompter.askYesNo({ QStringLiteral("Skal papirkurven tømmes?"),
            QStringLiteral("Alle elementer i den slettes permanent.") }))
        return 1;
    // The result is 1 when the user declines, 0 when the trash was emptied, and -1, after a
    // message, when some items could not be deleted.
    if (m_platform.emptyTrash())
        return 0;
    m_prompter.information(
        QStringLiteral("Papirkurven kunne ikke tømmes helt.\nNogle elementer kunne ikke slettes."));
    return -1;
}
