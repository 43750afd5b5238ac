// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/platform.h"
#include "platform/quitsignals.h"
#include "platform/workfolder.h"
#include "shared/afbrudtegem.h"
#include "shared/commandline.h"
#include "shared/widgets/appicons.h"
#include "shared/widgets/appstyle.h"
#include "shared/widgets/danish.h"
#include "shared/widgets/qtprompter.h"
#include "shared/widgets/settingsreports.h"
#include "workbench/info/webvisning.h"
#include "workbench/lsp/lspstdio.h"
#include "workbench/scripthelp/runcheck.h"
#include "workbench/shell/tmainform.h"
#include "workbench/vbscript/vbslint.h"

#include <QApplication>
#include <QFileInfo>

namespace {

CommandLine::Program ravnpenProgram()
{
    CommandLine::Program p;
    p.command = QStringLiteral("ravnpen");
    p.name = QStringLiteral("Ravnpen");
    p.version = QStringLiteral(RAVN_VERSION);
    p.purpose
        = QStringLiteral("Værkstedet til Windows-scripts. Filerne FIL... åbnes som dokumenter.");
    p.takesFiles = true;
    p.modes = {
        { QStringLiteral("--check"), QStringLiteral("FIL..."),
            QStringLiteral(
                "kontrollér scripts uden vindue: 0 uden fejl, 1 ved fejl, 2 når en fil ikke "
                "kan læses") },
        { QStringLiteral("--lsp"), QString(),
            QStringLiteral("sprogserver for VBScript over standard ind og ud (Language Server "
                           "Protocol), til andre editorer") },
        { QStringLiteral("--lint"), QStringLiteral("FIL..."),
            QStringLiteral("analysér VBScript: én linje pr. fund, med --format=sarif en SARIF-log; "
                           "0 uden fejl, 1 ved fejl, 2 når en fil ikke kan læses") }
    };
    return p;
}

// "ravnpen --check FILE...": the checker without a window, for build pipelines. The
// structure is the user's work folder's; before the first start, the one that ships.
int checkScripts(int argc, char* argv[], const QStringList& filer)
{
    QCoreApplication app(argc, argv);
    QTextStream ud(stdout);
    QTextStream fejl(stderr);
    if (filer.isEmpty()) {
        fejl << "Brug: ravnpen --check FIL...\n";
        return 2;
    }
    std::unique_ptr<Platform> platform = makeSystemPlatform();
    QString mappe = platform->workFolder();
    if (!QFileInfo(mappe + QStringLiteral("/strukturobjekter/allestrukturer.txt")).isFile())
        mappe = WorkFolder::seedFolder(platform->programDir());
    return runCheck(filer, CheckKilder::fraArbejdsmappe(mappe), ud, fejl);
}

// "ravnpen --lsp": the script help served to other editors, over the same structure and
// type model as "--lint". Without an object structure it still checks scripts; it only
// knows no objects then.
int serveLanguage(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    std::unique_ptr<Platform> platform = makeSystemPlatform();
    const QString seed = WorkFolder::seedFolder(platform->programDir());
    QString mappe = platform->workFolder();
    if (!QFileInfo(mappe + QStringLiteral("/strukturobjekter/allestrukturer.txt")).isFile())
        mappe = seed;
    Result<Lsp::Knowledge> knowledge = Lsp::Knowledge::load(mappe, seed);
    if (!knowledge)
        QTextStream(stderr) << "Objektstrukturen kunne ikke indlæses: " << knowledge.error()
                            << '\n';
    return Lsp::serveStdio(std::make_shared<const Lsp::Knowledge>(
        knowledge ? std::move(knowledge.value()) : Lsp::Knowledge()));
}

// "ravnpen --lint FILE...": the VBScript analysis without a window, over the type model
// of the user's work folder (or the shipped one before the first start).
int lintScripts(int argc, char* argv[], const QStringList& arguments)
{
    QCoreApplication app(argc, argv);
    QTextStream ud(stdout);
    QTextStream fejl(stderr);
    std::unique_ptr<Platform> platform = makeSystemPlatform();
    const QString seed = WorkFolder::seedFolder(platform->programDir());
    QString mappe = platform->workFolder();
    if (!QFileInfo(mappe + QStringLiteral("/strukturobjekter/allestrukturer.txt")).isFile())
        mappe = seed;
    const Vbs::TypeModel model = Vbs::loadTypeModel(mappe, seed);
    return Vbs::runLint(
        arguments, model, { QStringLiteral("ravnpen"), QStringLiteral(RAVN_VERSION) }, ud, fejl);
}

} // namespace

int main(int argc, char* argv[])
{
    const CommandLine::Program program = ravnpenProgram();
    const CommandLine::Parsed early
        = CommandLine::parse(CommandLine::fromArgv(argc, argv), program);
    if (const std::optional<int> code = CommandLine::answer(early, program))
        return *code;
    if (early.action == CommandLine::Parsed::Action::Mode && early.mode == u"--lsp")
        return serveLanguage(argc, argv);
    if (early.action == CommandLine::Parsed::Action::Mode && early.mode == u"--lint")
        return lintScripts(argc, argv, early.files);
    if (early.action == CommandLine::Parsed::Action::Mode)
        return checkScripts(argc, argv, early.files);
    // The style sheet lives in a static library, whose resources must be pulled in by name.
    Q_INIT_RESOURCE(style);
    // The help viewer's browser engine starts only when help is first asked for. Its flags
    // must be settled before the application exists. No OpenGL context is shared for it:
    // that would load OpenGL (and with Mesa, LLVM) at every start, for a help view that
    // draws well without the GPU.
    forberedWebvisning();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Ravnpen"));
    // SIGTERM and SIGHUP end the program in order; before the window exists there is
    // nothing to keep.
    QuitSignals quitSignals;
    QMetaObject::Connection quitBeforeWindow = QObject::connect(
        &quitSignals, &QuitSignals::quitRequested, &app, [] { QCoreApplication::exit(0); });
    installDanishTranslations(app);
    std::unique_ptr<Platform> platform = makeSystemPlatform();
    applyChosenStyle(app, platform->workFolder());
    chooseIconTheme();
    setApplicationIdentity(QStringLiteral("dk.ravnpen.Ravnpen"));

    const QString problem = WorkFolder::ensure(platform->workFolder(), platform->programDir());
    if (!problem.isEmpty()) {
        QtPrompter(nullptr, QStringLiteral("Ravnpen")).information(problem);
        return 1;
    }

    // Qt has taken its own options out of the arguments by now; what is left are file names.
    TMainForm main(*platform, CommandLine::parse(app.arguments(), program).files);
    QObject::disconnect(quitBeforeWindow);
    QObject::connect(
        &quitSignals, &QuitSignals::quitRequested, &main, &TMainForm::quitWithoutQuestions);
    QtPrompter prompter(&main, QStringLiteral("Ravnpen"));
    main.setPrompter(&prompter);
    const SettingsReports reports(main, prompter);
    AfbrudteGem::tilbyd(prompter);
    main.show();
    return app.exec();
}
