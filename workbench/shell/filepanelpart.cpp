// SPDX-License-Identifier: GPL-3.0-or-later
#include "filepanelpart.h"

#include "documents.h"
#include "documenttypes.h"
#include "filepanel.h"
#include "filpanelhandlinger.h"
#include "mainactions.h"
#include "mainoptions.h"
#include "platform/platform.h"
#include "stier.h"
#include "workbench.h"
#include "workbench/runner/runnertables.h"
#include "workbench/scripthelp/tinfotag.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMainWindow>
#include <QMenu>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>

namespace {

// The text is HTML-escaped before its newlines become <br>, so any markup characters in the
// table's text show as they are while the inserted breaks still work; swapping the two steps would
// escape the breaks too.
QString balloonTip(RunnerTables::RunButton button, bool enabled)
{
    const RunnerTables::Balloon b = RunnerTables::balloon(button, enabled);
    return QStringLiteral("<b>%1</b><br>%2")
        .arg(b.title.toHtmlEscaped(),
            b.text.trimmed().toHtmlEscaped().replace(u'\n', QStringLiteral("<br>")));
}

} // namespace

// The panel as its file and folder actions see it.
class FilePanelPart::Visning : public FilpanelVisning {
public:
    // Only forwards to the panel and holds it by reference, so the panel must outlive this
    // adapter.
    explicit Visning(FilePanel& panel)
        : m_panel(panel)
    { }
    QString folder() const override { return m_panel.folder(); }
    QString selectedFile() const override { return m_panel.selectedFile(); }
    void setFolder(const QString& path) override { m_panel.setFolder(path); }
    void refresh() override { m_panel.refresh(); }

private:
    FilePanel& m_panel;
};

// The initialisers run in the header's field order, m_panel before m_visning before m_handlinger,
// and each one needs the one before it; reordering those fields would hand the adapter or the
// actions an unmade panel.
FilePanelPart::FilePanelPart(Workbench& workbench)
    : m_wb(workbench)
    , m_panel(new FilePanel(workbench.frame().window()))
    , m_visning(std::make_unique<Visning>(*m_panel))
    , m_handlinger(new FilpanelHandlinger(
          *m_visning, workbench.prompter(), workbench.stier(), workbench.frame().window()))
{
    // The panel sits on the left of the frame and becomes the workbench's folder view, so other
    // parts read and set the folder through it.
    m_wb.frame().addPanel(m_panel, WorkbenchFrame::Side::Left);
    m_wb.setFolderView(*m_panel);
    MainActions& actions = m_wb.actions();
    connect(m_panel, &FilePanel::openRequested, this,
        [this](const QString& path) { m_wb.documents().openWin(path); });
    // triggered carries the checked state, so toggling the checkable Afilelist action shows or
    // hides the panel directly.
    connect(actions.get(QStringLiteral("Afilelist")), &QAction::triggered, m_panel,
        &QWidget::setVisible);
    // Each personal-folder action is paired with the PersonalFolders member it leads to; the one
    // loop below wires all three.
    const std::pair<const char*, QString PersonalFolders::*> personal[]
        = { { "Aprogdir", &PersonalFolders::scriptMappe },
              { "Aopgavedir", &PersonalFolders::opgaveMappe },
              { "Awmidir", &PersonalFolders::wmiMappe } };
    // The init-capture copies the member pointer, since a C++17 lambda cannot capture a structured
    // binding itself.
    for (const auto& [name, field] : personal) {
        connect(actions.get(QString::fromLatin1(name)), &QAction::triggered, this,
            [this, field = field] { goToPersonalFolder(field); });
    }
    // fillToolBar creates m_folderMenu, so it must come before anything that uses that menu; the
    // context menus then get the run action (file list) and AinsertInBibliste (folder list).
    fillToolBar();
    m_panel->setContextMenus(
        m_handlinger->filMenu(actions.get(QStringLiteral("Amusikvideo")), m_panel),
        m_handlinger->mappeMenu(actions.get(QStringLiteral("AinsertInBibliste")), m_panel));
    fillDrives();
}

// Only volumes that are ready and whose root is an existing folder are offered; a volume labelled
// "Data" at "D:/" is listed as "Data (D:/)".
void FilePanelPart::fillDrives()
{
    QList<std::pair<QString, QString>> drives;
    for (const Volume& v : m_wb.platform().volumes()) {
        if (v.ready && QFileInfo(v.root).isDir())
            drives.append({ v.label + QStringLiteral(" (") + v.root + u')', v.root });
    }
    m_panel->setDrives(drives);
}

FilePanelPart::~FilePanelPart() = default;

