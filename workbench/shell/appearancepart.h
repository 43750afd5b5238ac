// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "workbenchpart.h"

#include <QObject>

class Workbench;

// The choice between the light and the dark Iceberg Classico, or whatever the desktop
// prefers: three entries of the "Vindue" menu, kept in the work folder's own settings file
// (not in mainoptions.txt) and read by both programs at start.
class AppearancePart : public QObject, public WorkbenchPart {
    Q_OBJECT
public:
    explicit AppearancePart(Workbench& workbench);
    void updateActions() override;

private:
    void choose(int choice);

    Workbench& m_wb;
    int m_current = 0;
};
