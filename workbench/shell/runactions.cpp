// SPDX-License-Identifier: GPL-3.0-or-later
#include "runactions.h"

#include "childdocument.h"
#include "documents.h"
#include "mainactions.h"
#include "mainoptions.h"
#include "personalfolders.h"
#include "platform/paths.h"
#include "settingswindows.h"
#include "shared/prompter.h"
#include "stier.h"
#include "tkommandoform.h"
#include "urlpanel.h"
#include "workbench.h"
#include "workbench/editor/documenteditor.h"
#include "workbench/editor/tmdichild.h"
#include "workbench/runner/errorinfo.h"
#include "workbench/runner/runnertables.h"
#include "workbench/scripthelp/tinfotag.h"

#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QLineEdit>
#include <QMainWindow>

// Passes every request on and remembers that one was made: the script host's Wine server is
// only stopped at the end when this run started something.
class RunActions::Noting : public Launcher {
public:
    // Holds the wrapped launcher by reference only, so that launcher must outlive this object. In
    // build() it is either m_ownLauncher or the one a test passed to useLauncher().
    explicit Noting(Launcher& inner)
        : m_inner(inner)
    { }
    // Set by start(), startWatched() and run(), never cleared; stopWine() reads it at the end.
    bool used = false;
    // Each of the three starting calls marks the flag before it forwards, so a start that fails
    // still counts as used.
    bool start(const LaunchRequest& request) override
    {
        used = true;
        return m_inner.start(request);
    }
    bool startWatched(
        const LaunchRequest& request, QObject* context, std::function<void(int)> failed) override
    {
        used = true;
        return m_inner.startWatched(request, context, std::move(failed));
    }
    int run(const LaunchRequest& request, int timeoutMs) override
    {
        used = true;
        return m_inner.run(request, timeoutMs);
    }
    // A lookup starts nothing, so it leaves the flag alone.
    QString findProgram(const QString& name) const override { return m_inner.findProgram(name); }

private:
    Launcher& m_inner;
};

// m_ownLauncher is declared before m_launcher, so it already exists when build() wraps it below.
// m_url is created here in the initialiser list and parented to the main window.
RunActions::RunActions(Workbench& workbench)
    : m_wb(workbench)
    , m_actions(workbench.actions())
    , m_ownLauncher(makeProcessLauncher())
    , m_url(new UrlPanel(
          workbench.actions().get(QStringLiteral("AWebbrowser")), workbench.frame().window()))
{
    // Must run before the connections below: the command box's run request and the document
    // actions call through m_runner.
    build(*m_ownLauncher, ScriptHost::defaultPrefix());
    m_kommando = new Tkommandoform(
        m_wb.stier().optdir + QStringLiteral("/kommandoptions.txt"), m_wb.frame().window());
    // With no information opener in the workbench, the request is dropped.
    connect(m_kommando, &Tkommandoform::informationRequested, this, [this](const QString& emne) {
        if (InformationsAabner* info = m_wb.informationsAabner())
            info->ProgramInfo(emne);
    });
    connect(m_kommando, &Tkommandoform::runRequested, this,
        [this](const QString& command, const QString& parameters) {
            m_runner->runCommand(command, parameters);
        });
    // A file clicked in the file panel becomes the command of a shown command box.
    m_wb.folderView().onFileClicked([this](const QString& path) {
        // Only while the command box is shown. The parameters are cleared, so old ones are never
        // run with the new command.
        if (m_kommando->isVisible()) {
            m_kommando->kommandoEdit()->setText(QFileInfo(path).fileName());
            m_kommando->parameterEdit()->clear();
        }
    });
    // The URL bar goes above the button bar.
    m_wb.frame().addToolBarRow(m_url);
    // The workbench's shell route comes here. TMainForm::setShellOpener can replace it later.
    m_wb.documents().setRouteHandler(
        Documents::Route::Shell, [this](const QString& path) { openWithShell(path); });
    connectDocumentActions();
    connectPrograms();
    connectAddresses();
}

void RunActions::applyOptions(const MainOptions& options)
{
    m_url->setAddress(options.urlText);
    m_url->setInternalBrowser(options.internBrowser);
}

void RunActions::collectOptions(MainOptions& options) const
{
    options.urlText = m_url->address();
    options.internBrowser = m_url->internalBrowser();
}

void RunActions::registerSettings(SettingsWindows& windows)
{
    windows.add(QStringLiteral("kommandoptions"), m_kommando->plads());
}

RunActions::~RunActions()
{
    // Runs before the unique_ptr members are destroyed, so m_host and m_launcher still exist here.
    stopWine();
}

// Either flag is enough. The host's own request flag covers a script asked for even when nothing
// went through this launcher.
void RunActions::stopWine()
{
    // The script host's Wine processes end with Ravnpen.
    if (m_launcher->used || m_host->scriptRequested())
        m_host->stopServer();
}

