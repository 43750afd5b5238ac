// SPDX-License-Identifier: GPL-3.0-or-later
#include "vinduesindstillinger.h"

#include "shared/settingsfields.h"

// Reads the fields in the order fields() visits them; fandtesFil is the flag the loader is given
// to record whether the file was there.
BmIndstillinger BmIndstillinger::hent(const QString& sti)
{
    return SettingsFields::load(sti, &BmIndstillinger::fandtesFil);
}

Status BmIndstillinger::gem(const QString& sti) const
{
    return SettingsFields::save(*this, sti);
}
