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
#include "workbench/scripthelp/runcheck.h"
#include "workbench/shell/tmainform.h"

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
    p.modes = { { QStringLiteral("--check"), QStringLiteral("FIL..."),
        QStringLiteral("kontrollér scripts uden vindue: 0 uden fejl, 1 ved fejl, 2 når en fil ikke "
                       "kan læses") } };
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

} // namespace

int main(int argc, char* argv[])
{
    const CommandLine::Program program = ravnpenProgram();
    const CommandLine::Parsed early
        = CommandLine::parse(CommandLine::fromArgv(argc, argv), program);
    if (const std::optional<int> code = CommandLine::answer(early, program))
        return *code;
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
