// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "buttonbar.h"
#include "documentactions.h"
#include "documentarea.h"
#include "documents.h"
#include "filepanelpart.h"
#include "fonttools.h"
#include "mainframe.h"
#include "mainoptions.h"
#include "mainscripthelp.h"
#include "personalfolders.h"
#include "settingswindows.h"
#include "shared/prompterproxy.h"
#include "shared/quietprompter.h"
#include "stier.h"
#include "tmappeform.h"
#include "typeliste.h"
#include "workbench.h"
#include "workbench/editor/documenthost.h"

#include <memory>
#include <QMainWindow>
#include <QPointer>
#include <QStringList>
#include <vector>

class DocumentActions;
class DocumentArea;
class Documents;
class FilePanelPart;
class MainFrame;
class Workbench;
class WorkbenchPart;
class EditActions;
class FileTypes;
class FontTools;
class Tprintform;
class TFontSizeComboBox;
class RunActions;
class FilePanel;
class MainActions;
class MainScriptHelp;
class Platform;
class QComboBox;
class QFontComboBox;
class QTimer;
class Tmappeform;

// Ravnpen's main window: builds the frame, the documents service and the parts, and loops
// over the parts for their options, settings windows and action states. The routines over
// documents (open, save, close) live in `Documents`; the methods here forward for callers
// that have the window.
class TMainForm : public QMainWindow, public DocumentHost {
    Q_OBJECT
public:
    // The platform gives the user and the folders; the arguments are the files named on
    // the command line.
    TMainForm(Platform& platform, QStringList arguments, QWidget* parent = nullptr);
    ~TMainForm() override;

    void setPrompter(Prompter* prompter) { m_prompter.setTarget(prompter); }
    // Tests record how programs and media files would be handed to the desktop; without
    // this the platform's shell start opens them.
    void setShellOpener(std::function<void(const QString& path)> opener);

    // Fields the rest of the program reads.
    Stier stier;
    QString brugernavn;
    PersonalFolders folders;
    bool opstart = true;
    const MainOptions& options() const { return m_opt; }

    // The open routine: a new document for an empty name, else the named file.
    void openWin(const QString& name) { m_documents->openWin(name); }
    bool GemSom(TMDIChild* child, const QString& filnavnet)
    {
        return m_documents->GemSom(child, filnavnet);
    }
    bool Gem(TMDIChild* child) { return m_documents->Gem(child); }
    bool GemSomDokument(TMDIChild* child) { return m_documents->GemSomDokument(child); }
    void gemAlle() { m_documents->gemAlle(); }
    bool Luk(TMDIChild* child) { return m_documents->Luk(child); }
    void lukDokument(const QString& filnavn, TMDIChild* except = nullptr)
    {
        m_documents->lukDokument(filnavn, except);
    }
    void LukAlle() { m_documents->LukAlle(); }
    void FormShow();
    void GemOpt();
    // The system asked the program to end: settings are written, the documents are left
    // unsaved for the recovery copies to bring back, and the event loops end. Nothing is
    // asked from here on.
    void quitWithoutQuestions();
    void showDocumentInformation() { m_documentActions->showDocumentInformation(); }
    void updateActions();
    void updateCaption();
    // "Udskriv dokument...": the print window, then the active document printed.
    bool printDocument() { return m_documentActions->printDocument(); }
    bool printActive(Tprintform& form) { return m_documentActions->printActive(form); }
    Tprintform* printform() const { return m_documentActions->printform(); }
    // "Ny fil...": a new document of the chosen row's type, from its template when asked.
    void AnewFileExecute();
    void newFromTemplate(const std::optional<TemplateRow>& row)
    {
        m_documents->newFromTemplate(row);
    }
    FileTypes& fileTypes() const { return *m_fileTypes; }
    FontTools& fontTools() const { return *m_fontTools; }
    QFontComboBox* fontBox() const { return m_frame->buttonBar()->fontBox(); }
    TFontSizeComboBox* sizeBox() const { return m_frame->sizeBox(); }

    Documents* documents() const { return m_documents; }
    DocumentArea* documentArea() const { return m_frame->documentArea(); }
    Workbench& workbench() const { return *m_workbench; }
    // The first part of that class; null when there is none.
    template <class Part> Part* part() const
    {
        for (const auto& p : m_parts) {
            if (auto* found = dynamic_cast<Part*>(p.get()))
                return found;
        }
        return nullptr;
    }
    TMDIChild* activeDocument() const { return m_documents->active(); }
    MainActions& actions() const { return *m_actions; }
    RunActions& runActions() const { return *m_runActions; }
    Tmappeform* mappeform() const { return m_mappeform; }
    FilePanel* filePanel() const { return m_filePart->panel(); }
    QComboBox* filtypeBox() const { return m_frame->buttonBar()->filtypeBox(); }
    QString statusPanel(int panel) const { return m_frame->statusPanel(panel); }
    SettingsWindows& settingsWindows() { return m_settingsWindows; }

    // DocumentHost
    QFont documentFont() const override;
    QString scriptMappe() const override { return folders.scriptMappe; }
    QString objektdir() const override { return stier.objektdir; }
    ScriptSwitches scriptSwitches() const override
    {
        return { m_opt.AnvendPU, m_opt.AnvendStrukturFocus, m_opt.AnvendAutoWord };
    }
    void setScriptSwitches(const ScriptSwitches& switches) override;
    QAction* hostAction(HostAction which) override;
    Prompter& prompter() override { return m_prompter; }
    void setStatusPanel(int panel, const QString& text) override
    {
        m_frame->setStatusPanel(panel, text);
    }
    void showDocumentFont(const QFont& font) override { m_fontTools->showFont(font); }
    ScriptAssistHost* scriptAssistHost() override;
    InformationsAabner* informationsAabner() override { return m_workbench->informationsAabner(); }
    MainScriptHelp* scriptHelp() const { return m_scriptHelp; }

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void FormCreate();
    void createParts();
    void applyOptions();
    void collectOptions();
    void connectActions();
    void registerSettingsWindows();

    Platform& m_platform;
    QStringList m_arguments;
    MainOptions m_opt;
    PrompterProxy m_prompter;
    QuietPrompter m_quietPrompter;
    bool m_quitting = false;
    std::unique_ptr<MainActions> m_actions;
    MainFrame* m_frame = nullptr;
    std::unique_ptr<Workbench> m_workbench;
    Documents* m_documents = nullptr;
    // Made in order, destroyed in reverse, before the frame's widgets.
    std::vector<std::unique_ptr<WorkbenchPart>> m_parts;
    FilePanelPart* m_filePart = nullptr;
    MainScriptHelp* m_scriptHelp = nullptr;
    RunActions* m_runActions = nullptr;
    DocumentActions* m_documentActions = nullptr;
    FileTypes* m_fileTypes = nullptr;
    EditActions* m_editActions = nullptr;
    FontTools* m_fontTools = nullptr;
    QTimer* m_idleTimer;
    QPointer<Tmappeform> m_mappeform;
    SettingsWindows m_settingsWindows;
};
