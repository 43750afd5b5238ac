// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "bygger.h"
#include "shared/struktur/strukturmodel.h"

#include <memory>
#include <QMainWindow>

class QAction;
class QButtonGroup;
class QCheckBox;
class QFileSystemModel;
class QLabel;
class QLineEdit;
class QListView;
class QListWidget;
class QTabWidget;
class QtPrompter;
class Launcher;
class ScriptHost;
class ShellStart;
class TeditForm;
class Tprintform;
class TStruktur;

namespace Tavlebygger {

class Tmappeform;

// Tavlebygger's main window "Struktur konstruktøren": the registered structures on the
// page "Projekter", the loaded structure's tree and node fields on the page "Strukturen".
// It wires the controls to Bygger, which does the work.
class TMainForm : public QMainWindow {
    Q_OBJECT
public:
    // `prompter` may be null: the window then asks through its own question boxes.
    explicit TMainForm(QString progdir, Prompter* prompter = nullptr, QWidget* parent = nullptr);
    ~TMainForm() override;

    Bygger& bygger() { return *m_bygger; }
    StrukturModel& model() { return m_model; }
    TeditForm* editForm() const { return m_editForm; }
    Tmappeform* mappeForm() const { return m_mappeForm; }
    Tprintform* printForm() const { return m_printForm; }
    TStruktur* tree() const { return m_tree; }
    QTabWidget* pages() const { return m_pages; }
    QListWidget* strukturboks() const { return m_strukturboks; }

    void LoadStrukturBoks();
    void ClearToNew(bool focus);
    void GemOpt() const;
    // The system asks the program to end (SIGTERM, SIGHUP): no questions; the settings
    // are written and what is not saved is kept as copies under `ikkeGemtRod` (see
    // IkkeGemt). Set where before the request can come.
    void quitWithoutQuestions();
    void setIkkeGemtRod(const QString& rod) { m_ikkeGemtRod = rod; }
    // "Gem": saves the tree, asking first when it was read only in part.
    bool gem();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QWidget* createProjekter();
    QWidget* createStrukturen();
    QWidget* createNodeFields();
    QWidget* createChoices();
    void gemOpt(Prompter& til) const;
    void createActions();
    void updateActions();
    QString chosenEntry() const;
    NodeFelter felter() const;
    void showFelter(const NodeFelter& f);
    void showStructure(const QString& entry);

    void opretKnapClick();
    void redigerKnapClick();
    void strukturboksClick();
    void sletKnapClick();
    void nodeClick();
    void enterInField();
    void shell(const QString& verb, const QString& path);

    QString m_progdir;
    std::unique_ptr<QtPrompter> m_ownPrompter;
    Prompter* m_prompter;
    QString m_ikkeGemtRod;
    bool m_quitting = false;
    StrukturModel m_model;
    std::unique_ptr<Launcher> m_launcher;
    std::unique_ptr<ScriptHost> m_host;
    std::unique_ptr<ShellStart> m_shell;
    TeditForm* m_editForm = nullptr;
    Tmappeform* m_mappeForm = nullptr;
    Tprintform* m_printForm = nullptr;
    std::unique_ptr<Bygger> m_bygger;

    QTabWidget* m_pages = nullptr;
    QListWidget* m_strukturboks = nullptr;
    QLineEdit* m_navnEdit = nullptr;
    QLineEdit* m_strukturmappeEdit = nullptr;
    QLineEdit* m_edits[3] {};
    QFileSystemModel* m_files = nullptr;
    QListView* m_filbox = nullptr;

    TStruktur* m_tree = nullptr;
    QLineEdit* m_tekstEdit = nullptr;
    QLineEdit* m_dataEdit = nullptr;
    QCheckBox* m_gemCheck = nullptr;
    QCheckBox* m_sorterCheck = nullptr;
    QCheckBox* m_autoNavn = nullptr;
    QCheckBox* m_flytmodeBox = nullptr;
    QButtonGroup* m_ikonBox = nullptr;
    QButtonGroup* m_flytBox = nullptr;
    QLabel* m_infoLabel = nullptr;
    QAction* m_clear = nullptr;
    QAction* m_insert = nullptr;
    QAction* m_rediger = nullptr;
    QAction* m_slet = nullptr;
    QAction* m_gem = nullptr;
    QAction* m_reload = nullptr;
};

} // namespace Tavlebygger
