// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "workbench/find/findhost.h"
#include "workbenchpart.h"

class FindVaerktoej;
class Workbench;

// Find and replace, "Søg i dokumenter", the bookmark window and the descriptions panel.
// The descriptions panel is what the object-structure panel hands its element to; the main
// window connects the two.
class FindPart : public FindHost, public WorkbenchPart {
public:
    explicit FindPart(Workbench& workbench);

    FindVaerktoej& vaerktoej() const { return *m_vaerktoej; }

    // WorkbenchPart
    void registerSettings(SettingsWindows& windows) override;
    void updateActions() override;
    void closing() override;
    void sessionEnding() override { closing(); }

    // FindHost
    OpenDocuments& dokumenter() override;
    DocumentEditor* aktivEditor() override;
    void caretOpdatering() override;
    void aabnFil(const QString& sti) override;
    Prompter& prompter() override;
    void programInfo(const QString& emne) override;
    QString filpanelMappe() const override;
    QStringList filtre() const override;
    int valgtFilter() const override;
    QString vaelgMappe(const QString& start, const QString& caption) override;

private:
    Workbench& m_wb;
    FindVaerktoej* m_vaerktoej; // a child of the main window
};
