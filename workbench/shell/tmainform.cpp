#include "tmainform.h"

#include "buttonbar.h"
#include "documentarea.h"
#include "documenttypes.h"
#include "editactions.h"
#include "filepanel.h"
#include "filetypes.h"
#include "fonttools.h"
#include "mainactions.h"
#include "mainscripthelp.h"
#include "platform/paths.h"
#include "platform/platform.h"
#include "reopenmenu.h"
#include "runactions.h"
#include "shared/prompter.h"
#include "shared/struktur/navneregler.h"
#include "shared/vinduesplads.h"
#include "shared/widgets/fontsizebox.h"
#include "shared/widgets/print/printrichtext.h"
#include "shared/widgets/print/tprintform.h"
#include "tbilform.h"
#include "tkommandoform.h"
#include "tmappeform.h"
#include "topenform.h"
#include "ttypeform.h"
#include "urlpanel.h"
#include "workbench/editor/documenteditor.h"
#include "workbench/editor/tmdichild.h"
#include "workbench/scripthelp/tstrukturpanel.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFontComboBox>
#include <QLabel>
#include <QMenuBar>
#include <QMimeData>
#include <QScreen>
#include <QSplitter>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QTextEdit>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

TMainForm::TMainForm(Platform& platform, QStringList arguments, QWidget* parent)
    : QMainWindow(parent)
    , m_platform(platform)
    , m_arguments(std::move(arguments))
    , m_actions(new MainActions(this))
    , m_gemTimer(new QTimer(this))
    , m_idleTimer(new QTimer(this))
{
    setObjectName(QStringLiteral("MainForm"));
    setWindowTitle(QStringLiteral("Ravnpen"));
    FormCreate();
}

TMainForm::~TMainForm() = default;

void TMainForm::FormCreate()
{
    setAcceptDrops(true);
    NewCount = 0;
    opstart = true;
    stier = SetStier(m_platform.workFolder(), m_platform.programDir());
    Dir = stier.exeDir;
    ikondir = Dir + QStringLiteral("/ikoner/");

    m_opt = HentOpt(stier.optfil);
    brugernavn = m_opt.brugernavn;
    // The system's name wins; the stored one serves only when the system gives none.
    if (const QString user = m_platform.userName(); !user.isEmpty())
        brugernavn = user;
    folders = PersonalFolders::forUser(stier.programdir, brugernavn);

    createLayout();
    m_scriptHelp->start(stier);
    createStatusBar();
    m_fileTypes = new FileTypes(stier.optdir, prompter(), m_filtypeBox, m_filePanel, this);
    m_fontTools = new FontTools(
        m_fontBox, m_sizeBox, m_opt, prompter(), [this] { return activeDocument(); }, this);
    connectActions();
    applyOptions();
    m_fileTypes->load();
    m_fileTypes->MakeTypelister(true);
    m_fontTools->OldFontname.clear();
    m_fontTools->FontFelter(m_opt.optname);
    m_fontTools->FontFelterSize(m_opt.optname, m_opt.optsize);
    createRecentMenus();
    RItem.load(stier.optdir + QStringLiteral("/fitem.txt"),
        stier.optdir + QStringLiteral("/fitemcap.txt"));

    // A folder list at the root of the system drive moves to the user's script folder.
    if (m_filePanel->folder() == QDir::rootPath() && QFileInfo(folders.scriptMappe).isDir()) {
        QDir::setCurrent(folders.scriptMappe);
        m_filePanel->setFolder(folders.scriptMappe);
    }
    qApp->installEventFilter(this);
    m_gemTimer->setInterval(8000);
    m_gemTimer->setSingleShot(true);
    connect(m_gemTimer, &QTimer::timeout, this, [this] { setStatusPanel(4, QString()); });
    m_idleTimer->setInterval(250);
    connect(m_idleTimer, &QTimer::timeout, this, &TMainForm::updateActions);
    m_idleTimer->start();
    m_printform = new Tprintform(Tprintform::Program::Ravnpen, prompter(),
        stier.optdir + QStringLiteral("/printoptions.txt"), this);
    m_mappeform = new Tmappeform(*this);
    registerSettingsWindows();
    updateActions();
}

