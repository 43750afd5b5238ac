// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "shared/prompter.h"

#include <QDir>
#include <QFileInfo>
#include <QString>
#include <QStringList>

class DocumentEditor;
class OpenDocuments;
class Prompter;

// What the find, bookmark and description windows need of the main window.
class FindHost {
public:
    virtual ~FindHost() = default;

    virtual OpenDocuments& dokumenter() = 0;
    // The active document's editor; null while no document is open.
    virtual DocumentEditor* aktivEditor() = 0;
    // After a search moved the caret: the status bar's caret position and the like.
    virtual void caretOpdatering() = 0;
    // The open routine: opens the file, or brings it forward when it is open already.
    virtual void aabnFil(const QString& sti) = 0;
    virtual Prompter& prompter() = 0;
    // A topic of the program information.
    virtual void programInfo(const QString& emne) = 0;

    // The file panel's folder and its file-type filter (entries like "VBScript (*.vbs)").
    virtual QString filpanelMappe() const = 0;
    virtual QStringList filtre() const { return {}; }
    virtual int valgtFilter() const { return 0; }

    // Asks for a folder under `caption`, starting at `start` (the current folder when that is
    // no folder); the chosen folder without a trailing separator, empty when none was chosen.
    // The main window asks through its folder picker; this plain way asks the prompter.
    virtual QString vaelgMappe(const QString& start, const QString& caption)
    {
        const QString from = QFileInfo(start).isDir() ? start : QDir::currentPath();
        const QString valgt = prompter().chooseFolder(caption, from);
        return valgt.isEmpty() || !QFileInfo(valgt).isDir() ? QString() : QDir::cleanPath(valgt);
    }
};
