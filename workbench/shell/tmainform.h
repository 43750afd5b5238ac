#pragma once

#include "lastopened.h"
#include "mainoptions.h"
#include "personalfolders.h"
#include "settingswindows.h"
#include "shared/prompterproxy.h"
#include "stier.h"
#include "tmappeform.h"
#include "treopenfiler.h"
#include "typeliste.h"
#include "workbench/editor/documenthost.h"

#include <QMainWindow>
#include <QPointer>
#include <QStringList>

class ButtonBar;
class DocumentArea;
class EditActions;
class FileTypes;
class FontTools;
class Tprintform;
class TFontSizeComboBox;
class ReopenMenu;
class RunActions;
class FilePanel;
class MainActions;
class MainScriptHelp;
class Platform;
class QComboBox;
class QFontComboBox;
class QLabel;
class QSplitter;
class QTimer;
class QToolBar;
class Tmappeform;

// Ravnpen's main window: the frame of the workbench, its settings and the routines every
// part of the program reaches (open, save, close).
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
    void setShellOpener(std::function<void(const QString& path)> opener)
    {
        m_shellOpen = std::move(opener);
    }

    // Fields the rest of the program reads.
    Stier stier;
    QString Dir; // the executable's folder
    QString ikondir; // Dir + "/ikoner/"
    QString brugernavn;
    PersonalFolders folders;
    bool opstart = true;
    int NewCount = 0;
    bool ProgramLukkes = false;
    bool dontChDir = false;
    LastOpened RItem;
    TReopenFiler ReopenFiler;
    TReopenFiler ReopenDir;
    const MainOptions& options() const { return m_opt; }

    // The open routine: a new document for an empty name, else the named file.
    void openWin(const QString& name);
    bool GemSom(TMDIChild* child, const QString& filnavnet);
    bool GemSomDokument(TMDIChild* child);
    void gemAlle();
    bool closeDocument(TMDIChild* child);
    void lukDokument(const QString& filnavn, TMDIChild* except = nullptr);
    void LukAlle();
    void FormShow();
    void GemOpt();
    void refreshFolderList();
    void showDocumentInformation();
    void updateActions();
    void updateCaption();
    // "Udskriv dokument...": the print window, then the active document printed.
    bool printDocument();
    bool printActive(Tprintform& form);
    Tprintform* printform() const { return m_printform; }
    // "Ny fil...": a new document of the chosen row's type, from its template when asked.
    void AnewFileExecute();
    void newFromTemplate(const std::optional<TemplateRow>& row);
    void insertInRecentLists(TMDIChild* child);
    FileTypes& fileTypes() const { return *m_fileTypes; }
    ReopenMenu* reopenFilesMenu() const { return m_reopenFiles; }
    FontTools& fontTools() const { return *m_fontTools; }
    QFontComboBox* fontBox() const { return m_fontBox; }
    TFontSizeComboBox* sizeBox() const { return m_sizeBox; }

    DocumentArea* documents() const { return m_area; }
    TMDIChild* activeDocument() const;
    MainActions& actions() const { return *m_actions; }
    RunActions& runActions() const { return *m_runActions; }
    Tmappeform* mappeform() const { return m_mappeform; }
    FilePanel* filePanel() const { return m_filePanel; }
    QComboBox* filtypeBox() const { return m_filtypeBox; }
    QString statusPanel(int panel) const;
    SettingsWindows& settingsWindows() { return m_settingsWindows; }

    // DocumentHost
    int newCount() const override { return NewCount; }
    QFont documentFont() const override;
    QString scriptMappe() const override { return folders.scriptMappe; }
    QString objektdir() const override { return stier.objektdir; }
    ScriptSwitches scriptSwitches() const override;
    void setScriptSwitches(const ScriptSwitches& switches) override;
    QAction* hostAction(HostAction which) override;
    Prompter& prompter() override;
    void MakePU(int notNum) override;
    void SetTCindex() override;
    void RenameTab(const QString& oldCapNavn, const QString& newCapNavn) override;
    void setStatusPanel(int panel, const QString& text) override;
    void showDocumentFont(const QFont& font) override;
    bool Gem(TMDIChild* child) override;
    void cancelClosing() override { ProgramLukkes = false; }
    void documentActivated(TMDIChild* child) override;
    void documentClosing(TMDIChild* child) override;
    const StrukturOpslag* strukturOpslag() const override;
    void strukturFokus(int node) override;
    void strukturMedlemValgt(int node) override;
    void FindBeskrivelse(const QString& ord) override;
    bool visMedlemmer(TMDIChild* child, const Medlemsliste& liste, QPoint ved) override;
    void skjulPopup() override;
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
    void applyOptions();
    void collectOptions();
    void createLayout();
    QToolBar* createButtonBar();
    void createStatusBar();
    void connectActions();
    TMDIChild* createChild();
    bool writeDocument(TMDIChild* child, const QString& path);
    void showSaved(const QString& filnavn);
    void goToPersonalFolder(QString PersonalFolders::*field);
    void createRecentMenus();
    void registerSettingsWindows();
    void openPicture(const QString& path);

    Platform& m_platform;
    QStringList m_arguments;
    MainOptions m_opt;
    PrompterProxy m_prompter;
    std::function<void(const QString&)> m_shellOpen;
    FileTypes* m_fileTypes = nullptr;
    ReopenMenu* m_reopenFiles = nullptr;
    ReopenMenu* m_reopenDirs = nullptr;
    MainActions* m_actions;
    EditActions* m_editActions = nullptr;
    RunActions* m_runActions = nullptr;
    DocumentArea* m_area = nullptr;
    FilePanel* m_filePanel = nullptr;
    QWidget* m_structurePanel = nullptr;
    MainScriptHelp* m_scriptHelp = nullptr;
    QSplitter* m_splitter = nullptr;
    ButtonBar* m_buttonBar = nullptr;
    QComboBox* m_filtypeBox = nullptr;
    QFontComboBox* m_fontBox = nullptr;
    TFontSizeComboBox* m_sizeBox = nullptr;
    FontTools* m_fontTools = nullptr;
    Tprintform* m_printform = nullptr;
    bool m_printShown = false;
    QLabel* m_panels[5] = {};
    QTimer* m_gemTimer;
    QTimer* m_idleTimer;
    QPointer<Tmappeform> m_mappeform;
    SettingsWindows m_settingsWindows;
};
