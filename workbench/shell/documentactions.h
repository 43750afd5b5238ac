// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "workbenchpart.h"

#include <QObject>

class Tprintform;
class Workbench;

// The File menu's work on documents: new, open, save, save as, save all, close, close all,
// document information and printing, with their enabled states.
class DocumentActions : public QObject, public WorkbenchPart {
    Q_OBJECT
public:
    explicit DocumentActions(Workbench& workbench);

    // "Udskriv dokument...": the print window, then the active document printed.
    bool printDocument();
    bool printActive(Tprintform& form);
    Tprintform* printform() const { return m_printform; }
    // "Dokument information".
    void showDocumentInformation();

    void registerSettings(SettingsWindows& windows) override;
    void updateActions() override;

private:
    // A picture named to the open routine gets a window of its own.
    void openPicture(const QString& path);

    Workbench& m_wb;
    Tprintform* m_printform;
};
