#include "vinduesindstillinger.h"

#include "shared/settingsfile.h"

FindIndstillinger FindIndstillinger::hent(const QString& sti)
{
    const SettingsFile f = SettingsFile::load(sti);
    FindIndstillinger s;
    s.top = f.integer(1, s.top);
    s.left = f.integer(2, s.left);
    return s;
}

Status FindIndstillinger::gem(const QString& sti) const
{
    return SettingsFile().add(top).add(left).save(sti);
}

BmIndstillinger BmIndstillinger::hent(const QString& sti)
{
    const SettingsFile f = SettingsFile::load(sti);
    BmIndstillinger s;
    s.fandtesFil = f.exists();
    s.vWidth = f.integer(1, s.vWidth);
    s.vHeight = f.integer(2, s.vHeight);
    s.vTop = f.integer(3, s.vTop);
    s.vLeft = f.integer(4, s.vLeft);
    const int r = f.integer(5, s.retning);
    s.retning = r >= 0 && r <= 2 ? r : s.retning;
    s.heleOrd = f.truth(6, s.heleOrd);
    s.storeSmaa = f.truth(7, s.storeSmaa);
    s.synlig = f.truth(8, s.synlig);
    s.indlejret = f.truth(9, s.indlejret);
    return s;
}

Status BmIndstillinger::gem(const QString& sti) const
{
    return SettingsFile()
        .add(vWidth)
        .add(vHeight)
        .add(vTop)
        .add(vLeft)
        .add(retning)
        .add(heleOrd)
        .add(storeSmaa)
        .add(synlig)
        .add(indlejret)
        .save(sti);
}

BeskrivIndstillinger BeskrivIndstillinger::hent(const QString& sti)
{
    const SettingsFile f = SettingsFile::load(sti);
    BeskrivIndstillinger s;
    s.fandtesFil = f.exists();
    s.top = f.integer(1, s.top);
    s.left = f.integer(2, s.left);
    s.width = f.integer(3, s.width);
    s.height = f.integer(4, s.height);
    s.synlig = f.text(5) == QStringLiteral("1");
    return s;
}

Status BeskrivIndstillinger::gem(const QString& sti) const
{
    return SettingsFile()
        .add(top)
        .add(left)
        .add(width)
        .add(height)
        .add(synlig ? QStringLiteral("1") : QStringLiteral("2"))
        .save(sti);
}
