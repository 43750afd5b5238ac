#include "runactions.h"

#include "documentarea.h"
#include "filepanel.h"
#include "mainactions.h"
#include "outputpanel.h"
#include "platform/paths.h"
#include "tkommandoform.h"
#include "tmainform.h"
#include "urlpanel.h"
#include "workbench/editor/documenteditor.h"
#include "workbench/editor/tmdichild.h"
#include "workbench/runner/runnertables.h"

#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QMenu>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>

namespace {

// The active document as the runner sees it; saving goes through the main window.
class ChildDocument : public RunnableDocument {
public:
    ChildDocument(TMainForm& main, TMDIChild* child)
        : m_main(main)
        , m_child(child)
    { }
    QString fileName() const override { return m_child->Filnavn; }
    bool isModified() const override { return m_child->Edit()->isModified(); }
    bool save() override { return m_main.Gem(m_child); }

private:
    TMainForm& m_main;
    TMDIChild* m_child;
};

QString balloonTip(RunnerTables::RunButton button, bool enabled)
{
    const RunnerTables::Balloon b = RunnerTables::balloon(button, enabled);
    return QStringLiteral("<b>%1</b><br>%2")
        .arg(b.title.toHtmlEscaped(),
            b.text.trimmed().toHtmlEscaped().replace(u'\n', QStringLiteral("<br>")));
}

} // namespace

// Passes every request on and remembers that one was made: the script host's Wine server is
// only stopped at the end when this run started something.
class RunActions::Noting : public Launcher {
public:
    explicit Noting(Launcher& inner)
        : m_inner(inner)
    { }
    bool used = false;
    bool start(const LaunchRequest& request) override
    {
        used = true;
        return m_inner.start(request);
    }
    int run(const LaunchRequest& request, int timeoutMs) override
    {
        used = true;
        return m_inner.run(request, timeoutMs);
    }
    QString findProgram(const QString& name) const override { return m_inner.findProgram(name); }

private:
    Launcher& m_inner;
};

RunActions::RunActions(TMainForm& main)
    : QObject(&main)
    , m_main(main)
    , m_actions(main.actions())
    , m_ownLauncher(makeProcessLauncher())
    , m_url(new UrlPanel(main.actions().get(QStringLiteral("AWebbrowser")), &main))
    , m_output(new OutputPanel(&main))
{
    build(*m_ownLauncher, ScriptHost::defaultPrefix());
    m_kommando
        = new Tkommandoform(main.stier.optdir + QStringLiteral("/kommandoptions.txt"), &main);
    connect(m_kommando, &Tkommandoform::runRequested, this,
        [this](const QString& command, const QString& parameters) {
            m_runner->runCommand(command, parameters);
        });
    // The URL bar goes above the button bar; the output panel along the bottom.
    if (auto* buttons = main.findChild<QToolBar*>(QStringLiteral("knapper"))) {
        main.insertToolBar(buttons, m_url);
        main.insertToolBarBreak(buttons);
    } else {
        main.addToolBar(Qt::TopToolBarArea, m_url);
    }
    main.addDockWidget(Qt::BottomDockWidgetArea, m_output);
    m_output->hide();
    connect(m_output, &OutputPanel::errorActivated, this, &RunActions::goToLine);
    m_url->setAddress(main.options().urlText);
    m_url->setInternalBrowser(main.options().internBrowser);
    connectDocumentActions();
    connectPrograms();
    connectAddresses();
    fillFilePanelBar();
}

RunActions::~RunActions()
{
    // The script host's Wine processes end with Ravnpen.
    if (m_output->isRunning())
        m_output->stop();
    if (m_launcher->used || m_output->hasRun())
        m_host->stopServer();
}

void RunActions::build(Launcher& launcher, const QString& prefix)
{
    m_runner.reset();
    m_shell.reset();
    m_host.reset();
    m_launcher = std::make_unique<Noting>(launcher);
    m_host
        = std::make_unique<ScriptHost>(*m_launcher, prefix, ScriptHost::hostScriptIn(m_main.Dir));
    m_host->setPreparingNotice([this](const QString& text) {
        m_main.setStatusPanel(4, text);
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    });
    m_shell = std::make_unique<ShellStart>(*m_launcher, *m_host);
    m_runner = std::make_unique<ScriptRunner>(*m_shell, *m_host, m_main.prompter(), m_main.Dir);
}

