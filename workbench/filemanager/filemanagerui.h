// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <QString>
#include <QStringList>

// The windows of the file manager as values: what the confirmation, progress, existing-names
// and properties windows show. THandlinger fills them; the windows only draw them.

// Tkopieringsform: a copy, move or delete to confirm.
struct Confirmation {
    QString caption;
    QString question;
    int picture = 0; // 2 copy, 7 move, 4 delete (the dialog's 32 x 32 pictures)
    QString source;
    QString dest;
    QStringList files;
    QStringList folders;
};

// TfileExistsForm's four choices, numbered as the window shows them.
enum class ExistingChoice {
    OverskrivIngen = 0,
    OverskrivAlle = 1,
    SpoergHverGang = 2,
    OpretKopier = 3
};

// Tprogressform's controls.
struct ProgressState {
    bool visible = false;
    bool busy = false; // the hourglass cursor
    QString info = QStringLiteral("Kopierings information");
    int filePercent = 0; // pBar
    int allPercent = 0; // pBarAll, mirrored by the task bar
    QString procent = QStringLiteral("0%");
    QString resterende;
    int aktivMax = 0; // pBarAktiv
    int aktiv = 0;
    QString indlaesteMapper; // the status bar's second panel
    QString sletInfo;
};

// Tfilinfoform's three pages.
struct FilePage {
    QString path;
    QString iconFile;
    QString filnavn; // EditFilnavn
    QString placering; // EditPath
    QString stoerrelse;
    QString oprettet;
    QString aendret;
    QString aabnet;
    bool readOnly = false;
    bool hidden = false;
    QString filtype;
};

struct DrivePage {
    QString disknavn;
    QString ledig;
    QString anvendt;
    QString kapacitet;
    int brugtProcent = 0;
    QString type;
    QString filsystem;
};

struct FolderPage {
    QString mappenavn;
    QString placering;
    QString stoerrelse;
    QString indhold;
    QString oprettet;
};

class FileManagerUi {
public:
    virtual ~FileManagerUi() = default;

    // Modal; true for "Ja".
    virtual bool confirm(const Confirmation& c) = 0;
    // Modal; nothing when the window was closed without "Forsæt".
    virtual std::optional<ExistingChoice> askExisting(const QStringList& names) = 0;
    // Shows, updates or (visible false) closes the progress window; lets windows repaint.
    virtual void showProgress(const ProgressState& state) = 0;
    // True once the user asked the progress window to stop.
    virtual bool cancelRequested() { return false; }

    // Starts in-place editing of a file-list row.
    virtual void startEditing(int row) = 0;
    // Hands a file to the document browser's opener.
    virtual void openDocument(const QString& path) = 0;
    // Shows a picture in the picture viewer; false when it could not.
    virtual bool showPicture(const QString& path)
    {
        Q_UNUSED(path)
        return false;
    }

    // The properties window, one page at a time; showFolderInfo is called again while the
    // folder is counted, and returns false once the user closed the window.
    virtual void showFileInfo(const FilePage& page) = 0;
    // Closes the properties window, whose page no longer fits what was asked for.
    virtual void closeInfo() { }
    virtual bool showFolderInfo(const FolderPage& page) = 0;
    virtual void showDriveInfo(const DrivePage& page) = 0;
};