void TMainForm::createLayout()
{
    m_actions->buildMenus(menuBar());
    addToolBar(Qt::TopToolBarArea, createButtonBar());

    auto* central = new QWidget(this);
    auto* col = new QVBoxLayout(central);
    col->setContentsMargins(0, 0, 0, 0);
    col->setSpacing(0);
    m_area = new DocumentArea(central);
    col->addWidget(m_area->tabRow());
    m_splitter = new QSplitter(Qt::Horizontal, central);
    m_splitter->setObjectName(QStringLiteral("mainSplitter"));
    m_filePanel = new FilePanel(m_splitter);
    m_splitter->addWidget(m_filePanel);
    m_splitter->addWidget(m_area);
    m_scriptHelp
        = new MainScriptHelp(this, m_splitter, prompter(), [this] { return activeDocument(); });
    m_structurePanel = m_scriptHelp->panel();
    m_splitter->addWidget(m_structurePanel);
    m_splitter->setStretchFactor(1, 1);
    m_splitter->setChildrenCollapsible(false);
    col->addWidget(m_splitter, 1);
    setCentralWidget(central);
    setMinimumSize(866, 570);
}

QToolBar* TMainForm::createButtonBar()
{
    auto* bar = new QToolBar(QStringLiteral("Knapper"), this);
    bar->setObjectName(QStringLiteral("knapper"));
    bar->setMovable(false);
    bar->setFloatable(false);
    m_buttonBar = new ButtonBar(*m_actions, bar);
    bar->addWidget(m_buttonBar);
    m_filtypeBox = m_buttonBar->filtypeBox();
    m_fontBox = m_buttonBar->fontBox();
    m_sizeBox = new TFontSizeComboBox(m_buttonBar);
    m_buttonBar->setSizeBox(m_sizeBox);
    return bar;
}

void TMainForm::createStatusBar()
{
    QStatusBar* bar = statusBar();
    bar->setObjectName(QStringLiteral("Info"));
    bar->setSizeGripEnabled(true);
    const int widths[] = { 44, 60, 32, 80, 0 };
    for (int i = 0; i < 5; ++i) {
        m_panels[i] = new QLabel(bar);
        m_panels[i]->setObjectName(QStringLiteral("panel%1").arg(i));
        if (widths[i])
            m_panels[i]->setMinimumWidth(widths[i]);
        bar->addWidget(m_panels[i], i == 4 ? 1 : 0);
    }
    m_panels[0]->setText(QStringLiteral("Linier"));
    m_panels[2]->setText(QStringLiteral("Pos"));
}

void TMainForm::connectActions()
{
    auto on = [this](const char* name, auto slot) {
        connect(m_actions->get(QString::fromLatin1(name)), &QAction::triggered, this, slot);
    };
    on("FileNew1", [this] { openWin(QString()); });
    on("FileOpen1", [this] {
        const QString folder = activeDocument() && !activeDocument()->Dirnavn.isEmpty()
            ? activeDocument()->Dirnavn
            : m_filePanel->folder();
        const QString name
            = prompter().chooseOpenFile(QStringLiteral("Åben dokument"), folder, QString());
        if (!name.isEmpty())
            openWin(name);
    });
    on("AGem", [this] { Gem(activeDocument()); });
    on("FileSaveAs1", [this] { GemSomDokument(activeDocument()); });
    on("AgemAlle", [this] { gemAlle(); });
    on("FileExit1", [this] { close(); });
    on("FileClose1", [this] { closeDocument(activeDocument()); });
    on("AlukAlle", [this] { LukAlle(); });
    on("Bestemmapper1", [this] { m_mappeform->show(); });
    on("AnewFile", [this] { AnewFileExecute(); });
    on("ASaetFont", [this] { m_fontTools->ASetFont(); });
    on("AVaelgFont", [this] { m_fontTools->FontEdit1(); });
    on("APrint", [this] { printDocument(); });
    on("AVaelgFarve", [this] { m_fontTools->ColorSelect1(); });
    on("ABestemFiltyper", [this] { m_fileTypes->typeform()->show(); });
    on("AIndsaetSeneste", [this] {
        if (TMDIChild* c = activeDocument(); c && !c->Filnavn.isEmpty())
            ReopenFiler.InsertItem(c->Filnavn, c->CapNavn);
    });
    connect(m_filtypeBox, &QComboBox::activated, this,
        [this](int i) { m_fileTypes->filtypeBoxItemIndex = i; });
    on("AdokuInfo", [this] { showDocumentInformation(); });
    on("AIndforAuto", [this](bool checked) { m_opt.autoSeneste = checked; });
    on("Afilelist", [this](bool checked) { m_filePanel->setVisible(checked); });
    on("Aprogdir", [this] { goToPersonalFolder(&PersonalFolders::scriptMappe); });
    on("Aopgavedir", [this] { goToPersonalFolder(&PersonalFolders::opgaveMappe); });
    on("Awmidir", [this] { goToPersonalFolder(&PersonalFolders::wmiMappe); });
    connect(
        m_area, &DocumentArea::closeRequested, this, [this] { closeDocument(activeDocument()); });
    connect(m_area, &DocumentArea::closeAllRequested, this, &TMainForm::LukAlle);
    connect(m_filePanel, &FilePanel::openRequested, this, &TMainForm::openWin);
    m_editActions = new EditActions(
        *m_actions, [this] { return activeDocument(); }, [this] { return m_area->count(); }, this);
    m_runActions = new RunActions(*this);
}

