// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainoptions.h"

#include "shared/settingsfields.h"

#include <algorithm>

MainOptions mainOptionsFrom(const SettingsFile& f)
{
    if (!f.exists())
        return MainOptions();
    MainOptions o = SettingsFields::read<MainOptions>(f);
    o.hasGeometry = f.count() >= 4;

    // A font name line that was left empty would give documents no font at all.
    if (o.optname.trimmed().isEmpty())
        o.optname = MainOptions().optname;
    // A size no font box offers (say 2147483647) would give documents no readable text.
    if (o.optsize <= 0)
        o.optsize = MainOptions().optsize;
    o.optsize = std::clamp(o.optsize, MainOptions::kMinFontSize, MainOptions::kMaxFontSize);
    return o;
}

MainOptions HentOpt(const QString& optfil)
{
    return mainOptionsFrom(SettingsFile::load(optfil));
}

SettingsFile mainOptionsFile(const MainOptions& o)
{
    return SettingsFields::write(o);
}

Status GemOpt(const QString& optfil, const MainOptions& options)
{
    return mainOptionsFile(options).save(optfil);
}
