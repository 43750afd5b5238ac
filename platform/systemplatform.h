#pragma once

#include "platform.h"

class SystemPlatform : public Platform {
public:
    QString userName() const override;
    QString programDir() const override;
    QString workFolder() const override;
};