void TMainForm::applyOptions()
{
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    const QRect fitted = Vinduesplads::fitOntoScreen(
        m_opt.left, m_opt.top, std::max(m_opt.width, 866), std::max(m_opt.height, 570));
    resize(fitted.size());
    if (m_opt.hasGeometry)
        move(fitted.topLeft());
    else
        move(screen.center() - QPoint(width() / 2, height() / 2));

    QString folder = m_opt.folderListDir;
    if (folder.isEmpty())
        folder = QDir::currentPath();
    else if (!QFileInfo(folder).isDir())
        folder = stier.programdir;
    m_filePanel->setFilters(builtInFilters());
    m_filePanel->setFolder(folder);
    m_filePanel->setFilterIndex(m_opt.filterItemIndex);
    m_filePanel->setVisible(m_opt.filePanelVisible);
    m_filePanel->setFolderListHeight(m_opt.folderListHeight);
    m_splitter->setSizes(
        { std::max(200, m_opt.filePanelWidth), width(), m_opt.structurePanelWidth });
    m_fileTypes->filtypeBoxItemIndex = m_opt.filtypeBoxItemIndex;
    m_actions->get(QStringLiteral("AIndforAuto"))->setChecked(m_opt.autoSeneste);
    m_actions->get(QStringLiteral("Afilelist"))->setChecked(m_opt.filePanelVisible);
    m_scriptHelp->connectToggle(m_actions->get(QStringLiteral("AObjektstruktur")));
    m_scriptHelp->applyOptions(m_opt);
}

void TMainForm::collectOptions()
{
    const QRect g = isMaximized() || isMinimized() ? normalGeometry() : geometry();
    m_opt.width = g.width();
    m_opt.height = g.height();
    m_opt.top = g.top();
    m_opt.left = g.left();
    m_opt.folderListDir = m_filePanel->folder();
    m_opt.filterItemIndex = std::max(0, m_filePanel->filterIndex());
    m_opt.filePanelVisible = !m_filePanel->isHidden();
    if (m_opt.filePanelVisible)
        m_opt.filePanelWidth = m_filePanel->width();
    m_opt.filtypeBoxItemIndex = std::max(0, m_filtypeBox->currentIndex());
    m_opt.autoSeneste = m_actions->get(QStringLiteral("AIndforAuto"))->isChecked();
    if (m_opt.filePanelVisible)
        m_opt.folderListHeight = m_filePanel->folderListHeight();
    m_opt.brugernavn = brugernavn;
    m_opt.urlText = m_runActions->urlPanel()->address();
    m_opt.internBrowser = m_runActions->urlPanel()->internalBrowser();
    m_scriptHelp->collectOptions(m_opt);
}

void TMainForm::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    if (opstart)
        QTimer::singleShot(0, this, &TMainForm::FormShow);
}

