// SPDX-License-Identifier: GPL-3.0-or-later
#include "topenfilform.h"

#include "browserhost.h"
#include "browserlist.h"
#include "shared/settingsfile.h"
#include "shared/vinduesplads.h"
#include "shared/widgets/vinduessted.h"

#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QStackedWidget>
#include <QStyledItemDelegate>
#include <QTabBar>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Shows the list's pictures: folders with the folder icon, files with the file icon.
class PictureDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    // Builds and runs the document browser window: a two-row tool bar, a tab bar of path parts,
    // the file list and a stacked bottom row with one page per mode. It sits over a THandlinger
    // that supplies the list model, the selection and the file operations. The constructor creates
    // THandlinger before buildWindow, because the list's model and selection come from it, and
    // each directory change it reports rebuilds the tabs, the chosen name and the folder watch. A
    // QFileSystemWatcher restarts a single-shot 150 ms timer on each change, so a burst of changes
    // ends in one refreshFromDisk. Window size, place and folder go through a settings file in
    // HentOpt and GemOpt, and the first show lists a start folder.
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        // The only test: an even IdRole value gets the folder icon and an odd one the file icon.
        const bool folder = index.data(FileListModel::IdRole).toInt() % 2 == 0;
        option->icon = QApplication::style()->standardIcon(
            folder ? QStyle::SP_DirIcon : QStyle::SP_FileIcon);
        // The decoration flag is set so the icon is drawn whatever the model reports, always at 16
        // x 16.
        option->features |= QStyleOptionViewItem::HasDecoration;
        option->decorationSize = QSize(16, 16);
    }
};

// An expanding blank widget pushes each widget added after it to the bar's right end.
void addSpacer(QToolBar* bar)
{
    auto* spacer = new QWidget(bar);
    spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    bar->addWidget(spacer);
}

// Text-only and flat until hovered; the caller still has to add it to a bar.
QToolButton* toolButton(const QString& caption, const QString& hint, QWidget* parent)
{
    auto* b = new QToolButton(parent);
    b->setText(caption);
    b->setToolTip(hint);
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    b->setAutoRaise(true);
    return b;
}

} // namespace

Topenfilform::Topenfilform(
    Platform& platform, Prompter& prompter, BrowserHost& host, QString optFilnavn, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowStaysOnTopHint)
    , m_platform(platform)
    , m_prompter(prompter)
    , m_host(host)
    , m_optFilnavn(std::move(optFilnavn))
    , m_fs(platform)
    , m_ui(this)
{
    setObjectName(QStringLiteral("Openfilform"));
    // THandlinger takes m_ui and m_fs, which are already constructed here, and must exist before
    // buildWindow asks it for the model and selection.
    m_funk = std::make_unique<THandlinger>(platform, prompter, m_ui, m_fs, this);
    m_funk->Brugernavn = platform.userName();
    m_funk->AktiveStruktur = 2;
    m_funk->ikondir = platform.programDir() + QStringLiteral("/ikoner");
    // These hooks reach m_funk and m_openbox only when they are called; m_openbox is created
    // later, in buildWindow.
    m_ui.setAttributeApplier([this](const QString& path, bool readOnly, bool hidden) {
        return m_funk->anvendAttributter(path, readOnly, hidden);
    });
    m_ui.editRow = [this](int row) { m_openbox->edit(m_funk->model()->index(row)); };
    m_ui.openDocumentFn = [this](const QString& path) { openDokument(path); };
    createActions();
    buildWindow();
    connect(m_funk.get(), &THandlinger::onDirectoryChange, this, [this] {
        rebuildTabs();
        showChosenName();
        watchFolder();
    });
    connect(m_funk.get(), &THandlinger::renamed, this,
        [this](const QString& from, const QString& to) { m_host.entryRenamed(from, to); });
    // Each directoryChanged restarts the timer, so ten changes within 150 ms give one
    // refreshFromDisk 150 ms after the last of them.
    m_refreshTimer.setSingleShot(true);
    m_refreshTimer.setInterval(150);
    connect(&m_watcher, &QFileSystemWatcher::directoryChanged, this,
        [this] { m_refreshTimer.start(); });
    connect(&m_refreshTimer, &QTimer::timeout, this, &Topenfilform::refreshFromDisk);
    setWindowTitle(QStringLiteral("Åben dokument"));
    // Runs after the window is built, since it resizes or places it and reads the start folder
    // used on first show.
    HentOpt();
}