void RunActions::useLauncher(Launcher& launcher, const QString& prefix)
{
    build(launcher, prefix);
}

void RunActions::connectDocumentActions()
{
    auto on = [this](const char* name, auto slot) {
        connect(m_actions.get(QString::fromLatin1(name)), &QAction::triggered, this, slot);
    };
    on("Ago", [this] { runDocument(QStringLiteral("open")); });
    on("AgoEdit", [this] { runDocument(QStringLiteral("edit")); });
    on("AKorOutput", [this] { runInOutput(); });
    on("Amusikvideo", [this] { m_runner->aktiverScript(*m_main.filePanel()); });
    on("Adosmode", [this] { m_runner->korSomCscript(*m_main.filePanel()); });
    on("AKommandoboks", [this] {
        m_kommando->show();
        m_kommando->raise();
        m_kommando->activateWindow();
    });
    on("AKonsol",
        [this] { m_runner->runCommand(m_kommando->kommando(), m_kommando->parametre()); });
}

void RunActions::runDocument(const QString& verb)
{
    if (TMDIChild* child = m_main.activeDocument()) {
        ChildDocument document(m_main, child);
        m_runner->Ago(document, verb);
    }
}

void RunActions::runInOutput()
{
    TMDIChild* child = m_main.activeDocument();
    if (!child || m_output->isRunning())
        return;
    ChildDocument document(m_main, child);
    if (const std::optional<LaunchRequest> request = m_runner->captureRequest(document)) {
        m_runScript = child->Filnavn;
        m_output->start(*request, Paths::fileName(child->Filnavn));
    }
}

void RunActions::goToLine(const QString& file, int line, int column)
{
    QString path = file;
    // Wine writes paths in code page 437: a name with a letter it lacks ("ø") comes back
    // changed. Never open such a name as a new, empty document; it is the script that ran.
    if (!QFileInfo::exists(path) && path.size() == m_runScript.size())
        path = m_runScript;
    if (!QFileInfo::exists(path))
        return;
    TMDIChild* child = m_main.documents()->findByFilnavn(path, Qt::CaseSensitive);
    if (child)
        m_main.documents()->activate(child);
    else
        m_main.openWin(path);
    child = m_main.activeDocument();
    if (!child || child->Filnavn != path)
        return;
    // Positions count a line break as one character, as the editor's text does.
    const QString text = child->Edit()->text();
    qsizetype position = 0;
    for (int i = 1; i < line && position >= 0; ++i) {
        position = text.indexOf(u'\n', position);
        if (position >= 0)
            ++position;
    }
    if (position < 0)
        position = text.size();
    const qsizetype lineEnd = text.indexOf(u'\n', position);
    const qsizetype width = (lineEnd < 0 ? text.size() : lineEnd) - position;
    position += std::clamp<qsizetype>(column - 1, 0, width);
    child->Edit()->setCaretPosition(int(position));
    child->Edit()->widget()->setFocus();
}

void RunActions::connectPrograms()
{
    const QList<RunnerTables::ProgramEntry> programs = RunnerTables::programMenu();
    const char* const names[]
        = { "AStrukturprogram", "AKonstruktor", "AInfostrukturer", "AOpgaver" };
    for (int i = 0; i < 4; ++i) {
        QAction* action = m_actions.get(QString::fromLatin1(names[i]));
        action->setStatusTip(programs.at(i).hint);
        const QString program = programs.at(i).program;
        connect(
            action, &QAction::triggered, this, [this, program] { m_runner->openProgram(program); });
    }
    // "Opgaver..." opens the task script as well.
    connect(m_actions.get(QStringLiteral("AOpgaver")), &QAction::triggered, this, [this] {
        m_main.openWin(RunnerTables::opgaverScript(
            m_main.options().skiftDir, m_main.folders.opgaveMappe, m_main.filePanel()->folder()));
    });
}