void TMainForm::FormShow()
{
    if (!opstart)
        return;
    opstart = false;
    if (!folders.valid()) {
        folders.clear();
        m_mappeform->show();
    }
    if (m_arguments.isEmpty())
        return;
    m_filePanel->setFilterIndex(0);
    for (const QString& arg : std::as_const(m_arguments)) {
        const QString path = QFileInfo(arg).absoluteFilePath();
        if (isKnownDocumentExtension(path)
            || prompter().askYesNo({ QStringLiteral("Filtypen er ukendt."),
                QStringLiteral("Er det en tekstfil, der kan åbnes til redigering?") }))
            openWin(path);
    }
}

void TMainForm::closeEvent(QCloseEvent* event)
{
    LukAlle();
    if (!ProgramLukkes) {
        event->ignore();
        return;
    }
    m_gemTimer->stop();
    m_idleTimer->stop();
    GemOpt();
    event->accept();
}

void TMainForm::GemOpt()
{
    collectOptions();
    QDir().mkpath(stier.optdir);
    const Status saved = ::GemOpt(stier.optfil, m_opt);
    if (!saved)
        prompter().information(saved.error());
    m_settingsWindows.saveAll();
    ReopenFiler.GemReopenFiler();
    ReopenDir.GemReopenFiler();
    RItem.save(stier.optdir + QStringLiteral("/fitem.txt"),
        stier.optdir + QStringLiteral("/fitemcap.txt"));
}

void TMainForm::LukAlle()
{
    ProgramLukkes = true;
    while (m_area->count() > 0) {
        closeDocument(activeDocument());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (!ProgramLukkes)
            break;
    }
}

bool TMainForm::closeDocument(TMDIChild* child)
{
    if (!child || !child->FormClose())
        return false;
    m_area->remove(child);
    child->deleteLater();
    updateCaption();
    if (!m_area->active()) {
        setStatusPanel(1, QString());
        setStatusPanel(3, QString());
    }
    return true;
}

void TMainForm::lukDokument(const QString& filnavn, TMDIChild* except)
{
    for (TMDIChild* c : m_area->children()) {
        if (c != except && c->Filnavn.compare(filnavn, Qt::CaseInsensitive) == 0) {
            closeDocument(c);
            return;
        }
    }
}

TMDIChild* TMainForm::createChild()
{
    auto* child = new TMDIChild(*this, m_area);
    connect(child, &QWidget::windowTitleChanged, this, &TMainForm::updateCaption);
    m_area->add(child);
    m_area->activate(child);
    return child;
}

void TMainForm::openWin(const QString& name)
{
    ++NewCount;
    if (name.isEmpty()) {
        if (m_opt.skiftDir && QFileInfo(folders.scriptMappe).isDir()) {
            QDir::setCurrent(folders.scriptMappe);
            m_filePanel->setFolder(folders.scriptMappe);
        }
        TMDIChild* child = createChild();
        child->Filnavn.clear();
        child->DocExt = extensionFromTypeEntry(m_filtypeBox->currentText());
        child->Edit()->setModified(false);
        child->InfoCap();
        child->Edit()->widget()->setFocus();
        return;
    }
    static const QStringList shellTypes
        = { ".exe", ".mp3", ".m4v", ".avi", ".mov", ".wmv", ".mpg", ".ts", ".m4a" };
    static const QStringList pictures
        = { ".bmp", ".jpg", ".ico", ".gif", ".png", ".jpeg", ".tif", ".tiff", ".emf", ".wmf" };
    static const QStringList ignored = { ".dfs", ".opt", ".opx", ".dll", ".ocx", ".url" };
    const QString ext = Paths::extension(name).toLower();
    if (shellTypes.contains(ext)) {
        if (m_shellOpen)
            m_shellOpen(name);
        else
            m_runActions->openWithShell(name);
        return;
    }
    if (pictures.contains(ext)) {
        openPicture(name);
        return;
    }
    if (ignored.contains(ext))
        return;
    if (TMDIChild* open = m_area->findByFilnavn(name, Qt::CaseSensitive)) {
        m_area->activate(open);
        return;
    }
    TMDIChild* child = createChild();
    child->Filnavn = name;
    child->DocExt = Paths::extension(name);
    child->InfoCap();
    RItem.insert(name);
    if (m_opt.skiftDir)
        m_filePanel->setFolder(Paths::folderPart(name));
    child->readScript(false);
    child->Edit()->widget()->setFocus();
}

