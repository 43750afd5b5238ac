// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// What the document browser needs of the workbench: opening and saving documents, the
// file panel's folder, the shell and the help topics. The main window's side implements it.
class BrowserHost {
public:
    virtual ~BrowserHost() = default;

    // The open routine for a chosen file.
    virtual void openDocument(const QString& path) = 0;
    // A text extension, or one listed as a text type in the file-type list (".vbs" style).
    virtual bool isTextExtension(const QString& extension) const = 0;
    // A document is open that "Gem" can save.
    virtual bool hasDocument() const = 0;
    // The name save mode proposes for the active document: its file name, or "IkkeNavngivet".
    virtual QString proposedSaveName() const = 0;
    // Saves the active document under a full name (the extension is added when missing);
    // asks before overwriting; true when it was written.
    virtual bool saveAs(const QString& filnavnet) = 0;
    // The folder shown in the main window's file panel.
    virtual QString filePanelFolder() const = 0;
    // The user's personal Scripts folder, where the browser starts when nothing else is
    // known; empty when it is not set.
    virtual QString scriptFolder() const = 0;
    // Asks the shell to "open" a file or folder.
    virtual void shellOpen(const QString& path) = 0;
    // A file or folder was renamed in the browser or its properties window: documents open
    // on it (or inside the folder) follow the new name.
    virtual void entryRenamed(const QString& from, const QString& to) = 0;
    // A topic of the program information.
    virtual void showHelp(const QString& topic) = 0;
};