// Resets in the reverse order of use: the runner holds the shell and host, the shell holds the
// launcher and host, and the host holds the launcher. Only then is the old Noting replaced, so no
// member is left holding a destroyed launcher. A rebuild starts with a fresh Noting, so the
// earlier used flag is lost.
void RunActions::build(Launcher& launcher, const QString& prefix)
{
    m_runner.reset();
    m_shell.reset();
    m_host.reset();
    m_launcher = std::make_unique<Noting>(launcher);
    m_host = std::make_unique<ScriptHost>(
        *m_launcher, prefix, ScriptHost::hostScriptIn(m_wb.stier().exeDir));
    m_host->setPreparingNotice([this](const QString& text) {
        m_wb.frame().setStatusPanel(4, text);
        // Paints the notice while the host prepares, without letting clicks or keys act in the
        // meantime.
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    });
    m_shell = std::make_unique<ShellStart>(*m_launcher, *m_host);
    m_shell->setAddressFailed(this, [this](const QString& address) {
        m_wb.prompter().captionedInformation(ErrorInfo::caption(),
            QStringLiteral("%1 kunne ikke åbnes: der blev ikke fundet nogen webbrowser eller noget "
                           "mailprogram, der kunne åbne adressen.")
                .arg(address));
    });
    m_runner
        = std::make_unique<ScriptRunner>(*m_shell, *m_host, m_wb.prompter(), m_wb.stier().exeDir);
    // Runs happen in the folder the file panel shows.
    m_runner->setCurrentFolder([this] { return m_wb.folderView().folder(); });
}

void RunActions::useLauncher(Launcher& launcher, const QString& prefix)
{
    // Rebuilds the host, shell and runner around the given launcher. The caller keeps ownership
    // and must keep it alive.
    build(launcher, prefix);
}

void RunActions::connectDocumentActions()
{
    // Looks up the named action and connects its triggered signal to the slot.
    auto on = [this](const char* name, auto slot) {
        connect(m_actions.get(QString::fromLatin1(name)), &QAction::triggered, this, slot);
    };
    // The same run path with two verbs. The active document is wrapped before it is handed on.
    on("Ago", [this] { runDocument(QStringLiteral("open")); });
    on("AgoEdit", [this] { runDocument(QStringLiteral("edit")); });
    on("Amusikvideo", [this] { m_runner->aktiverScript(m_wb.folderView()); });
    on("Adosmode", [this] { m_runner->korSomCscript(m_wb.folderView()); });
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
    // With no active document, nothing happens. updateActions() also disables both actions then.
    if (TMDIChild* child = m_wb.documents().active()) {
        ChildDocument document(m_wb.documents(), child);
        m_runner->Ago(document, verb);
    }
}

void RunActions::connectPrograms()
{
    // The loop pairs the first four menu entries with these four action names by position, so the
    // two lists must share their order.
    const QList<RunnerTables::ProgramEntry> programs = RunnerTables::programMenu();
    const char* const names[]
        = { "AStrukturprogram", "AKonstruktor", "AInfostrukturer", "AOpgaver" };
    for (int i = 0; i < 4; ++i) {
        QAction* action = m_actions.get(QString::fromLatin1(names[i]));
        action->setStatusTip(programs.at(i).hint);
        // Copied into the lambda, so each action keeps its own program name.
        const QString program = programs.at(i).program;
        connect(
            action, &QAction::triggered, this, [this, program] { m_runner->openProgram(program); });
    }
    // "Opgaver..." opens the task script as well.
    connect(m_actions.get(QStringLiteral("AOpgaver")), &QAction::triggered, this, [this] {
        // "AOpgaver" therefore has two connections: the program start from the loop above, and
        // this one. It opens the task script built from the skiftDir option, the task folder and
        // the folder the panel shows.
        m_wb.documents().openWin(RunnerTables::opgaverScript(
            m_wb.options().skiftDir, m_wb.folders().opgaveMappe, m_wb.folderView().folder()));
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
    // Always the internal browser, whatever the URL bar's setting.
    on("AInternBrowser", [this] { m_runner->openAddress(RunnerTables::searchStartPage(), true); });
    // Toggles the bar; updateActions() mirrors its state in the check mark.
    on("AUrlBar", [this] { m_url->setVisible(m_url->isHidden()); });
}

void RunActions::AWebbrowserExecute()
{
    const QString typed = m_url->address();
    // An empty field falls back to the default address. Any other text is passed on as typed.
    m_runner->openAddress(
        typed.isEmpty() ? RunnerTables::defaultAddress() : typed, m_url->internalBrowser());
}

void RunActions::updateActions()
{
    // Checked again by the main form's idle timer, so enabled states follow the active document
    // within a tick.
    const bool doc = m_wb.documents().active() != nullptr;
    auto set = [this](const char* name, bool enabled) {
        m_actions.get(QString::fromLatin1(name))->setEnabled(enabled);
    };
    set("Ago", doc);
    set("AgoEdit", doc);
    // The check marks follow the real visibility, so closing the box by its own buttons also
    // clears the mark.
    m_actions.get(QStringLiteral("AKommandoboks"))->setChecked(m_kommando->isVisible());
    m_actions.get(QStringLiteral("AUrlBar"))->setChecked(!m_url->isHidden());
}

void RunActions::openWithShell(const QString& path)
{
    // Verb "open", no parameters, and the file's own folder as the working folder.
    m_shell->execute({ QStringLiteral("open"), path, {}, Paths::folderPart(path) });
}
