#pragma once

#include "platform/platform.h"

// A platform whose user and folders the test chooses.
class FakePlatform : public Platform {
public:
    QString user;
    QString program;
    QString work;
    QString recovery; // empty: no crash-recovery copies

    QString userName() const override { return user; }
    QString programDir() const override { return program; }
    QString workFolder() const override { return work; }
    QString recoveryFolder() const override { return recovery; }
};
