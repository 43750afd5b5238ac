// SPDX-License-Identifier: GPL-3.0-or-later
#include "tmainform.h"

#include "appearancepart.h"
#include "browserpart.h"
#include "buttonbar.h"
#include "documentarea.h"
#include "documents.h"
#include "documenttypes.h"
#include "editactions.h"
#include "filepanel.h"
#include "filepanelpart.h"
#include "filetypes.h"
#include "findpart.h"
#include "fonttools.h"
#include "infopart.h"
#include "mainactions.h"
#include "outputpart.h"
#include "platform/paths.h"
#include "platform/platform.h"
#include "problemspart.h"
#include "recentlistspart.h"
#include "recoverypart.h"
#include "runactions.h"
#include "shared/prompter.h"
#include "shared/struktur/navneregler.h"
#include "shared/vinduesplads.h"
#include "shared/widgets/fontsizebox.h"
#include "shared/widgets/print/printrichtext.h"
#include "shared/widgets/print/tprintform.h"
#include "shared/widgets/vinduessted.h"
#include "tmappeform.h"
#include "topenform.h"
#include "ttypeform.h"
#include "wmipart.h"
#include "workbench.h"
#include "workbench/editor/documenteditor.h"
#include "workbench/editor/tmdichild.h"
#include "workbench/find/findvaerktoej.h"
#include "workbench/find/teksform.h"
#include "workbench/scripthelp/tinfotag.h"
#include "workbench/scripthelp/tstrukturpanel.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFontComboBox>
#include <QMimeData>
#include <QScreen>
#include <QStatusTipEvent>
#include <QTimer>

// MainActions and the idle timer exist before FormCreate(), which connects both.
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
    // Lets FormShow() do its one-time work on the first showing only.
    opstart = true;
    stier = SetStier(m_platform.workFolder(), m_platform.programDir());
    m_opt = HentOpt(stier.optfil);
    // The stored name is the fallback; a non-empty system user name replaces it before the
    // personal folders are chosen.
    brugernavn = m_opt.brugernavn;
    // The system's name wins; the stored one serves only when the system gives none.
    if (const QString user = m_platform.userName(); !user.isEmpty())
        brugernavn = user;
    folders = PersonalFolders::forUser(stier.programdir, brugernavn);

    m_frame = new MainFrame(*this, *m_actions);
    m_workbench = std::make_unique<Workbench>(
        m_platform, stier, folders, m_opt, m_prompter, *m_actions, *m_frame);
    // Documents needs the workbench, and the workbench is only complete once it is given the
    // documents.
    m_documents = new Documents(*m_workbench, *this, *m_frame->documentArea(), this);
    m_workbench->setDocuments(*m_documents);
    // When the last document closes, status panels 1 and 3 are cleared.
    connect(documentArea(), &DocumentArea::emptied, this, [this] {
        m_frame->setStatusPanel(1, QString());
        m_frame->setStatusPanel(3, QString());
    });
    // The parts come before FileTypes, which takes the folder view the file panel part provides.
    createParts();
    m_fileTypes
        = new FileTypes(stier.optdir, prompter(), filtypeBox(), &m_workbench->folderView(), this);
    // A new document gets the type shown in the file-type box at that moment.
    m_documents->setNewDocumentType([this] { return filtypeBox()->currentText(); });
    m_fontTools = new FontTools(
        fontBox(), sizeBox(), m_opt, prompter(), [this] { return activeDocument(); }, this);
    connectActions();
    // Sets m_fileTypes->filtypeBoxItemIndex and the parts' options before the type lists are
    // loaded and built.
    applyOptions();
    m_fileTypes->load();
    m_fileTypes->MakeTypelister(true);
    m_fontTools->OldFontname.clear();
    m_fontTools->FontFelter(m_opt.optname);
    m_fontTools->FontFelterSize(m_opt.optname, m_opt.optsize);
    // The type list has refilled the file panel's filter box by now; its stored choice is
    // applied last, or it would be lost to the refill.
    filePanel()->setFilterIndex(m_opt.filterItemIndex);

    // An application-wide filter, so eventFilter() sees the tool tips of every widget.
    qApp->installEventFilter(this);
    // Every 250 ms updateActions() refreshes the enabled and checked states of the actions.
    m_idleTimer->setInterval(250);
    connect(m_idleTimer, &QTimer::timeout, this, &TMainForm::updateActions);
    m_idleTimer->start();
    // Created after the parts; FormShow() shows it when the personal folders are not valid.
    m_mappeform = new Tmappeform(*this);
    InfoPart* info = part<InfoPart>();
    info->answerHelpRequests(m_fileTypes->openform());
    info->answerHelpRequests(m_fileTypes->typeform());
    info->answerHelpRequests(m_mappeform.data());
    // Needs both the file-type forms and every part, so it comes last.
    registerSettingsWindows();
    updateActions();
}

