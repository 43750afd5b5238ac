// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainformfixture.h"
#include "shared/widgets/appearance.h"
#include "workbench/shell/mainactions.h"

#include <QAction>

// Starts a main window with the personal folders in place, triggers the appearance actions in turn
// and checks three things: each choice is stored for the work folder, as read back by
// Appearance::load; the checked mark moves between the entries; and a status note appears without
// any question being asked.
class TstAppearancePart : public QObject {
    Q_OBJECT

private slots:
    // The choice in the "Vindue" menu lands in the work folder's own file, one entry checked.
    void choiceIsSavedAndShown()
    {
        MainFormFixture f;
        f.makePersonalFolders();
        TMainForm& main = f.start();
        auto action
            = [&main](const char* name) { return main.actions().get(QString::fromLatin1(name)); };
        // Before any trigger the light entry must be checked, so a work folder with no stored
        // choice yields that default.
        QVERIFY(action("AUdseendeLys")->isChecked());
        action("AUdseendeMoerk")->trigger();
        QCOMPARE(Appearance::load(f.platform.work), ColourChoice::Dark);
        QVERIFY(action("AUdseendeMoerk")->isChecked());
        QVERIFY(!action("AUdseendeLys")->isChecked());
        action("AUdseendeSkrivebord")->trigger();
        QCOMPARE(Appearance::load(f.platform.work), ColourChoice::FollowDesktop);
        // The note is read from status panel 4 and compared word for word.
        QCOMPARE(main.statusPanel(4), QString("Det valgte udseende bruges fra næste start."));
        QVERIFY(f.prompter.asked.isEmpty());
    }
};

QTEST_MAIN(TstAppearancePart)
#include "tst_appearancepart.moc"
