#include "platform/platform.h"
#include "platform/workfolder.h"
#include "shared/widgets/appicons.h"
#include "shared/widgets/appstyle.h"
#include "shared/widgets/qtprompter.h"
#include "workbench/shell/tmainform.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    // The style sheet lives in a static library, whose resources must be pulled in by name.
    Q_INIT_RESOURCE(style);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Ravnpen"));
    QApplication::setApplicationDisplayName(QStringLiteral("Ravnpen"));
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
