#include "tmainform.h"
#include "browserpart.h"
#include "buttonbar.h"
#include "documentarea.h"
#include "documents.h"
#include "documenttypes.h"
#include "editactions.h"
#include "filepanel.h"
#include "filepanelpart.h"
#include "filetypes.h"
#include "fonttools.h"
#include "mainactions.h"
#include "mainframe.h"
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
#include "workbench.h"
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
    , m_actions(std::make_unique<MainActions>(this))
    , m_idleTimer(new QTimer(this))
{
    setObjectName(QStringLiteral("MainForm"));
    setWindowTitle(QStringLiteral("Ravnpen"));
    FormCreate();
}

TMainForm::~TMainForm()
{
    // The document windows go with the frame, after the parts and the context.
    disconnect(m_documents, nullptr, this, nullptr);
    m_parts.clear();
}

void TMainForm::FormCreate()
{
    setAcceptDrops(true);
    opstart = true;
    stier = SetStier(m_platform.workFolder(), m_platform.programDir());
    m_opt = HentOpt(stier.optfil);
    brugernavn = m_opt.brugernavn;
    // The system's name wins; the stored one serves only when the system gives none.
    if (const QString user = m_platform.userName(); !user.isEmpty())
        brugernavn = user;
    folders = PersonalFolders::forUser(stier.programdir, brugernavn);

    m_frame = new MainFrame(*this, *m_actions);
    m_workbench = std::make_unique<Workbench>(
        m_platform, stier, folders, m_opt, m_prompter, *m_actions, *m_frame);
    m_documents = new Documents(*m_workbench, *this, *m_frame->documentArea(), this);
    m_workbench->setDocuments(*m_documents);
    createParts();
    m_fileTypes
        = new FileTypes(stier.optdir, prompter(), filtypeBox(), &m_workbench->folderView(), this);
    m_documents->setNewDocumentType([this] { return filtypeBox()->currentText(); });
    m_documents->setRouteHandler(
        Documents::Route::Picture, [this](const QString& path) { openPicture(path); });
    m_fontTools = new FontTools(
        fontBox(), sizeBox(), m_opt, prompter(), [this] { return activeDocument(); }, this);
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

    qApp->installEventFilter(this);
    m_idleTimer->setInterval(250);
    connect(m_idleTimer, &QTimer::timeout, this, &TMainForm::updateActions);
    m_idleTimer->start();
    m_printform = new Tprintform(Tprintform::Program::Ravnpen, prompter(),
        stier.optdir + QStringLiteral("/printoptions.txt"), this);
    m_mappeform = new Tmappeform(*this);
    registerSettingsWindows();
    updateActions();
}

void TMainForm::createParts()
{
    // The file panel first: it is the folder view the others use.
    auto filePanel = std::make_unique<FilePanelPart>(*m_workbench);
    m_filePart = filePanel.get();
    m_parts.push_back(std::move(filePanel));
    auto scriptHelp = std::make_unique<MainScriptHelp>(*m_workbench);
    m_scriptHelp = scriptHelp.get();
    m_parts.push_back(std::move(scriptHelp));
    auto run = std::make_unique<RunActions>(*m_workbench);
    m_runActions = run.get();
    m_parts.push_back(std::move(run));
    m_parts.push_back(std::make_unique<BrowserPart>(*m_workbench));
}

void TMainForm::setShellOpener(std::function<void(const QString& path)> opener)
{
    m_documents->setRouteHandler(Documents::Route::Shell, std::move(opener));
}

void TMainForm::connectActions()
{
    auto on = [this](const char* name, auto slot) {
        connect(m_actions->get(QString::fromLatin1(name)), &QAction::triggered, this, slot);
    };
    on("FileNew1", [this] { openWin(QString()); });
    on("FileOpen1", [this] { m_documents->Hent(); });
    on("AGem", [this] { m_documents->Gem(activeDocument(), false); });
    on("FileSaveAs1", [this] { m_documents->GemSomDokument(activeDocument(), false); });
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
    connect(filtypeBox(), &QComboBox::activated, this,
        [this](int i) { m_fileTypes->filtypeBoxItemIndex = i; });
    on("AdokuInfo", [this] { showDocumentInformation(); });
    on("AIndforAuto", [this](bool checked) { m_opt.autoSeneste = checked; });
    connect(m_documents, &Documents::captionChanged, this, &TMainForm::updateCaption);
    connect(m_documents, &Documents::documentClosed, this, &TMainForm::updateCaption);
    connect(m_documents, &Documents::documentOpened, this, [this](int id) {
        if (const QString name = m_documents->info(id).filnavn; !name.isEmpty())
            RItem.insert(name);
    });
    connect(m_documents, &Documents::documentClosing, this, [this](int id) {
        if (TMDIChild* c = m_documents->window(id); c && !c->Filnavn.isEmpty() && m_opt.autoSeneste)
            insertInRecentLists(c);
    });
    m_editActions = new EditActions(
        *m_actions, [this] { return activeDocument(); }, [this] { return m_documents->count(); },
        this);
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
    m_fileTypes->filtypeBoxItemIndex = m_opt.filtypeBoxItemIndex;
    m_actions->get(QStringLiteral("AIndforAuto"))->setChecked(m_opt.autoSeneste);
    for (const auto& part : m_parts)
        part->applyOptions(m_opt);
}