bool TMainForm::writeDocument(TMDIChild* child, const QString& path)
{
    const Status written = child->writeTo(path);
    if (!written) {
        prompter().information(written.error());
        return false;
    }
    child->Edit()->setModified(false);
    return true;
}

void TMainForm::showSaved(const QString& filnavn)
{
    setStatusPanel(4,
        QStringLiteral("Filen: ") + QDir::toNativeSeparators(filnavn)
            + QStringLiteral(" er gemt!"));
    m_gemTimer->start();
}

bool TMainForm::Gem(TMDIChild* child)
{
    if (!child)
        return false;
    if (child->Filnavn.isEmpty())
        return GemSomDokument(child);
    if (!writeDocument(child, child->Filnavn))
        return false;
    child->DocExt = Paths::extension(child->Filnavn);
    showSaved(child->Filnavn);
    return true;
}

bool TMainForm::GemSomDokument(TMDIChild* child)
{
    if (!child)
        return false;
    const QString name = child->Filnavn.isEmpty() ? QStringLiteral("IkkeNavngivet")
                                                  : Paths::fileName(child->Filnavn);
    const QString folder = child->Dirnavn.isEmpty() ? m_filePanel->folder() : child->Dirnavn;
    const QString chosen = prompter().chooseSaveFile(QStringLiteral("Gem dokument"),
        Paths::join(folder, name), QStringLiteral("Alle filer (*)"));
    if (chosen.isEmpty())
        return false;
    return GemSom(child, chosen);
}

bool TMainForm::GemSom(TMDIChild* child, const QString& filnavnet)
{
    if (!child)
        return false;
    QString target = filnavnet;
    if (Paths::extension(target).isEmpty())
        target += child->DocExt;
    if (target.compare(child->Filnavn, Qt::CaseInsensitive) == 0)
        return Gem(child);
    if (QFileInfo::exists(target)) {
        if (!prompter().askYesNo({ QStringLiteral("Filen ") + Paths::fileName(target)
                    + QStringLiteral(" eksisterer allerede!"),
                QStringLiteral("Skal den overskrives?") }))
            return false;
        lukDokument(target, child);
    }
    const QString before = child->Filnavn;
    child->Filnavn = target;
    if (!writeDocument(child, target)) {
        child->Filnavn = before;
        return false;
    }
    child->skiftNavn();
    child->Edit()->setModified(false);
    m_filePanel->refresh();
    showSaved(target);
    child->Edit()->widget()->setFocus();
    return true;
}

void TMainForm::gemAlle()
{
    const QList<TMDIChild*> all = m_area->children();
    for (TMDIChild* c : all) {
        if (!c->Edit()->isModified())
            continue;
        if (!c->Filnavn.isEmpty()) {
            writeDocument(c, c->Filnavn);
            continue;
        }
        const QString chosen = prompter().chooseSaveFile(QStringLiteral("Gem dokument"),
            Paths::join(c->Dirnavn, c->CapNavn), QStringLiteral("Alle filer (*)"));
        if (chosen.isEmpty())
            continue;
        c->Filnavn = chosen;
        c->DocExt = Paths::extension(chosen);
        if (writeDocument(c, chosen)) {
            c->InfoCap();
            m_filePanel->refresh();
        } else {
            c->Filnavn.clear();
        }
    }
}

TMDIChild* TMainForm::activeDocument() const
{
    return m_area->active();
}

QFont TMainForm::documentFont() const
{
    QFont f(m_opt.optname);
    f.setPointSize(m_opt.optsize > 0 ? m_opt.optsize : 10);
    f.setStyleHint(QFont::TypeWriter);
    return f;
}

ScriptSwitches TMainForm::scriptSwitches() const
{
    return { m_opt.AnvendPU, m_opt.AnvendStrukturFocus, m_opt.AnvendAutoWord };
}

void TMainForm::setScriptSwitches(const ScriptSwitches& s)
{
    m_opt.AnvendPU = s.AnvendPU;
    m_opt.AnvendStrukturFocus = s.AnvendStrukturFocus;
    m_opt.AnvendAutoWord = s.AnvendAutoWord;
}

