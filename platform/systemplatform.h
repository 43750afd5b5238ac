// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform.h"

class SystemPlatform : public Platform {
public:
    QString userName() const override;
    QString programDir() const override;
    QString workFolder() const override;
    // $XDG_STATE_HOME/ravnpen/recovery, else ~/.local/state/ravnpen/recovery.
    QString recoveryFolder() const override;

    // The program folder for an executable in exeDir: exeDir itself in a build, where the
    // data lies beside the executables; in an installed tree (bin/ beside share/) the data's
    // folder share/ravnpen, found relative to bin/ so a moved installation still works.
    static QString programFolderFor(const QString& exeDir);
};