// The order of m_parts is the order in which each part gets applyOptions, collectOptions,
// firstShow, closing, sessionEnding, updateActions and registerSettings. Several lambdas below use
// m_runActions, which is set further down. They are only called later, once it is set.
void TMainForm::createParts()
{
    // The file panel first: it is the folder view the others use.
    auto filePanel = std::make_unique<FilePanelPart>(*m_workbench);
    m_filePart = filePanel.get();
    m_parts.push_back(std::move(filePanel));
    // The help before the parts whose windows ask for it; web links from its pages go
    // through the run actions' browser start.
    m_parts.push_back(std::make_unique<InfoPart>(*m_workbench, [this](const QUrl& adresse) {
        // Links from help pages open in the external browser (false).
        m_runActions->runner().openAddress(adresse.toString(), false);
    }));
    // The object-structure program may not be installed; a missing one is not reported.
    auto scriptHelp = std::make_unique<MainScriptHelp>(*m_workbench,
        [this] { m_runActions->runner().openProgramQuietly(QStringLiteral("Emnekort.exe")); });
    m_scriptHelp = scriptHelp.get();
    m_parts.push_back(std::move(scriptHelp));
    auto documentActions = std::make_unique<DocumentActions>(*m_workbench);
    m_documentActions = documentActions.get();
    m_parts.push_back(std::move(documentActions));
    auto run = std::make_unique<RunActions>(*m_workbench);
    m_runActions = run.get();
    m_parts.push_back(std::move(run));
    m_parts.push_back(std::make_unique<OutputPart>(
        *m_workbench, [this]() -> ScriptRunner& { return m_runActions->runner(); }));
    m_parts.push_back(std::make_unique<RecoveryPart>(*m_workbench));
    m_parts.push_back(std::make_unique<ProblemsPart>(*m_workbench));
    m_parts.push_back(std::make_unique<AppearancePart>(*m_workbench));
    auto find = std::make_unique<FindPart>(*m_workbench);
    // The object-structure panel hands the selected element to the descriptions panel, whose
    // tool bar carries the panel's "Udskriv".
    TeksForm* teks = find->vaerktoej().teksForm();
    // FindPart's description panel is wired to the structure panel before FindPart is moved into
    // m_parts.
    m_scriptHelp->panel()->setBeskrivelser(teks);
    teks->setUdskrivHandling(m_scriptHelp->panel()->action(QStringLiteral("Audskriv")));
    m_parts.push_back(std::move(find));
    // Activating a file in the file panel goes to the script runner.
    m_filePart->setAktiverFil(
        [this](const QString& path) { m_runActions->runner().AktiverFil(path); });
    m_parts.push_back(std::make_unique<WmiPart>(
        *m_workbench, [this]() -> ScriptRunner& { return m_runActions->runner(); }));
    m_parts.push_back(std::make_unique<BrowserPart>(*m_workbench));
    m_parts.push_back(std::make_unique<RecentListsPart>(*m_workbench));
}

void TMainForm::setShellOpener(std::function<void(const QString& path)> opener)
{
    // Replaces the handler RunActions set for the shell route in its constructor.
    m_documents->setRouteHandler(Documents::Route::Shell, std::move(opener));
}

