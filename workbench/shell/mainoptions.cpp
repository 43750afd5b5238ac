#include "mainoptions.h"

#include "shared/settingsfile.h"

#include <algorithm>

MainOptions mainOptionsFrom(const SettingsFile& f)
{
    MainOptions o;
    if (!f.exists())
        return o;
    o.hasGeometry = f.count() >= 4;
    o.width = f.integer(1, o.width);
    o.height = f.integer(2, o.height);
    o.top = f.integer(3, o.top);
    o.left = f.integer(4, o.left);
    o.folderListDir = f.text(5, o.folderListDir);
    o.urlText = f.text(6, o.urlText);
    o.internBrowser = f.truth(7, o.internBrowser);
    o.filterItemIndex = f.integer(8, o.filterItemIndex);
    o.filePanelVisible = f.truth(9, o.filePanelVisible);
    o.filePanelWidth = f.integer(10, o.filePanelWidth);
    o.optsize = f.integer(11, o.optsize);
    o.optname = f.text(12, o.optname);
    o.filtypeBoxItemIndex = f.integer(13, o.filtypeBoxItemIndex);
    o.folderListHeight = f.integer(14, o.folderListHeight);
    o.showHints = f.truth(15, o.showHints);
    o.optsize2 = f.integer(16, o.optsize2);
    o.optname2 = f.text(17, o.optname2);
    o.AnvendPU = f.truth(18, o.AnvendPU);
    o.AnvendStrukturFocus = f.truth(19, o.AnvendStrukturFocus);
    o.AnvendAutoWord = f.truth(20, o.AnvendAutoWord);
    o.structurePanelVisible = f.truth(21, o.structurePanelVisible);
    o.structurePanelWidth = f.integer(22, o.structurePanelWidth);
    o.AnvendKortUdskrift = f.truth(23, o.AnvendKortUdskrift);
    o.autoSeneste = f.truth(24, o.autoSeneste);
    o.skiftDir = f.truth(25, o.skiftDir);
    o.brugernavn = f.text(26, o.brugernavn);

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
    SettingsFile f;
    f.add(o.width).add(o.height).add(o.top).add(o.left);
    f.add(o.folderListDir).add(o.urlText).add(o.internBrowser).add(o.filterItemIndex);
    f.add(o.filePanelVisible).add(o.filePanelWidth).add(o.optsize).add(o.optname);
    f.add(o.filtypeBoxItemIndex).add(o.folderListHeight).add(o.showHints).add(o.optsize2);
    f.add(o.optname2).add(o.AnvendPU).add(o.AnvendStrukturFocus).add(o.AnvendAutoWord);
    f.add(o.structurePanelVisible).add(o.structurePanelWidth).add(o.AnvendKortUdskrift);
    f.add(o.autoSeneste).add(o.skiftDir).add(o.brugernavn);
    return f;
}

Status GemOpt(const QString& optfil, const MainOptions& options)
{
    return mainOptionsFile(options).save(optfil);
}