Topenfilform::~Topenfilform() = default;

void Topenfilform::buildWindow()
{
    m_stiboxen = new QTabBar(this);
    m_stiboxen->setObjectName(QStringLiteral("stiboxen"));
    m_stiboxen->setExpanding(false);
    m_stiboxen->setDrawBase(false);
    m_stiboxen->setUsesScrollButtons(true);
    m_stiboxen->setAcceptDrops(true);
    // The tab bar's events go through this window's eventFilter; accepting drops lets files be
    // dropped on a path tab.
    m_stiboxen->installEventFilter(this);
    connect(m_stiboxen, &QTabBar::tabBarClicked, this, &Topenfilform::chooseTab);

    m_openbox = new BrowserList(this);
    m_openbox->setObjectName(QStringLiteral("openbox"));
    m_openbox->setModel(m_funk->model());
    // The view shares THandlinger's selection model, so the actions and file operations see
    // exactly what the user selected.
    m_openbox->setSelectionModel(m_funk->selection());
    m_openbox->setItemDelegate(new PictureDelegate(m_openbox));
    connect(m_openbox, &QAbstractItemView::clicked, this, &Topenfilform::afterClick);
    connect(m_openbox, &QAbstractItemView::activated, this, &Topenfilform::activated);
    connect(m_funk->selection(), &QItemSelectionModel::selectionChanged, this,
        &Topenfilform::updateActions);
    connect(m_openbox, &BrowserList::dragStarting, this, [this] {
        prepare();
        // The drag registers its own entries, so a pending cut is over: a later paste of
        // what is registered copies.
        klipAfterCopy = false;
        // m_sourceDir holds the folder the drag came from until dragFinished clears it.
        m_sourceDir = m_funk->Bibmappe();
        // Registers the selection as copied before BrowserList builds the drag's URLs.
        m_funk->CopyElementer();
    });
    connect(m_openbox, &BrowserList::dragFinished, this, [this] { m_sourceDir.clear(); });
    connect(m_openbox, &BrowserList::filesDropped, this, &Topenfilform::dropOnList);
    connect(m_openbox, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        // A right-click on a row first makes it the focused entry, as a click would; on empty
        // space the menu opens for the current selection.
        if (const QModelIndex i = m_openbox->indexAt(at); i.isValid()) {
            prepare();
            m_funk->getFocusFilDirectory(i.row());
            afterClick();
        }
        QMenu menu(this);
        // A "-" becomes a separator; any other name is looked up among the actions made by
        // createActions.
        for (const char* name :
            { "aCopy", "aKlip", "aPaste", "-", "aDelete", "aRename", "aDeletePermanent", "-",
                "aMarkerAlt", "aMarkerIngen", "aMarkerInvers", "-", "aEmptyRB" })
            name[0] == '-' ? (void)menu.addSeparator() : menu.addAction(action(name));
        menu.exec(m_openbox->viewport()->mapToGlobal(at));
    });

    m_status = new QLabel(this);
    m_status->setObjectName(QStringLiteral("statuslinie"));
    // Drawn as a status bar (the style sheet gives it a line above), not as a box that
    // would look like an empty field; it keeps its height while empty.
    m_status->setContentsMargins(4, 1, 4, 1);
    // Six pixels above the font's height, so the line keeps its height with no text.
    m_status->setMinimumHeight(m_status->fontMetrics().height() + 6);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addWidget(buildToolBar());
    layout->addWidget(m_stiboxen);
    layout->addWidget(m_openbox, 1);
    layout->addWidget(buildBottom());
    layout->addWidget(m_status);
}