Prompter& TMainForm::prompter()
{
    return m_prompter;
}

void TMainForm::MakePU(int notNum)
{
    m_area->MakePU(notNum);
}

void TMainForm::SetTCindex()
{
    m_area->SetTCindex();
}

void TMainForm::RenameTab(const QString& oldCapNavn, const QString& newCapNavn)
{
    m_area->RenameTab(oldCapNavn, newCapNavn);
}

void TMainForm::setStatusPanel(int panel, const QString& text)
{
    if (panel >= 0 && panel < 5)
        m_panels[panel]->setText(text);
}

QString TMainForm::statusPanel(int panel) const
{
    return panel >= 0 && panel < 5 ? m_panels[panel]->text() : QString();
}

void TMainForm::showDocumentFont(const QFont& font)
{
    m_fontTools->showFont(font);
}

void TMainForm::updateCaption()
{
    // A maximised document shows its own caption in the frame's title, as it always has.
    TMDIChild* c = activeDocument();
    setWindowTitle(
        c ? QStringLiteral("Ravnpen - [%1]").arg(c->windowTitle()) : QStringLiteral("Ravnpen"));
}

void TMainForm::documentActivated(TMDIChild* child)
{
    updateCaption();
    if (dontChDir) {
        dontChDir = false;
        return;
    }
    if (m_opt.skiftDir)
        m_filePanel->setFolder(
            child->Filnavn.isEmpty() ? child->Dirnavn : Paths::folderPart(child->Filnavn));
}

void TMainForm::documentClosing(TMDIChild* child)
{
    if (!child->Filnavn.isEmpty() && m_opt.autoSeneste)
        insertInRecentLists(child);
    m_area->MakePU(child->DocNo);
}

void TMainForm::refreshFolderList()
{
    m_filePanel->refresh();
}

void TMainForm::goToPersonalFolder(QString PersonalFolders::*field)
{
    const QString path = folders.*field;
    if (!path.isEmpty() && QFileInfo(path).isDir()) {
        m_filePanel->setFolder(path);
        return;
    }
    (folders.*field).clear();
    m_mappeform->show();
}

void TMainForm::showDocumentInformation()
{
    TMDIChild* c = activeDocument();
    if (!c)
        return;
    if (c->Filnavn.isEmpty()) {
        prompter().information(QStringLiteral("Ingen information.\nMulig type: ") + c->DocExt);
        return;
    }
    const QFileInfo info(c->Filnavn);
    QString text;
    if (info.isFile()) {
        text = QStringLiteral("Filnavn: %1\nMappe: %2\nSidst modificeret: %3\nDokumenttype: "
                              "%4\nFilstørelse: %5 bytes\n")
                   .arg(info.fileName(), QDir::toNativeSeparators(Paths::folderPart(c->Filnavn)),
                       QLocale().toString(info.lastModified().date(), QLocale::ShortFormat),
                       Typeliste::DokumentType(c->DocExt), QString::number(info.size()));
    }
    prompter().information(text);
}

void TMainForm::dragEnterEvent(QDragEnterEvent* event)
{
    if (event->mimeData()->hasUrls())
        event->acceptProposedAction();
}

void TMainForm::dropEvent(QDropEvent* event)
{
    for (const QUrl& url : event->mimeData()->urls()) {
        if (url.isLocalFile())
            openWin(url.toLocalFile());
    }
    event->acceptProposedAction();
}

bool TMainForm::event(QEvent* event)
{
    // Hints go to the message panel of the status bar.
    if (event->type() == QEvent::StatusTip) {
        const QString tip = static_cast<QStatusTipEvent*>(event)->tip();
        const qsizetype bar = tip.indexOf(u'|');
        setStatusPanel(4, bar < 0 ? tip : tip.mid(bar + 1));
        return true;
    }
    return QMainWindow::event(event);
}

bool TMainForm::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::ToolTip && !m_opt.showHints)
        return true;
    return QMainWindow::eventFilter(watched, event);
}

