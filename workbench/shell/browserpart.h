// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "workbench/browser/browserhost.h"
#include "workbenchpart.h"

#include <memory>

class TFolderDialog;
class TMDIChild;
class Tbilledform;
class Topenfilform;
class Workbench;

// The document browser and the shared picture window in the workbench: "Hent dokument..."
// shows the browser in open mode, "Gem dokument som..." (and saving an unnamed document)
// in save mode; the browser opens through openWin and saves through GemSom.
class BrowserPart : public WorkbenchPart, public BrowserHost {
public:
    explicit BrowserPart(Workbench& workbench);
    ~BrowserPart() override;

    Topenfilform* dialog() const { return m_dialog; }
    Tbilledform* billedform() const { return m_billede; }

    void registerSettings(SettingsWindows& windows) override;
    void updateActions() override;

    // BrowserHost
    void openDocument(const QString& path) override;
    bool isTextExtension(const QString& extension) const override;
    bool hasDocument() const override;
    QString proposedSaveName() const override;
    bool saveAs(const QString& filnavnet) override;
    QString filePanelFolder() const override;
    QString scriptFolder() const override;
    void entryRenamed(const QString& from, const QString& to) override;
    void shellOpen(const QString& path) override;
    void showHelp(const QString& topic) override;

private:
    static QString folderOf(const TMDIChild* child);

    Workbench& m_wb;
    Topenfilform* m_dialog;
    Tbilledform* m_billede;
    std::unique_ptr<TFolderDialog> m_mappeDia;
};