// One action per item, with the hint at the same index, or an empty hint when hints is shorter. A
// folder that resolves is listed; otherwise listSpecialFolder is left to report it.
QMenu* Topenfilform::folderMenu(
    const QList<QPair<QString, SpecialFolder>>& items, const QStringList& hints)
{
    auto* menu = new QMenu(this);
    menu->setToolTipsVisible(true);
    for (qsizetype i = 0; i < items.size(); ++i) {
        QAction* a = menu->addAction(items[i].first);
        a->setToolTip(hints.value(i));
        const SpecialFolder which = items[i].second;
        connect(a, &QAction::triggered, this, [this, which] {
            if (const Result<QString> folder = m_funk->specialFolder(which); folder)
                listFolder(*folder);
            else
                m_funk->listSpecialFolder(which); // shows the message
        });
    }
    return menu;
}

QWidget* Topenfilform::buildToolBar()
{
    // Two rows, so that every button shows at the window's narrowest; a tool bar would fold
    // the rest into its extension menu.
    auto* bar = new QToolBar(this);
    bar->setObjectName(QStringLiteral("knapbar"));
    bar->setMovable(false);

    auto* kendte
        = toolButton(QStringLiteral("Kendte"), QStringLiteral("Kendte mapper: Dokumentmappe"), bar);
    kendte->setPopupMode(QToolButton::MenuButtonPopup);
    QMenu* km = folderMenu({ { QStringLiteral("Dokumenter"), SpecialFolder::Documents },
                               { QStringLiteral("Skrivebord"), SpecialFolder::Desktop },
                               { QStringLiteral("Billeder"), SpecialFolder::Pictures },
                               { QStringLiteral("Musik"), SpecialFolder::Music },
                               { QStringLiteral("Videoer"), SpecialFolder::Videos } },
        { QStringLiteral("Dokumentmappe"), QStringLiteral("Skrivebordsmappe"),
            QStringLiteral("Billedmappe"), QStringLiteral("Musikmappe"),
            QStringLiteral("Videomappe") });
    QAction* one = km->addAction(QStringLiteral("OneDrive"));
    one->setToolTip(QStringLiteral("OneDrive"));
    connect(one, &QAction::triggered, this, &Topenfilform::oneDrive);
    kendte->setMenu(km);
    // A click on the button's main part triggers the menu's first entry, "Dokumenter"; the arrow
    // opens the menu.
    connect(kendte, &QToolButton::clicked, km->actions().first(), &QAction::trigger);

    auto* delte
        = toolButton(QStringLiteral("Delte"), QStringLiteral("Delte mapper:  dokumentmappe"), bar);
    delte->setPopupMode(QToolButton::MenuButtonPopup);
    delte->setMenu(folderMenu({ { QStringLiteral("Dokumenter"), SpecialFolder::CommonDocuments },
                                  { QStringLiteral("Billeder"), SpecialFolder::CommonPictures },
                                  { QStringLiteral("Musik"), SpecialFolder::CommonMusic },
                                  { QStringLiteral("Videoer"), SpecialFolder::CommonVideos } },
        { QStringLiteral("Delt dokumentmappe"), QStringLiteral("Delt billedmappe"),
            QStringLiteral("Delt musikmappe"), QStringLiteral("Delt videomappe") }));
    // As for "Kendte": the main part opens the first shared folder.
    connect(delte, &QToolButton::clicked, delte->menu()->actions().first(), &QAction::trigger);

    m_drevKnap = toolButton(QStringLiteral("Drev"), QStringLiteral("Drev"), bar);
    m_drevKnap->setObjectName(QStringLiteral("drevKnap"));
    m_drevMenu = new QMenu(this);
    m_drevKnap->setMenu(m_drevMenu);
    // The menu starts empty and rebuildDriveMenu fills it; InstantPopup opens it on any click.
    m_drevKnap->setPopupMode(QToolButton::InstantPopup);

    auto* filpanel
        = toolButton(QStringLiteral("Filpanel"), QStringLiteral("Vis filpanelets mappe"), bar);
    filpanel->setObjectName(QStringLiteral("filpanelKnap"));
    connect(
        filpanel, &QToolButton::clicked, this, [this] { listFolder(m_host.filePanelFolder()); });
    auto* info
        = toolButton(QStringLiteral("?"), QStringLiteral("Information angående dialogboksen"), bar);
    info->setObjectName(QStringLiteral("infoKnap"));
    connect(info, &QToolButton::clicked, this, [this] {
        // The help topic follows boxType: 1 means save, anything else means open.
        m_host.showHelp(
            boxType == 1 ? QStringLiteral("Gem dokument som") : QStringLiteral("Hent dokument"));
    });
    for (QToolButton* b : { kendte, delte, m_drevKnap, filpanel })
        bar->addWidget(b);
    addSpacer(bar);
    bar->addWidget(info);

    // The second row: the folder's own actions, the rest in a menu, and the two modes.
    auto* bar2 = new QToolBar(this);
    bar2->setObjectName(QStringLiteral("knapbar2"));
    bar2->setMovable(false);
    auto* opdater = toolButton(QStringLiteral("Opdater"),
        QStringLiteral("Opdater strukturen til aktuelle struktur"), bar2);
    opdater->setObjectName(QStringLiteral("opdaterKnap"));
    connect(opdater, &QToolButton::clicked, this, &Topenfilform::opdater);
    auto* nyMappe = toolButton(QString(), QString(), bar2);
    nyMappe->setDefaultAction(action(QStringLiteral("aNyMappe")));
    auto* funktioner = toolButton(
        QStringLiteral("Funktioner"), QStringLiteral("Alle funktioner for valgte elementer"), bar2);
    funktioner->setObjectName(QStringLiteral("funktionKnap"));
    auto* menu = new QMenu(funktioner);
    menu->setToolTipsVisible(true);
    for (const char* name : { "aRedigerDokument", "Agofile", "aVisBillede", "-", "aCopy", "aKlip",
             "aPaste", "-", "aDelete", "aDeletePermanent", "aRename", "-", "aMarkerAlt",
             "aMarkerIngen", "aMarkerInvers", "-", "aEleEgenskaber", "aDrevinfo",
             "aOpenAktuelleMappe", "-", "aEmptyRB" })
        name[0] == '-' ? (void)menu->addSeparator() : menu->addAction(action(name));
    funktioner->setMenu(menu);
    funktioner->setPopupMode(QToolButton::InstantPopup);
    for (QToolButton* b : { opdater, nyMappe, funktioner })
        bar2->addWidget(b);
    addSpacer(bar2);
    for (const char* name : { "aOpenFunk", "aGemFunk" }) {
        auto* b = toolButton(QString(), QString(), bar2);
        b->setDefaultAction(action(QString::fromLatin1(name)));
        // The second letter tells the two apart: "aGemFunk" gets KnapGem, "aOpenFunk" KnapAaben.
        b->setObjectName(name[1] == 'G' ? QStringLiteral("KnapGem") : QStringLiteral("KnapAaben"));
        bar2->addWidget(b);
    }

    auto* rows = new QWidget(this);
    auto* layout = new QVBoxLayout(rows);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(bar);
    layout->addWidget(bar2);
    return rows;
}

