// SPDX-License-Identifier: GPL-3.0-or-later
#include "infooptions.h"

#include "shared/settingsfields.h"

// fundet is the flag the loader is given for a found file; the file's values follow the order of
// fields().
InfoOptions InfoOptions::hent(const QString& path)
{
    return SettingsFields::load(path, &InfoOptions::fundet);
}

Status InfoOptions::gem(const QString& path) const
{
    return SettingsFields::save(*this, path);
}

// The same load and save for the history window's size.
UrlboksOptions UrlboksOptions::hent(const QString& path)
{
    return SettingsFields::load(path, &UrlboksOptions::fundet);
}

Status UrlboksOptions::gem(const QString& path) const
{
    return SettingsFields::save(*this, path);
}
