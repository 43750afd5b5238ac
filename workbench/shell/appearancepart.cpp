// SPDX-License-Identifier: GPL-3.0-or-later
#include "appearancepart.h"

#include "mainactions.h"
#include "platform/platform.h"
#include "shared/prompter.h"
#include "shared/widgets/appearance.h"
#include "workbench.h"

#include <QAction>

namespace {

// The place of each name in this array is the choice number: it is passed to ColourChoice when
// saving and compared with the loaded value, so the order must follow ColourChoice's values.
const char* const choiceActions[] = { "AUdseendeLys", "AUdseendeMoerk", "AUdseendeSkrivebord" };

} // namespace

AppearancePart::AppearancePart(Workbench& workbench)
    : m_wb(workbench)
    , m_current(int(Appearance::load(workbench.platform().workFolder())))
{
    for (int i = 0; i < 3; ++i) {
        QAction* action = m_wb.actions().get(QString::fromLatin1(choiceActions[i]));
        action->setCheckable(true);
        // Each action captures its own index by value, so all three share choose() and differ only
        // by the number they pass.
        connect(action, &QAction::triggered, this, [this, i] { choose(i); });
    }
    updateActions();
}

void AppearancePart::updateActions()
{
    for (int i = 0; i < 3; ++i)
        m_wb.actions().get(QString::fromLatin1(choiceActions[i]))->setChecked(i == m_current);
}

void AppearancePart::choose(int choice)
{
    // m_current changes only after the save succeeds. On failure, updateActions puts the check
    // back on the previous choice, because the triggered checkable action has already checked
    // itself.
    if (!Appearance::save(m_wb.platform().workFolder(), ColourChoice(choice))) {
        m_wb.prompter().information(QStringLiteral("Valget af udseende kunne ikke gemmes."));
    } else {
        m_current = choice;
        m_wb.frame().showMessage(QStringLiteral("Det valgte udseende bruges fra næste start."));
    }
    updateActions();
}