QWidget* Topenfilform::buildBottom()
{
    m_bottom = new QStackedWidget(this);
    // Each page holds a label, a name field, the mode's main button and a Luk button. The open
    // page is added first, at index 0, and the save page second.
    auto page = [this](QLineEdit*& edit, QPushButton* main) {
        auto* w = new QWidget(m_bottom);
        auto* row = new QHBoxLayout(w);
        row->setContentsMargins(6, 4, 6, 4);
        row->addWidget(new QLabel(QStringLiteral("Filnavn"), w));
        edit = new QLineEdit(w);
        row->addWidget(edit, 1);
        // The main button is created without a parent and reparented into its page here.
        main->setParent(w);
        row->addWidget(main);
        auto* luk = new QPushButton(QStringLiteral("Luk"), w);
        luk->setToolTip(QStringLiteral("Luk boksen"));
        connect(luk, &QPushButton::clicked, this, &QWidget::close);
        row->addWidget(luk);
        m_bottom->addWidget(w);
    };
    auto* rediger = new QPushButton(QStringLiteral("Rediger"));
    rediger->setToolTip(QStringLiteral("Åben valgte dokument"));
    connect(rediger, &QPushButton::clicked, action(QStringLiteral("aRedigerDokument")),
        &QAction::trigger);
    page(m_editSti, rediger);
    m_editSti->setReadOnly(true);
    m_editSti->setObjectName(QStringLiteral("EditSti"));
    auto* gem = new QPushButton(QStringLiteral("Gem"));
    QAction* gemAktiv = action(QStringLiteral("aGemAktiv"));
    gem->setToolTip(gemAktiv->toolTip());
    gem->setObjectName(QStringLiteral("gemKnap"));
    connect(gem, &QPushButton::clicked, gemAktiv, &QAction::trigger);
    // The Gem button follows aGemAktiv's enabled state whenever the action changes.
    connect(gemAktiv, &QAction::changed, gem,
        [gem, gemAktiv] { gem->setEnabled(gemAktiv->isEnabled()); });
    page(m_editFilnavn, gem);
    m_editFilnavn->setObjectName(QStringLiteral("EditFilnavn"));
    // Enter in the save page's name field saves through gemKnapClick, as the button does.
    connect(m_editFilnavn, &QLineEdit::returnPressed, this, &Topenfilform::gemKnapClick);
    return m_bottom;
}

