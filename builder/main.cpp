// SPDX-License-Identifier: GPL-3.0-or-later
#include "ikkegemt.h"
#include "platform/quitsignals.h"
#include "platform/systemplatform.h"
#include "platform/workfolder.h"
#include "shared/afbrudtegem.h"
#include "shared/commandline.h"
#include "shared/widgets/appicons.h"
#include "shared/widgets/appstyle.h"
#include "shared/widgets/danish.h"
#include "shared/widgets/qtprompter.h"
#include "shared/widgets/settingsreports.h"
#include "tmainform.h"

#include <QApplication>
#include <QFileInfo>

namespace {

CommandLine::Program tavlebyggerProgram()
{
    CommandLine::Program p;
    p.command = QStringLiteral("tavlebygger");
    p.name = QStringLiteral("Tavlebygger");
    p.version = QStringLiteral(RAVN_VERSION);
    p.purpose = QStringLiteral(
        "Bygger de hjælpestrukturer, Ravnpen viser: emnetræer med en tekstfil pr. emne.");
    return p;
}

} // namespace

int main(int argc, char* argv[])
{
    const CommandLine::Program program = tavlebyggerProgram();
    if (const std::optional<int> code = CommandLine::answer(
            CommandLine::parse(CommandLine::fromArgv(argc, argv), program), program))
        return *code;
    // The style sheet lives in a static library; its resources must be registered by hand.
    Q_INIT_RESOURCE(style);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tavlebygger"));
    // SIGTERM and SIGHUP end the program in order. Before the window exists there is
    // nothing to keep: a request that comes during a message box ends the box and the start.
    QuitSignals quitSignals;
    bool quitBeforeStart = false;
    QMetaObject::Connection quitBeforeWindow
        = QObject::connect(&quitSignals, &QuitSignals::quitRequested, &app, [&quitBeforeStart] {
              quitBeforeStart = true;
              QCoreApplication::exit(0);
          });
    installDanishTranslations(app);
    const SystemPlatform platform;
    const QString work = platform.workFolder();
    applyChosenStyle(app, work);
    setApplicationIdentity(QStringLiteral("dk.ravnpen.Tavlebygger"));

    if (const QString problem = WorkFolder::ensure(work, platform.programDir()); !problem.isEmpty())
        QtPrompter(nullptr, QStringLiteral("Tavlebygger")).information(problem);

    if (quitBeforeStart)
        return 0;
    Tavlebygger::TMainForm main(work);
    const QString ikkeGemt
        = QFileInfo(platform.recoveryFolder()).path() + QStringLiteral("/tavlebygger");
    main.setIkkeGemtRod(ikkeGemt);
    QObject::disconnect(quitBeforeWindow);
    QObject::connect(&quitSignals, &QuitSignals::quitRequested, &main,
        &Tavlebygger::TMainForm::quitWithoutQuestions);
    QtPrompter prompter(&main, QStringLiteral("Tavlebygger"));
    AfbrudteGem::tilbyd(prompter);
    IkkeGemt::meld(prompter, ikkeGemt);
    const SettingsReports reports(main, prompter);
    main.show();
    return app.exec();
}
