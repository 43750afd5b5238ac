#include "infooptions.h"

#include "shared/settingsfile.h"

InfoOptions InfoOptions::hent(const QString& path)
{
    const SettingsFile f = SettingsFile::load(path);
    InfoOptions o;
    o.fundet = f.exists();
    o.top = f.integer(1, o.top);
    o.left = f.integer(2, o.left);
    o.width = f.integer(3, o.width);
    o.height = f.integer(4, o.height);
    o.traeBredde = f.integer(5, o.traeBredde);
    return o;
}

Status InfoOptions::gem(const QString& path) const
{
    return SettingsFile().add(top).add(left).add(width).add(height).add(traeBredde).save(path);
}

UrlboksOptions UrlboksOptions::hent(const QString& path)
{
    const SettingsFile f = SettingsFile::load(path);
    UrlboksOptions o;
    o.fundet = f.exists();
    o.width = f.integer(1, o.width);
    o.height = f.integer(2, o.height);
    return o;
}

Status UrlboksOptions::gem(const QString& path) const
{
    return SettingsFile().add(width).add(height).save(path);
}
