// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/platform.h"
#include "platform/trash.h"

#include <QStringList>

// A platform whose user and folders the test chooses.
class FakePlatform : public Platform {
public:
    QString user;
    QString program;
    QString work;
    QString recovery; // empty: no crash-recovery copies
    // The volumes whose trash "empty" reaches besides the home trash: never the machine's
    // real volumes, whose trash belongs to the user running the tests.
    QStringList trashVolumes;

    QString userName() const override { return user; }
    QString programDir() const override { return program; }
    QString workFolder() const override { return work; }
    QString recoveryFolder() const override { return recovery; }
    bool emptyTrash() const override { return Trash::empty(trashVolumes); }
};
