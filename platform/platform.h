// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "volumes.h"

#include <memory>
#include <QList>
#include <QString>

// The user's and the shared special folders the file manager offers.
enum class SpecialFolder {
    Desktop,
    Documents,
    Pictures,
    Music,
    Videos,
    CommonDocuments,
    CommonMusic,
    CommonPictures,
    CommonVideos,
};

// The operating-system services the programs use, behind one small interface so that the
// Linux and Windows implementations stay in this folder and tests can stand in for them.
// Shell start, the recycle bin, special folders and volumes join this interface as the
// parts of the program that need them arrive.
class Platform {
public:
    virtual ~Platform() = default;

    // The name of the user logged on to the system; empty when the system gives none.
    virtual QString userName() const = 0;
    // The program's own folder, without a trailing separator: where programfiler/, ikoner/
    // and the work folder's seed lie (beside the executable in a build, share/ravnpen when
    // installed). Sibling programs are started from here too.
    virtual QString programDir() const = 0;
    // The work folder: $RAVNPEN_HOME when set, else the user's home + "/Ravnpenmappe".
    virtual QString workFolder() const = 0;

    // The rest has the system's own answer by default; tests override what they stage.

    // The special folder; empty when the system has none or it does not exist.
    virtual QString specialFolder(SpecialFolder which) const;
    // Mounted volumes (the drives) and the one that holds a path.
    virtual QList<Volume> volumes() const;
    virtual Volume volumeOf(const QString& path) const;
    // The recycle bin: one entry into it, silently; emptying all of it.
    virtual bool moveToTrash(const QString& path) const;
    virtual bool emptyTrash() const;
    // Where copies of modified documents are kept for after a crash; empty: no copies
    // (the default, so windows built in tests leave the user's state alone).
    virtual QString recoveryFolder() const { return {}; }
};

// The implementation for the system the program runs on.
std::unique_ptr<Platform> makeSystemPlatform();
