// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

// What the WMI generator needs of the main window: the shell start of the run service, the
// file panel, the open routine and the user's WMI folder.
class WmiHost {
public:
    virtual ~WmiHost() = default;

    // The user's WMI folder, where written scripts go; empty when it is not set.
    virtual QString wmiMappe() const = 0;
    // Starts a file through the run service (the shell's "open" verb) in folder, which
    // reports a failed start itself; the shell's code, above 32 for success.
    virtual int openFile(const QString& file, const QStringList& arguments, const QString& folder)
        = 0;
    // The file panel shows this folder.
    virtual void showFolder(const QString& folder) = 0;
    // The file panel lists its folder again.
    virtual void refreshFiles() = 0;
    // The main window's "WMI mappe" command, for a WMI folder that does not exist.
    virtual void wmiFolderMissing() = 0;
    // Opens a file as a document without moving the file panel to its folder.
    virtual void openDocument(const QString& file) = 0;
};