// Until this is set, the two open-in-file-manager actions do nothing.
void FilePanelPart::setAktiverFil(std::function<void(const QString&)> aktiverFil)
{
    m_handlinger->aktiverFil = std::move(aktiverFil);
}

void FilePanelPart::registerSettings(SettingsWindows& windows)
{
    m_handlinger->registerSettings(windows);
}

// Dokumentmappe, Skrivebordsmappe; Klichemappe, Objekt mappe; "Andre mapper" with the
// user's and all users' music, video and picture folders.
void FilePanelPart::addFolderActions()
{
    // The slices follow the order of FilpanelMapper's table: two, two, three in the submenu, then
    // the rest; QList::mid yields fewer or none if the table is shorter. m_folderMenu must already
    // exist.
    const QList<QAction*> mapper = m_handlinger->mappeHandlinger();
    m_folderMenu->addSeparator();
    m_folderMenu->addActions(mapper.mid(0, 2));
    m_folderMenu->addSeparator();
    m_folderMenu->addActions(mapper.mid(2, 2));
    QMenu* andre = m_folderMenu->addMenu(QStringLiteral("Andre mapper"));
    andre->addActions(mapper.mid(4, 3));
    andre->addSeparator();
    andre->addActions(mapper.mid(7));
}

void FilePanelPart::goToPersonalFolder(QString PersonalFolders::*field)
{
    // The member pointer picks which of the workbench's personal folders is read.
    const QString path = m_wb.folders().*field;
    // A stored folder that is empty or no longer a folder is not used.
    if (!path.isEmpty() && QFileInfo(path).isDir()) {
        m_panel->setFolder(path);
        return;
    }
    (m_wb.folders().*field).clear();
    m_wb.actions().get(QStringLiteral("Bestemmapper1"))->trigger();
}

void FilePanelPart::fillToolBar()
{
    MainActions& actions = m_wb.actions();
    // The folder menu belongs to the panel and is shared by the drop-down of the folder button
    // built below.
    m_folderMenu = new QMenu(m_panel);
    for (const char* name : { "Aprogdir", "Aopgavedir", "Awmidir" })
        m_folderMenu->addAction(actions.get(QString::fromLatin1(name)));
    QMenu* examples = m_folderMenu->addMenu(QStringLiteral("Eksempler"));
    // One entry per example folder under the program folder; the path is copied into the lambda,
    // and m_panel as context ends the connection with the panel.
    for (const RunnerTables::ExampleFolder& folder :
        RunnerTables::exampleFolders(m_wb.stier().programdir)) {
        const QString path = folder.path;
        examples->addAction(folder.caption, m_panel, [this, path] { m_panel->setFolder(path); });
    }
    addFolderActions();
    m_folderMenu->addSeparator();
    // A menu item of its own, with its own text, that triggers AKommandoboks, rather than the
    // action itself.
    m_folderMenu->addAction(QStringLiteral("Kommandoboks..."),
        actions.get(QStringLiteral("AKommandoboks")), &QAction::trigger);
    m_folderMenu->addAction(actions.get(QStringLiteral("AKonsol")));
    m_folderMenu->addSeparator();
    m_folderMenu->addAction(m_handlinger->get(QStringLiteral("Astifinder")));

    // Without an icon theme the run buttons still need a face.
    const std::pair<const char*, QStyle::StandardPixmap> faces[]
        = { { "Amusikvideo", QStyle::SP_MediaPlay }, { "Adosmode", QStyle::SP_ComputerIcon } };
    // A face is given only where no icon is set already, so an icon from a theme is kept.
    for (const auto& [name, pixmap] : faces) {
        QAction* action = actions.get(QString::fromLatin1(name));
        if (action->icon().isNull())
            action->setIcon(m_panel->style()->standardIcon(pixmap));
    }
    QToolBar* bar = m_panel->toolBar();
    bar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    // Icons only, so every button shows at the panel's narrowest (200 pixels).
    QAction* info = bar->addAction(
        m_panel->style()->standardIcon(QStyle::SP_MessageBoxInformation), QStringLiteral("?"));
    info->setObjectName(QStringLiteral("ToolButton5"));
    info->setToolTip(QStringLiteral("Information om filpanelet"));
    info->setStatusTip(info->toolTip());
    // The information opener may be missing; then the button does nothing.
    connect(info, &QAction::triggered, this, [this] {
        if (InformationsAabner* opener = m_wb.informationsAabner())
            opener->ProgramInfo(QStringLiteral("Filpanelet"));
    });
    QAction* skift = actions.get(QStringLiteral("AskiftDir"));
    if (skift->icon().isNull())
        skift->setIcon(m_panel->style()->standardIcon(QStyle::SP_DirLinkIcon));
    // The button's tooltip is taken from the action's status tip.
    skift->setToolTip(skift->statusTip());
    bar->addAction(skift);
    auto* reload = bar->addAction(m_panel->style()->standardIcon(QStyle::SP_BrowserReload),
        QStringLiteral("Genindlæs filer"));
    reload->setObjectName(QStringLiteral("Areloadfiles"));
    reload->setToolTip(QStringLiteral("Genindlæs filer fra valgte mappe"));
    reload->setStatusTip(reload->toolTip());
    // A reload also picks up drives mounted since.
    connect(reload, &QAction::triggered, this, [this] {
        fillDrives();
        m_panel->refresh();
    });
    QAction* scripts = actions.get(QStringLiteral("Aprogdir"));
    if (scripts->icon().isNull())
        scripts->setIcon(m_panel->style()->standardIcon(QStyle::SP_DirHomeIcon));
    // With MenuButtonPopup, the main part of the button triggers Aprogdir (the script folder) and
    // its arrow opens the folder menu.
    auto* folders = new QToolButton(bar);
    folders->setObjectName(QStringLiteral("mappeKnap"));
    folders->setDefaultAction(scripts);
    folders->setMenu(m_folderMenu);
    folders->setPopupMode(QToolButton::MenuButtonPopup);
    bar->addWidget(folders);
    bar->addSeparator();
    bar->addAction(actions.get(QStringLiteral("Amusikvideo")));
    bar->addAction(actions.get(QStringLiteral("Adosmode")));
}

