// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "shared/result.h"
#include "workbench/filemanager/filesystem.h"
#include "workbench/filemanager/qtfilemanagerui.h"
#include "workbench/filemanager/thandlinger.h"

#include <functional>
#include <optional>
#include <QFileSystemWatcher>
#include <QHash>
#include <QStringList>
#include <QTimer>
#include <QWidget>

class BrowserHost;
class BrowserList;
class QAction;
class QEventLoop;
class QLabel;
class QLineEdit;
class QMenu;
class QStackedWidget;
class QTabBar;
class QToolButton;

// The document browser: Ravnpen's own open ("Åben dokument") and save ("Gem dokument")
// window, a small file manager on one folder over THandlinger. It stays on top and is shown
// without waiting; it opens chosen files through the host and saves through the host's
// save-as, which asks the one overwrite question.
class Topenfilform : public QWidget {
    Q_OBJECT
public:
    Topenfilform(Platform& platform, Prompter& prompter, BrowserHost& host, QString optFilnavn,
        QWidget* parent = nullptr);
    ~Topenfilform() override;

    THandlinger& funk() { return *m_funk; }
    QtFileManagerUi& fileManagerUi() { return m_ui; }

    int boxType = 0; // 0 open, 1 save
    QString Filnavnet;
    bool klipAfterCopy = false;

    // Open mode, drive menu rebuilt, shown without waiting.
    void visAaben();
    // Save mode for a document of that name, shown with the focus in the name field and
    // the folder listed (the document's own, or the personal Scripts folder for a new one;
    // empty or missing: the Scripts folder, else the folder shown stays).
    void visGem(const QString& filnavnet, const QString& folder = {});
    // Switches a shown window to save mode without showing it anew.
    void skiftTilGem(const QString& filnavnet);
    void aOpenFunk();
    // "Gem funktion": a shown window in open mode goes to save mode for the active document.
    void aGemFunk();
    // "Gem" or Enter in the name field, which takes a name for the folder shown or a full
    // path into an existing folder; true when the document was written.
    bool gemKnapClick();
    // Save mode that waits, for closing and "save all": shown over the whole program until
    // `save` has written the document under a chosen full name (true) or the window is
    // closed (false). A name `save` refuses, such as "Nej" to overwriting, keeps the window
    // open for another. One wait at a time; a second call returns false at once.
    bool gemOgVent(const QString& filnavnet, std::function<bool(const QString& filnavnet)> save,
        const QString& folder = {});
    bool venter() const { return m_venter != nullptr; }

    // Lists a folder; a folder that vanished or cannot be read is reported, and the nearest
    // folder above it that can be read is listed instead.
    void listFolder(const QString& folder);
    QString Grundmappe() const { return m_funk->Grundmappe(); }
    QStringList stiArray() const { return m_stiArray; }
    // Chooses a path tab: lists the path made of the parts up to it.
    void chooseTab(int tab);
    // Drops files on a path tab or a row of the list (-1: the list's empty space).
    void dropOnTab(int tab, const QStringList& paths);
    void dropOnList(int row, const QStringList& paths, bool fromList);

    void openDokument(const QString& aFilename);
    void redigerDokument();
    QString status() const;
    QString editFilnavn() const;
    void setEditFilnavn(const QString& text);
    QString editSti() const;
    QAction* action(const QString& name) const { return m_actions.value(name); }
    BrowserList* openbox() const { return m_openbox; }
    QTabBar* stiboxen() const { return m_stiboxen; }
    // Recomputes the enabled states (done at idle time and after every change).
    void updateActions();
    // Lists the folder again after another program (or the file panel) changed it,
    // keeping the selection where its entries are still there.
    void refreshFromDisk();

    void HentOpt();
    Status GemOpt() const;

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildWindow();
    QWidget* buildToolBar();
    QWidget* buildBottom();
    void createActions();
    QAction* makeAction(const QString& name, const QString& caption, const QString& hint,
        const QList<QKeySequence>& keys, void (Topenfilform::*slot)());
    QMenu* folderMenu(const QList<QPair<QString, SpecialFolder>>& items, const QStringList& hints);
    void rebuildDriveMenu();
    void rebuildTabs();
    void showChosenName();
    void watchFolder();
    void afterClick();
    void prepare();
    void showResult(const QString& verb, int count);
    std::optional<QString> saveTargetOf(const QString& typed);
    void listStartFolder(const QString& folder);
    int pasteInto(const QString& destDir, const QString& from);
    // Points the paste of a drop at the folder row dropped on, or the folder shown.
    QString aimDropAt(int row);

    void aGemAktiv();
    void aCopy();
    void aKlip();
    void aPaste();
    void aDelete();
    void aDeletePermanent();
    void aRename();
    void aNyMappe();
    void aMarkerAlt();
    void aMarkerIngen();
    void aMarkerInvers();
    void aEmptyRB();
    void aEleEgenskaber();
    void aDrevinfo();
    void aOpenAktuelleMappe();
    void opdater();
    void agofile();
    void aVisBillede();
    void oneDrive();
    void activated();
    void doDelete(bool toTrash);

    Platform& m_platform;
    Prompter& m_prompter;
    BrowserHost& m_host;
    QString m_optFilnavn;
    RealFileSystem m_fs;
    QtFileManagerUi m_ui;
    std::unique_ptr<THandlinger> m_funk;
    QStringList m_stiArray;
    QString m_sourceDir;
    bool m_nyMappeErOprettet = false;
    bool m_opstart = true;
    bool m_centreOnMain = false;
    QString m_startMappe;
    QEventLoop* m_venter = nullptr;
    std::function<bool(const QString&)> m_venterGem;
    bool m_venterGemt = false;

    QFileSystemWatcher m_watcher;
    QTimer m_refreshTimer;

    QHash<QString, QAction*> m_actions;
    BrowserList* m_openbox = nullptr;
    QTabBar* m_stiboxen = nullptr;
    QStackedWidget* m_bottom = nullptr;
    QLineEdit* m_editSti = nullptr;
    QLineEdit* m_editFilnavn = nullptr;
    QLabel* m_status = nullptr;
    QToolButton* m_drevKnap = nullptr;
    QMenu* m_drevMenu = nullptr;
};