void RunActions::connectAddresses()
{
    auto on = [this](const char* name, auto slot) {
        connect(m_actions.get(QString::fromLatin1(name)), &QAction::triggered, this, slot);
    };
    on("AWebbrowser", [this] { AWebbrowserExecute(); });
    on("AHjemmeside",
        [this] { m_runner->openAddress(RunnerTables::homePage(), m_url->internalBrowser()); });
    on("ASendKritik",
        [this] { m_runner->openAddress(RunnerTables::feedbackPage(), m_url->internalBrowser()); });
    on("AInternBrowser", [this] { m_runner->openAddress(RunnerTables::searchStartPage(), true); });
    on("AUrlBar", [this] { m_url->setVisible(m_url->isHidden()); });
}

void RunActions::AWebbrowserExecute()
{
    const QString typed = m_url->address();
    m_runner->openAddress(
        typed.isEmpty() ? RunnerTables::defaultAddress() : typed, m_url->internalBrowser());
}

void RunActions::fillFilePanelBar()
{
    FilePanel* panel = m_main.filePanel();
    m_folderMenu = new QMenu(panel);
    for (const char* name : { "Aprogdir", "Aopgavedir", "Awmidir" })
        m_folderMenu->addAction(m_actions.get(QString::fromLatin1(name)));
    QMenu* examples = m_folderMenu->addMenu(QStringLiteral("Eksempler"));
    for (const RunnerTables::ExampleFolder& folder :
        RunnerTables::exampleFolders(m_main.stier.programdir)) {
        const QString path = folder.path;
        examples->addAction(folder.caption, panel, [panel, path] { panel->setFolder(path); });
    }
    m_folderMenu->addSeparator();
    m_folderMenu->addAction(QStringLiteral("Kommandoboks..."),
        m_actions.get(QStringLiteral("AKommandoboks")), &QAction::trigger);
    m_folderMenu->addAction(m_actions.get(QStringLiteral("AKonsol")));

    // Without an icon theme the run buttons still need a face.
    const std::pair<const char*, QStyle::StandardPixmap> faces[]
        = { { "Amusikvideo", QStyle::SP_MediaPlay }, { "Adosmode", QStyle::SP_ComputerIcon } };
    for (const auto& [name, pixmap] : faces) {
        QAction* action = m_actions.get(QString::fromLatin1(name));
        if (action->icon().isNull())
            action->setIcon(panel->style()->standardIcon(pixmap));
    }
    panel->toolBar()->setToolButtonStyle(Qt::ToolButtonIconOnly);
    auto* folders = new QToolButton(panel->toolBar());
    folders->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    folders->setDefaultAction(m_actions.get(QStringLiteral("Aprogdir")));
    folders->setMenu(m_folderMenu);
    folders->setPopupMode(QToolButton::MenuButtonPopup);
    panel->toolBar()->addWidget(folders);
    panel->toolBar()->addSeparator();
    panel->toolBar()->addAction(m_actions.get(QStringLiteral("Amusikvideo")));
    panel->toolBar()->addAction(m_actions.get(QStringLiteral("Adosmode")));
}

void RunActions::update()
{
    const bool doc = m_main.activeDocument() != nullptr;
    const bool selected = !m_main.filePanel()->selectedFile().isEmpty();
    auto set = [this](const char* name, bool enabled) {
        m_actions.get(QString::fromLatin1(name))->setEnabled(enabled);
    };
    set("Ago", doc);
    set("AgoEdit", doc);
    set("AKorOutput", doc && !m_output->isRunning());
    set("Amusikvideo", selected);
    set("Adosmode", selected);
    // The balloon follows the state it describes.
    m_actions.get(QStringLiteral("Amusikvideo"))
        ->setToolTip(balloonTip(RunnerTables::RunButton::AktiverScript, selected));
    m_actions.get(QStringLiteral("Adosmode"))
        ->setToolTip(balloonTip(RunnerTables::RunButton::KorSomCscript, selected));
    m_actions.get(QStringLiteral("AKommandoboks"))->setChecked(m_kommando->isVisible());
    m_actions.get(QStringLiteral("AUrlBar"))->setChecked(!m_url->isHidden());
}

void RunActions::openWithShell(const QString& path)
{
    m_shell->execute({ QStringLiteral("open"), path, {}, Paths::folderPart(path) });
}