void TMainForm::collectOptions()
{
    const QRect g = isMaximized() || isMinimized() ? normalGeometry() : geometry();
    m_opt.width = g.width();
    m_opt.height = g.height();
    m_opt.top = g.top();
    m_opt.left = g.left();
    m_opt.filtypeBoxItemIndex = std::max(0, filtypeBox()->currentIndex());
    m_opt.autoSeneste = m_actions->get(QStringLiteral("AIndforAuto"))->isChecked();
    m_opt.brugernavn = brugernavn;
    for (const auto& part : m_parts)
        part->collectOptions(m_opt);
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
    for (const auto& part : m_parts)
        part->firstShow();
    if (m_arguments.isEmpty())
        return;
    filePanel()->setFilterIndex(0);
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
    if (!m_documents->programLukkes()) {
        event->ignore();
        return;
    }
    m_frame->stopTimers();
    m_idleTimer->stop();
    for (const auto& part : m_parts)
        part->closing();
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

void TMainForm::openWin(const QString& name)
{
    m_documents->openWin(name);
}

bool TMainForm::Gem(TMDIChild* child)
{
    return m_documents->Gem(child);
}

bool TMainForm::GemSomDokument(TMDIChild* child)
{
    return m_documents->GemSomDokument(child);
}

bool TMainForm::GemSom(TMDIChild* child, const QString& filnavnet)
{
    return m_documents->GemSom(child, filnavnet);
}

void TMainForm::gemAlle()
{
    m_documents->gemAlle();
}

bool TMainForm::closeDocument(TMDIChild* child)
{
    return m_documents->closeDocument(child);
}

void TMainForm::lukDokument(const QString& filnavn, TMDIChild* except)
{
    m_documents->lukDokument(filnavn, except);
}

void TMainForm::LukAlle()
{
    m_documents->LukAlle();
}

void TMainForm::newFromTemplate(const std::optional<TemplateRow>& row)
{
    m_documents->newFromTemplate(row);
}

void TMainForm::cancelClosing()
{
    m_documents->cancelClosing();
}

int TMainForm::newCount() const
{
    return m_documents->newCount();
}

TMDIChild* TMainForm::activeDocument() const
{
    return m_documents->active();
}

DocumentArea* TMainForm::documentArea() const
{
    return m_frame->documentArea();
}

FilePanel* TMainForm::filePanel() const
{
    return m_filePart->panel();
}

QComboBox* TMainForm::filtypeBox() const
{
    return m_frame->buttonBar()->filtypeBox();
}

QFontComboBox* TMainForm::fontBox() const
{
    return m_frame->buttonBar()->fontBox();
}

TFontSizeComboBox* TMainForm::sizeBox() const
{
    return m_frame->sizeBox();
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
    documentArea()->MakePU(notNum);
}

void TMainForm::SetTCindex()
{
    documentArea()->SetTCindex();
}

void TMainForm::RenameTab(const QString& oldCapNavn, const QString& newCapNavn)
{
    documentArea()->RenameTab(oldCapNavn, newCapNavn);
}

void TMainForm::setStatusPanel(int panel, const QString& text)
{
    m_frame->setStatusPanel(panel, text);
}

QString TMainForm::statusPanel(int panel) const
{
    return m_frame->statusPanel(panel);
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
    m_documents->windowActivated(child);
}

void TMainForm::documentClosing(TMDIChild* child)
{
    m_documents->windowClosing(child);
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
    for (TMDIChild* d : m_documents->windows())
        modified += d->Edit()->isModified() ? 1 : 0;
    auto set = [this](const char* name, bool enabled) {
        m_actions->get(QString::fromLatin1(name))->setEnabled(enabled);
    };
    set("AGem", doc && c->Edit()->isModified());
    set("FileSaveAs1", doc);
    set("AgemAlle", m_documents->count() > 1 && modified > 0);
    set("FileClose1", doc);
    set("AlukAlle", doc);
    set("AdokuInfo", doc);
    set("AIndsaetSeneste", doc && !c->Filnavn.isEmpty());
    set("AVaelgFont", doc);
    set("APrint", doc);
    set("AVaelgFarve", doc);
    m_editActions->update();
    for (const auto& part : m_parts)
        part->updateActions();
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
            m_workbench->folderView().setFolder(folder);
    });
}

void TMainForm::insertInRecentLists(TMDIChild* child)
{
    ReopenFiler.InsertItem(child->Filnavn, child->CapNavn);
    const QString folder = m_workbench->folderView().folder();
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

void TMainForm::registerSettingsWindows()
{
    // In the order the windows' settings have always been written at the end.
    Topenform* open = m_fileTypes->openform();
    Ttypeform* types = m_fileTypes->typeform();
    m_settingsWindows.add(
        QStringLiteral("filtyper"), SettingsWindows::When::IfShown,
        [open] { return !open->opstart; }, [open] { open->GemOpt(); });
    m_settingsWindows.add(
        QStringLiteral("printoptions"), SettingsWindows::When::IfShown,
        [this] { return m_printShown; }, [this] { m_printform->GemOpt(); });
    m_settingsWindows.add(
        QStringLiteral("filtyperoptions"), SettingsWindows::When::IfShown,
        [types] { return !types->opstart; }, [types] { types->GemOpt(); });
    for (const auto& part : m_parts)
        part->registerSettings(m_settingsWindows);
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
InformationsAabner* TMainForm::informationsAabner()
{
    return m_workbench->informationsAabner();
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