void FilePanelPart::applyOptions(const MainOptions& o)
{
    // An empty saved folder means the current folder; a saved one that no longer exists falls back
    // to the program folder, which is not checked here.
    QString folder = o.folderListDir;
    if (folder.isEmpty())
        folder = QDir::currentPath();
    else if (!QFileInfo(folder).isDir())
        folder = m_wb.stier().programdir;
    // The built-in filters are set before the saved filter index, so that index refers to this
    // list.
    m_panel->setFilters(builtInFilters());
    m_panel->setFolder(folder);
    m_panel->setFilterIndex(o.filterItemIndex);
    m_panel->setVisible(o.filePanelVisible);
    m_panel->setFolderListHeight(o.folderListHeight);
    // The width is never set below 200 pixels, the narrowest at which all toolbar buttons show.
    m_wb.frame().setPanelWidth(m_panel, std::max(200, o.filePanelWidth));
    // The checkable action mirrors the restored visibility, so the first toggle hides the panel.
    m_wb.actions().get(QStringLiteral("Afilelist"))->setChecked(o.filePanelVisible);
    // A folder list at the root of the system drive moves to the user's script folder, or to
    // the work folder while the personal folders are not made yet (the first start).
    const QString scripts = m_wb.folders().scriptMappe;
    // QDir::rootPath is "/" on Unix and the system drive's root on Windows; only exactly that
    // folder is moved away from.
    if (m_panel->folder() == QDir::rootPath()) {
        if (QFileInfo(scripts).isDir())
            m_panel->setFolder(scripts);
        else if (QFileInfo(m_wb.stier().programdir).isDir())
            m_panel->setFolder(m_wb.stier().programdir);
    }
}

void FilePanelPart::collectOptions(MainOptions& o) const
{
    o.folderListDir = m_panel->folder();
    // A filter index of -1 (no entry chosen) is stored as 0.
    o.filterItemIndex = std::max(0, m_panel->filterIndex());
    o.filePanelVisible = !m_panel->isHidden();
    // Width and height are saved only while the panel shows; a hidden panel leaves the values o
    // already holds.
    if (o.filePanelVisible) {
        o.filePanelWidth = m_panel->width();
        o.folderListHeight = m_panel->folderListHeight();
    }
}

// The panel's own file actions update first; the two run buttons then follow the same rule of a
// selected file.
void FilePanelPart::updateActions()
{
    m_handlinger->updateActions();
    const bool selected = !m_panel->selectedFile().isEmpty();
    MainActions& actions = m_wb.actions();
    actions.get(QStringLiteral("Amusikvideo"))->setEnabled(selected);
    actions.get(QStringLiteral("Adosmode"))->setEnabled(selected);
    // The balloon follows the state it describes.
    actions.get(QStringLiteral("Amusikvideo"))
        ->setToolTip(balloonTip(RunnerTables::RunButton::AktiverScript, selected));
    actions.get(QStringLiteral("Adosmode"))
        ->setToolTip(balloonTip(RunnerTables::RunButton::KorSomCscript, selected));
}