QAction* TMainForm::hostAction(HostAction which)
{
    static const char* const names[] = { "AVaelgFont", "AVaelgFarve", "RichEditBold1",
        "RichEditItalic1", "RichEditUnderline1", "RichEditAlignLeft1", "RichEditAlignCenter1",
        "RichEditAlignRight1", "RichEditBullets1", "Ago", "AgoEdit", "AIndsaetBM", "APrint",
        "FileClose1", "EditUndo1", "EditCut1", "EditCopy1", "EditPaste1", "pasteFromInfo",
        "EditSelectAll1", "EditDelete1", "AIndsaetSeneste" };
    return m_actions->get(QString::fromLatin1(names[int(which)]));
}

void TMainForm::updateActions()
{
    TMDIChild* c = activeDocument();
    const bool doc = c != nullptr;
    int modified = 0;
    for (TMDIChild* d : m_area->children())
        modified += d->Edit()->isModified() ? 1 : 0;
    auto set = [this](const char* name, bool enabled) {
        m_actions->get(QString::fromLatin1(name))->setEnabled(enabled);
    };
    set("AGem", doc && c->Edit()->isModified());
    set("FileSaveAs1", doc);
    set("AgemAlle", m_area->count() > 1 && modified > 0);
    set("FileClose1", doc);
    set("AlukAlle", doc);
    set("AdokuInfo", doc);
    set("AIndsaetSeneste", doc && !c->Filnavn.isEmpty());
    set("AVaelgFont", doc);
    set("APrint", doc);
    set("AVaelgFarve", doc);
    m_editActions->update();
    m_runActions->update();
}

void TMainForm::openPicture(const QString& path)
{
    auto* window = new Tbilform(this);
    const Status loaded = window->load(path);
    if (!loaded) {
        delete window;
        prompter().information(loaded.error());
        return;
    }
    window->show();
}

void TMainForm::createRecentMenus()
{
    ReopenFiler.Itemfile = stier.optdir + QStringLiteral("/reopen.txt");
    ReopenFiler.Itemtype = TItemtype::itFil;
    ReopenDir.Itemfile = stier.optdir + QStringLiteral("/reopendir.txt");
    ReopenDir.Itemtype = TItemtype::itBibliotek;
    ReopenFiler.HentReopenFiler();
    ReopenDir.HentReopenFiler();
    m_reopenFiles
        = new ReopenMenu(ReopenFiler, m_actions->recentFilesMenu(), m_actions->recentFilesHeader(),
            { QStringLiteral("Ingen dokumenter"), QStringLiteral("Filliste"),
                QStringLiteral("Slet listen"), QStringLiteral("Begynd ny liste") },
            this);
    m_reopenDirs = new ReopenMenu(ReopenDir, m_actions->recentFoldersMenu(),
        m_actions->recentFoldersHeader(),
        { QStringLiteral("Ingen Biblioteker"), QStringLiteral("Biblioteksliste"),
            QStringLiteral("Slet listen"), QStringLiteral("Begynd en ny liste") },
        this);
    connect(m_reopenFiles, &ReopenMenu::OnKlik, this, &TMainForm::openWin);
    connect(m_reopenDirs, &ReopenMenu::OnKlik, this, [this](const QString& folder) {
        if (!folder.isEmpty())
            m_filePanel->setFolder(folder);
    });
}

void TMainForm::insertInRecentLists(TMDIChild* child)
{
    ReopenFiler.InsertItem(child->Filnavn, child->CapNavn);
    const QString folder = m_filePanel->folder();
    if (const QString caption = GetBibliotek(folder); !caption.isEmpty())
        ReopenDir.InsertItem(folder, caption);
}

void TMainForm::AnewFileExecute()
{
    Topenform* form = m_fileTypes->openform();
    if (form->exec() != QDialog::Accepted)
        return;
    newFromTemplate(form->selectedRow());
}