void TMainForm::connectActions()
{
    auto on = [this](const char* name, auto slot) {
        connect(m_actions->get(QString::fromLatin1(name)), &QAction::triggered, this, slot);
    };
    on("FileExit1", [this] { close(); });
    on("Bestemmapper1", [this] { m_mappeform->show(); });
    on("AnewFile", [this] { AnewFileExecute(); });
    on("ASaetFont", [this] { m_fontTools->ASetFont(); });
    on("AVaelgFont", [this] { m_fontTools->FontEdit1(); });
    on("AVaelgFarve", [this] { m_fontTools->ColorSelect1(); });
    on("ABestemFiltyper", [this] { m_fileTypes->typeform()->show(); });
    // Only a user choice stores the index; programmatic refills do not change it.
    connect(filtypeBox(), &QComboBox::activated, this,
        [this](int i) { m_fileTypes->filtypeBoxItemIndex = i; });
    // RunActions reads this option when "AOpgaver" builds the task script path.
    on("AskiftDir", [this](bool checked) { m_opt.skiftDir = checked; });
    connect(m_documents, &Documents::captionChanged, this, &TMainForm::updateCaption);
    // Opening, activating or saving a document makes the file-type lists follow its extension.
    for (auto signal :
        { &Documents::documentOpened, &Documents::documentActivated, &Documents::documentSaved })
        connect(m_documents, signal, this,
            [this](int id) { m_fileTypes->followDocument(m_documents->info(id).docExt); });
    connect(m_documents, &Documents::documentClosed, this, &TMainForm::updateCaption);
    connect(m_documents, &Documents::documentActivated, this, &TMainForm::updateCaption);
    // Must exist before the first updateActions() call in FormCreate(); the idle timer only fires
    // once the event loop runs.
    m_editActions = new EditActions(
        *m_actions, [this] { return activeDocument(); }, [this] { return m_documents->count(); },
        this);
}

void TMainForm::applyOptions()
{
    // The window is at least 866x570. Without stored geometry it is centred on the primary
    // screen's free area. For example, at 1920x1080 a 866x570 window goes to (527, 255).
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    const QRect fitted = Vinduesplads::fitOntoScreen(
        m_opt.left, m_opt.top, std::max(m_opt.width, 866), std::max(m_opt.height, 570));
    if (m_opt.hasGeometry)
        Vinduessted::saet(*this, fitted);
    else
        Vinduessted::saet(*this,
            QRect(
                screen.center() - QPoint(fitted.width() / 2, fitted.height() / 2), fitted.size()));
    m_fileTypes->filtypeBoxItemIndex = m_opt.filtypeBoxItemIndex;
    m_actions->get(QStringLiteral("AskiftDir"))->setChecked(m_opt.skiftDir);
    for (const auto& part : m_parts)
        part->applyOptions(m_opt);
}

void TMainForm::collectOptions()
{
    const QRect place = Vinduessted::hent(*this);
    m_opt.width = place.width();
    m_opt.height = place.height();
    m_opt.top = place.top();
    m_opt.left = place.left();
    // An empty box has index -1, which is stored as 0.
    m_opt.filtypeBoxItemIndex = std::max(0, filtypeBox()->currentIndex());
    m_opt.brugernavn = brugernavn;
    for (const auto& part : m_parts)
        part->collectOptions(m_opt);
}

void TMainForm::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    // Queued, so FormShow() runs after the window is on screen; opstart keeps later showings from
    // repeating it.
    if (opstart)
        QTimer::singleShot(0, this, &TMainForm::FormShow);
}

void TMainForm::FormShow()
{
    if (!opstart)
        return;
    opstart = false;
    // Invalid personal folders are cleared and the folder window is opened for the user to choose.
    if (!folders.valid()) {
        folders.clear();
        m_mappeform->show();
    }
    for (const auto& part : m_parts)
        part->firstShow();
    if (m_arguments.isEmpty())
        return;
    // Files from the command line reset the panel's filter to the first entry.
    filePanel()->setFilterIndex(0);
    for (const QString& arg : std::as_const(m_arguments)) {
        const QString path = QFileInfo(arg).absoluteFilePath();
        // Known extensions open directly. For any other file the user is asked, and "no" skips
        // only that file.
        if (isKnownDocumentExtension(path)
            || prompter().askYesNo({ QStringLiteral("Filtypen er ukendt."),
                QStringLiteral("Er det en tekstfil, der kan åbnes til redigering?") }))
            openWin(path);
    }
}

