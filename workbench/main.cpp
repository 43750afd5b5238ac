#include "platform/platform.h"
#include "platform/workfolder.h"
#include "shared/widgets/appicons.h"
#include "shared/widgets/appstyle.h"
#include "shared/widgets/danish.h"
#include "shared/widgets/qtprompter.h"
#include "workbench/info/websidevisning.h"
#include "workbench/scripthelp/runcheck.h"
#include "workbench/shell/tmainform.h"

#include <QApplication>
#include <QFileInfo>

namespace {

// "ravnpen --check FILE...": the checker without a window, for build pipelines. The
// structure is the user's work folder's; before the first start, the one that ships.
int checkScripts(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList filer = app.arguments().mid(2);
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
    if (argc > 1 && qstrcmp(argv[1], "--check") == 0)
        return checkScripts(argc, argv);
    // The style sheet lives in a static library, whose resources must be pulled in by name.
    Q_INIT_RESOURCE(style);
    // The help viewer's browser engine starts only when help is first asked for; these two
    // must be settled before the application exists.
    forberedWebvisning();
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Ravnpen"));
    installDanishTranslations(app);
    applyIcebergClassico(app);
    chooseIconTheme();

    std::unique_ptr<Platform> platform = makeSystemPlatform();
    const QString problem = WorkFolder::ensure(platform->workFolder(), platform->programDir());
    if (!problem.isEmpty()) {
        QtPrompter(nullptr, QStringLiteral("Ravnpen")).information(problem);
        return 1;
    }

    TMainForm main(*platform, app.arguments().mid(1));
    QtPrompter prompter(&main, QStringLiteral("Ravnpen"));
    main.setPrompter(&prompter);
    main.show();
    return app.exec();
}
