#pragma once

#include <memory>
#include <QString>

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
    // Where copies of modified documents are kept for after a crash; empty: no copies
    // (the default, so windows built in tests leave the user's state alone).
    virtual QString recoveryFolder() const { return {}; }
};

// The implementation for the system the program runs on.
std::unique_ptr<Platform> makeSystemPlatform();