void Topenfilform::HentOpt()
{
    // The settings file is positional: 1 width, 2 height, 3 x, 4 y, 5 start folder, the order
    // GemOpt writes.
    const SettingsFile f = SettingsFile::load(m_optFilnavn);
    m_startMappe = f.text(5, QString());
    // 400 x 508 when the file gives no size.
    const QSize size(f.integer(1, 400), f.integer(2, 508));
    // A missing file or fewer than four entries counts as no kept place, and only the size is
    // applied.
    if (!f.exists() || f.count() < 4) {
        // Centred on the main window when nothing was kept.
        resize(size);
        m_centreOnMain = true;
        return;
    }
    // x and y default to 20 and are passed through Vinduesplads::fitOntoScreen before the window
    // is placed.
    Vinduessted::saet(*this,
        Vinduesplads::fitOntoScreen(
            f.integer(3, 20), f.integer(4, 20), size.width(), size.height()));
}

Status Topenfilform::GemOpt() const
{
    // Saves the listed base folder, or the folder read at start when none is listed yet, so a
    // window that was never shown keeps it.
    const QString folder = m_funk->Grundmappe().isEmpty() ? m_startMappe : m_funk->Grundmappe();
    return SettingsFile().add(width()).add(height()).add(x()).add(y()).add(folder).save(
        m_optFilnavn);
}

void Topenfilform::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Runs once, on the first show with a parent after HentOpt found no kept place.
    if (m_centreOnMain && parentWidget()) {
        // Nothing was kept: centred on the main window, placed once it has its own place.
        m_centreOnMain = false;
        // Example: a 400 x 508 window, whose rect centre is (199, 253), over a parent centred at
        // (960, 540) moves to (761, 287).
        move(parentWidget()->geometry().center() - rect().center());
    }
    // The start folder is listed only on the first show; later shows keep the folder that was
    // shown.
    if (m_opstart) {
        m_opstart = false;
        // Nothing kept yet: the personal Scripts folder rather than the root.
        const QString scripts = m_host.scriptFolder();
        // The Scripts folder is used only when no folder was kept and it exists as a folder;
        // otherwise m_startMappe is listed, even when it is empty.
        if (m_startMappe.isEmpty() && !scripts.isEmpty() && QFileInfo(scripts).isDir())
            listFolder(scripts);
        else
            listFolder(m_startMappe);
    }
    // Called on show and again on hide, so the watch follows each change of visibility.
    watchFolder();
    updateActions();
}

void Topenfilform::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    watchFolder();
    // Hiding ends the loop that gemOgVent waits in, so closing the window ends that wait.
    if (m_venter)
        m_venter->quit();
}
