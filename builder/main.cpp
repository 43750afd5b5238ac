#include "platform/systemplatform.h"
#include "platform/workfolder.h"
#include "shared/widgets/appstyle.h"
#include "shared/widgets/danish.h"
#include "shared/widgets/qtprompter.h"
#include "tmainform.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    // The style sheet lives in a static library; its resources must be registered by hand.
    Q_INIT_RESOURCE(style);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tavlebygger"));
    installDanishTranslations(app);
    applyIcebergClassico(app);

    const SystemPlatform platform;
    const QString work = platform.workFolder();
    if (const QString problem = WorkFolder::ensure(work, platform.programDir()); !problem.isEmpty())
        QtPrompter(nullptr, QStringLiteral("Tavlebygger")).information(problem);

    Tmainform main(work);
    main.show();
    return app.exec();
}
