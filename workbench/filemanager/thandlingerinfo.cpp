// SPDX-License-Identifier: GPL-3.0-or-later
#include "fileinfo.h"
#include "grundmetoder.h"
#include "platform/attributes.h"
#include "shared/prompter.h"
#include "thandlinger.h"

#include <QFileInfo>

namespace {

// A type that has no entry in kMessages fails with an empty message.
struct SpecialFolderText {
    SpecialFolder which;
    const char* message;
};

const SpecialFolderText kMessages[] = {
    { SpecialFolder::Desktop, "Kunne ikke finde skrivebordsmappen." },
    { SpecialFolder::Documents, "Kunne ikke finde dokumentmappen." },
    { SpecialFolder::Pictures, "Kunne ikke finde billedmappen." },
    { SpecialFolder::Music, "Kunne ikke finde musikmappen." },
    { SpecialFolder::Videos, "Kunne ikke finde videomappen." },
    { SpecialFolder::CommonDocuments, "Kunne ikke finde dokumentmappen for alle brugere." },
    { SpecialFolder::CommonMusic, "Kunne ikke finde musikmappen for alle brugere." },
    { SpecialFolder::CommonPictures, "Kunne ikke finde billedmappen for alle brugere." },
    { SpecialFolder::CommonVideos, "Kunne ikke finde videomappen for alle brugere." },
};

// Counts a folder for the properties window and shows the figures as they grow.
class FolderCountView : public OperationObserver {
public:
    // Each folderCounted call rewrites the page's size and contents and shows it again. Once
    // showFolderInfo returns false, cancelRequested returns true from then on, so the count can
    // stop.
    FolderCountView(FileManagerUi& ui, FolderPage& page, Counts& counts)
        : m_ui(ui)
        , m_page(page)
        , m_counts(counts)
    { }
    void folderCounted(qint64) override { m_open = show(); }
    bool cancelRequested() override { return !m_open; }
    bool show()
    {
        m_page.stoerrelse = Grundmetoder::sizeTekst(m_counts.bytes);
        m_page.indhold = FileInfo::indhold(m_counts.files, m_counts.folders);
        return m_ui.showFolderInfo(m_page);
    }

private:
    FileManagerUi& m_ui;
    FolderPage& m_page;
    Counts& m_counts;
    bool m_open = true;
};

} // namespace

Result<QString> THandlinger::specialFolder(SpecialFolder which) const
{
    // A non-empty path from the platform always wins; otherwise the Danish message for that type
    // is returned as the failure.
    const QString path = m_platform.specialFolder(which);
    if (!path.isEmpty())
        return path;
    for (const SpecialFolderText& t : kMessages) {
        if (t.which == which)
            return Result<QString>::failure(QString::fromUtf8(t.message));
    }
    return Result<QString>::failure(QString());
}

bool THandlinger::listSpecialFolder(SpecialFolder which)
{
    const Result<QString> folder = specialFolder(which);
    if (!folder) {
        m_prompter.information(folder.error());
        return false;
    }
    makeStruktur2(*folder, false);
    return true;
}

void THandlinger::showFileInfo(const QString& aFilename)
{
    const Result<FilePage> page = FileInfo::filePage(aFilename, ikondir);
    if (!page) {
        // The window must not go on showing the file before as if it were this one.
        m_ui.closeInfo();
        m_prompter.captionedInformation(QStringLiteral("Fejlinformation"), page.error());
        return;
    }
    m_ui.showFileInfo(*page);
}

// The page is first shown with its static data, and counting starts only if that showing succeeds.
// The closing view.show() draws the figures as they stand when countFolder returns, whether it
// finished or stopped early.
void THandlinger::showMappeInfo()
{
    const int row = selectedRow();
    if (row < 0) {
        m_prompter.information(QStringLiteral("Der er ikke valgt en mappe."));
        return;
    }
    const QString path = m_model.item(row).rec.mappe;
    if (!QFileInfo(path).isDir()) {
        m_prompter.information(QStringLiteral("Mappen blev ikke fundet."));
        return;
    }
    FolderPage page = FileInfo::folderPage(path, m_model.item(row).text);
    if (!m_ui.showFolderInfo(page))
        return;
    Counts counts;
    FolderCountView view(m_ui, page, counts);
    // A folder that cannot be read part-way shows what was counted until then.
    m_ops.countFolder(path, counts, &view);
    view.show();
}

void THandlinger::showDriveInfo(const QString& aDriveTekst)
{
    const Volume volume = m_platform.volumeOf(aDriveTekst);
    m_ui.showDriveInfo(FileInfo::drivePage(volume));
}

// A path that is no longer a file only relists and gives nullopt. After setting the attributes,
// renamed is sent only when the path changed. The list is reloaded in every case, so the row shows
// the new state.
std::optional<QString> THandlinger::anvendAttributter(
    const QString& path, bool readOnly, bool hidden)
{
    if (!QFileInfo(path).isFile()) {
        makeStruktur2(m_grundmappe, false);
        return std::nullopt;
    }
    const std::optional<QString> now = Attributes::set(path, readOnly, hidden);
    if (!now)
        m_prompter.information(QStringLiteral("Der opstod en fejl."));
    else if (*now != path)
        emit renamed(path, *now);
    makeStruktur2(m_grundmappe, false);
    return now;
}