void TMainForm::newFromTemplate(const std::optional<TemplateRow>& row)
{
    if (m_opt.skiftDir && QFileInfo(folders.scriptMappe).isDir()) {
        QDir::setCurrent(folders.scriptMappe);
        m_filePanel->setFolder(folders.scriptMappe);
    }
    if (!row) {
        openWin(QString());
        return;
    }
    const QString ext = Typeliste::extensionOfMask(row->mask);
    const QString kliche = stier.klichedir + QStringLiteral("/kliche") + ext;
    ++NewCount;
    TMDIChild* child = createChild();
    child->DocExt = ext;
    child->InfoCap();
    if (QFileInfo(kliche).isFile()) {
        if (row->useTemplate) {
            auto text = readPlainDocument(kliche);
            if (text)
                child->Edit()->loadText(text->text);
            else
                prompter().information(text.error());
        }
        return;
    }
    // A mask from the type list names the template; it must not lead out of its folder.
    Status made = Navneregler::checkFileName(
        QStringLiteral("kliche") + ext, QStringLiteral("Klichenavnet"));
    if (made) {
        QDir().mkpath(stier.klichedir);
        made = TextFile::writeBytes(kliche, QByteArray());
    }
    if (!made) {
        prompter().information(made.error());
        return;
    }
    openWin(kliche);
    prompter().information(QStringLiteral("Der fandtes ikke nogen kliche til filtypen.\nDen er nu "
                                          "oprettet.\nSkriv klicheen og gem filen."));
}

void TMainForm::registerSettingsWindows()
{
    // In the order the windows' settings have always been written at the end.
    Topenform* open = m_fileTypes->openform();
    Ttypeform* types = m_fileTypes->typeform();
    m_settingsWindows.add(
        QStringLiteral("filtyper"), SettingsWindows::When::IfShown,
        [open] { return !open->opstart; }, [open] { open->GemOpt(); });
    Tkommandoform* kommando = m_runActions->kommandoform();
    m_settingsWindows.add(
        QStringLiteral("kommandoptions"), SettingsWindows::When::IfShown,
        [kommando] { return !kommando->opstart; }, [kommando] { kommando->GemOpt(); });
    m_settingsWindows.add(
        QStringLiteral("printoptions"), SettingsWindows::When::IfShown,
        [this] { return m_printShown; }, [this] { m_printform->GemOpt(); });
    m_settingsWindows.add(
        QStringLiteral("filtyperoptions"), SettingsWindows::When::IfShown,
        [types] { return !types->opstart; }, [types] { types->GemOpt(); });
    m_scriptHelp->registerSettings(m_settingsWindows);
}

const StrukturOpslag* TMainForm::strukturOpslag() const
{
    return m_scriptHelp->strukturOpslag();
}
void TMainForm::strukturFokus(int node)
{
    m_scriptHelp->strukturFokus(node);
}
void TMainForm::strukturMedlemValgt(int node)
{
    m_scriptHelp->strukturMedlemValgt(node);
}
void TMainForm::FindBeskrivelse(const QString& ord)
{
    m_scriptHelp->FindBeskrivelse(ord);
}
bool TMainForm::visMedlemmer(TMDIChild* child, const Medlemsliste& liste, QPoint ved)
{
    return m_scriptHelp->visMedlemmer(child, liste, ved);
}
void TMainForm::skjulPopup()
{
    m_scriptHelp->skjulPopup();
}

bool TMainForm::printDocument()
{
    TMDIChild* c = activeDocument();
    if (!c)
        return false;
    if (!m_printShown) {
        m_printform->HentOpt();
        m_printShown = true;
    }
    // Without a printer the pages go to a PDF file beside the document.
    const QString base = c->Filnavn.isEmpty()
        ? Paths::join(
            c->Dirnavn.isEmpty() ? QDir::homePath() : c->Dirnavn, QStringLiteral("udskrift"))
        : c->Filnavn.left(c->Filnavn.size() - Paths::extension(c->Filnavn).size());
    m_printform->setPdfPath(base + QStringLiteral(".pdf"));
    if (m_printform->exec() != QDialog::Accepted)
        return false;
    return printActive(*m_printform);
}

bool TMainForm::printActive(Tprintform& form)
{
    TMDIChild* c = activeDocument();
    if (!c)
        return false;
    if (c->Edit()->isRich())
        return form.udskriv(*static_cast<QTextEdit*>(c->Edit()->widget())->document());
    const std::unique_ptr<QTextDocument> doc
        = plainTextDocument(c->Edit()->text(), c->Edit()->currentFont());
    return form.udskriv(*doc);
}
