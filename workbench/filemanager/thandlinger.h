// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "filelistmodel.h"
#include "filemanagerui.h"
#include "fileoperations.h"
#include "platform/platform.h"

#include <QItemSelectionModel>
#include <QObject>
#include <QStringList>

class Prompter;
class ProgressTracker;

// An entry of the drive menu.
struct DriveMenuEntry {
    QString caption;
    int picture = 0;
};

// The file manager behind the document browser: it lists one folder into its file list
// and carries out what the user asks of the entries there. It holds the list (a model and
// its selection, which the dialog's view shows), asks its questions through the prompter and
// its windows through the FileManagerUi, reaches the file system only through the
// FileSystem it is given, and the system's volumes, special folders and trash through the
// platform.
class THandlinger : public QObject {
    Q_OBJECT
public:
    THandlinger(Platform& platform, Prompter& prompter, FileManagerUi& ui, FileSystem& fs,
        QObject* parent = nullptr);
    ~THandlinger() override;

    FileListModel* model() { return &m_model; }
    QItemSelectionModel* selection() { return &m_selection; }
    FileOperations& operations() { return m_ops; }

    // Special folders: the path, or the Danish message when the folder cannot be found.
    Result<QString> specialFolder(SpecialFolder which) const;
    // Lists a special folder, or shows its message; true when it was listed.
    bool listSpecialFolder(SpecialFolder which);

    // The shared state.
    QString Filnavn() const { return m_filnavn; }
    QString Grundmappe() const { return m_grundmappe; }
    QString Bibmappe() const { return m_bibmappe; }
    QString Dirmappe() const { return {}; }
    int AktiveStruktur = 2; // operations act on the file list only while this is 2
    QString Brugernavn;
    // The icon folder the properties window takes its icons from.
    QString ikondir;
    QStringList CopyListe1() const { return m_copyListe1; }
    // The registered files by name (they are kept with their full paths).
    QStringList CopyListe2() const;

    // Drives and the selection.
    DriveKind getDrevType(const QString& root) const;
    QString getDrevNavn(const QString& root) const;
    bool IsSelectedDirectory() const;
    QString getElementMappe() const;
    void setSelectedDataMappe(const QString& aDirectory);
    void setSelectedDataFilnavn(const QString& aFilename);
    // The folder a drop onto the list's row (or -1, empty space) goes to.
    QString getFocusFilDirectory(int row);
    // The selected row the operations act on: the current one when it is selected, else
    // the first selected; -1 for none.
    int selectedRow() const;

    // Listing and opening.
    void makeStruktur2(const QString& aDirectory, bool insertMSL = false);
    QList<DriveMenuEntry> makeDrevTekstMenu() const;
    void drevTekstKlik(const QString& caption);
    QString udfoldFilDirectory();
    void infoStruktur2();
    bool LoadPicture(const QString& fName);
    int OpenElementer();

    // Names and selection.
    void editSelected();
    QString RenameNode(
        int row, const QString& oldNodeName, const QString& newNodeName, bool nyMappe);
    bool NyMappe(const QString& aDirectory);
    void SelectMapperFiler(int actionNumber);
    bool canCopy() const;
    bool canDoIt() const;

    // Copy, move and delete.
    void InitRegister();
    bool RegisterElements(const QString& aElement);
    int CopyElementer();
    int PasteElementer(bool sletAfterCopy, int sourceStruktur = 0);
    int DeleteElementer(bool tilPapirkurven);
    bool sletFil(const QString& aFilename, bool toPapirkurv);
    int EmptyRecycleBin(bool Confirm, const QString& aDrive);

    // Properties.
    void showFileInfo(const QString& aFilename);
    void showMappeInfo();
    void showDriveInfo(const QString& aDriveTekst);
    // "Anvend": sets the two attributes of the file last shown; its path afterwards (hiding
    // renames it), nothing after a failure.
    std::optional<QString> anvendAttributter(const QString& path, bool readOnly, bool hidden);

signals:
    // The list or the selection changed: Dirmappe, Bibmappe, Grundmappe, Filnavn.
    void onDirectoryChange(
        const QString& dDir, const QString& fDir, const QString& gDir, const QString& fName);
    // A file or folder got a new name here, so whatever holds it open can follow.
    void renamed(const QString& from, const QString& to);

private:
    enum class Mode { Copy, Move, NewNames };

    void raiseDirectoryChange();
    void selectOnly(int row);
    QList<int> selectedRows() const;
    QString folderRename(int row, const QString& oldPath, QString newPath);
    QString fileRename(int row, const QString& oldPath, QString newPath);
    bool pasteAllowed(const QString& dest);
    bool countForPaste(ProgressTracker& tracker);
    Status copyFolders(
        const QString& dest, Mode mode, ProgressTracker& tracker, QStringList& toRemove);
    Status kopierFiler(
        const QString& dest, Mode mode, ProgressTracker& tracker, QStringList& toRemove);
    Status copyExisting(const QString& dest, const QStringList& eList, ProgressTracker& tracker,
        QStringList& toRemove);
    Status copyOne(const QString& from, const QString& target, bool overwrite,
        ProgressTracker& tracker, QStringList& toRemove);
    Status removeSources(const QStringList& sources, ProgressTracker& tracker);
    int pasteFailed(ProgressTracker& tracker, const Status& status, int result,
        const QString& consequence = QStringLiteral("Ingen kildeelementer er slettet."));
    // What a move that stopped in its trash step did: the sources gone and those kept.
    static QString moveSplitText(const QStringList& moved, const QStringList& kept);
    int deleteFailed(ProgressTracker& tracker, const Status& status, int result);
    Status removeEntries(
        const QList<QPair<QString, qint64>>& entries, bool toTrash, ProgressTracker& tracker);
    void relistAfterDelete(const QString& remembered, bool foldersDeleted);

    Platform& m_platform;
    Prompter& m_prompter;
    FileManagerUi& m_ui;
    FileOperations m_ops;
    FileListModel m_model;
    QItemSelectionModel m_selection;

    QString m_filnavn;
    QString m_grundmappe;
    QString m_bibmappe;
    bool m_deleteAfterCopy = false;

    QString m_sourceMappe;
    QString m_sourceDirectory;
    QStringList m_copyListe1; // folders, full paths
    // Files by full path: dropped files may come from several folders.
    QStringList m_copyFiles;
    ExistingChoice m_lastChoice = ExistingChoice::OverskrivIngen;
};