void TMainForm::closeEvent(QCloseEvent* event)
{
    // After LukAlle(), programLukkes() decides. On false the close is refused and everything stays
    // running.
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

void TMainForm::quitWithoutQuestions()
{
    // A second request returns at once; only the first one saves and quits.
    if (std::exchange(m_quitting, true))
        return;
    // From here every question or message goes to the quiet prompter, so nothing waits for an
    // answer.
    m_prompter.setTarget(&m_quietPrompter);
    m_frame->stopTimers();
    m_idleTimer->stop();
    // The parts get sessionEnding instead of closing; for RunActions this stops the script host's
    // Wine server.
    for (const auto& part : m_parts)
        part->sessionEnding();
    GemOpt();
    // Ends the loops that run now (a question box's too); the queued call ends a main loop
    // that has not started yet, as when the request came during a question before it.
    QCoreApplication::exit(0);
    // The queued exit covers a main loop that starts after this call.
    QMetaObject::invokeMethod(
        qApp, [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
}

void TMainForm::GemOpt()
{
    collectOptions();
    // Creates the options folder when missing, so the first save can succeed.
    QDir().mkpath(stier.optdir);
    const Status saved = ::GemOpt(stier.optfil, m_opt);
    if (!saved)
        prompter().information(saved.error());
    QStringList failures;
    // Each failing window's message is shown on its own. When quitting without questions, they go
    // to the quiet prompter.
    m_settingsWindows.saveAll(&failures);
    for (const QString& failure : std::as_const(failures))
        prompter().information(failure);
}

QFont TMainForm::documentFont() const
{
    QFont f(m_opt.optname);
    // A stored size of zero or less gives 10 points. The TypeWriter hint asks for a monospaced
    // substitute when the named font is missing.
    f.setPointSize(m_opt.optsize > 0 ? m_opt.optsize : 10);
    f.setStyleHint(QFont::TypeWriter);
    return f;
}

void TMainForm::setScriptSwitches(const ScriptSwitches& s)
{
    // Copies the three switches into the options, which GemOpt() writes at program end.
    m_opt.AnvendPU = s.AnvendPU;
    m_opt.AnvendStrukturFocus = s.AnvendStrukturFocus;
    m_opt.AnvendAutoWord = s.AnvendAutoWord;
}

void TMainForm::updateCaption()
{
    // A maximised document shows its own caption in the frame's title, as it always has.
    TMDIChild* c = activeDocument();
    // With no active document the title is just the program name.
    setWindowTitle(
        c ? QStringLiteral("Ravnpen - [%1]").arg(c->windowTitle()) : QStringLiteral("Ravnpen"));
}

void TMainForm::dragEnterEvent(QDragEnterEvent* event)
{
    // Only drags that carry URLs are accepted.
    if (event->mimeData()->hasUrls())
        event->acceptProposedAction();
}

void TMainForm::dropEvent(QDropEvent* event)
{
    // Non-local URLs are skipped, yet the drop is still accepted.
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
        // Only the text after the first '|' is shown. "Kør|Kører dokumentet" shows "Kører
        // dokumentet"; a tip with no bar is shown whole.
        const QString tip = static_cast<QStatusTipEvent*>(event)->tip();
        const qsizetype bar = tip.indexOf(u'|');
        setStatusPanel(4, bar < 0 ? tip : tip.mid(bar + 1));
        // Handled here, so the default status-bar handling never sees the tip.
        return true;
    }
    return QMainWindow::event(event);
}

bool TMainForm::eventFilter(QObject* watched, QEvent* event)
{
    // When hints are off, every tool tip in the application is swallowed.
    if (event->type() == QEvent::ToolTip && !m_opt.showHints)
        return true;
    return QMainWindow::eventFilter(watched, event);
}

ScriptAssistHost* TMainForm::scriptAssistHost()
{
    return m_scriptHelp;
}

QAction* TMainForm::hostAction(HostAction which)
{
    // Indexed by the integer value of HostAction, so these 22 names must follow the enum's order
    // exactly.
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
    auto set = [this](const char* name, bool enabled) {
        m_actions->get(QString::fromLatin1(name))->setEnabled(enabled);
    };
    set("AVaelgFont", doc);
    set("AVaelgFarve", doc);
    // EditActions and each part refresh their own actions after the two font actions.
    m_editActions->update();
    for (const auto& part : m_parts)
        part->updateActions();
}

void TMainForm::AnewFileExecute()
{
    Topenform* form = m_fileTypes->openform();
    // Modal; only an accepted dialog creates a document from the chosen template row.
    if (form->exec() != QDialog::Accepted)
        return;
    newFromTemplate(form->selectedRow());
}

void TMainForm::registerSettingsWindows()
{
    // In the order the windows' settings have always been written at the end.
    Topenform* open = m_fileTypes->openform();
    Ttypeform* types = m_fileTypes->typeform();
    // Registered first and as IfShown, so saveAll() writes these two before the parts' windows,
    // and only when they were shown.
    m_settingsWindows.add(QStringLiteral("filtyper"), open->plads());
    m_settingsWindows.add(QStringLiteral("filtyperoptions"), types->plads());
    for (const auto& part : m_parts)
        part->registerSettings(m_settingsWindows);
}
