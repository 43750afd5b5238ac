// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target for the settings-file helper: any file loads, every value can be asked
// for without leaving the file's lines, and a loaded file saved again loads with the same
// lines.

#include "fuzzsupport.h"
#include "shared/settingsfile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString path = Fuzz::scratch(QStringLiteral("options.txt"));
    Fuzz::writeFile(path, Fuzz::bytes(data, size));
    const SettingsFile f = SettingsFile::load(path);
    Fuzz::check(f.exists(), "an existing file is not found");
    for (int line = -1; line <= f.count() + 1; ++line) {
        const bool inside = line >= 1 && line <= f.count();
        const QString text = f.text(line, QStringLiteral("standard"));
        Fuzz::check(inside || text == QLatin1String("standard"), "a missing line has a text");
        Fuzz::check(!text.contains(u'\n') && !text.contains(u'\r'), "a value spans lines");
        const int a = f.integer(line, 7), b = f.integer(line, 8);
        Fuzz::check(a == b || (a == 7 && b == 8), "a number depends on its fallback");
        Fuzz::check(inside || f.truth(line, true), "a missing truth value lost its default");
    }

    const QString copy = Fuzz::scratch(QStringLiteral("copy.txt"));
    Fuzz::check(f.save(copy).ok(), "saving failed");
    const SettingsFile back = SettingsFile::load(copy);
    Fuzz::check(back.lines() == f.lines(), "the lines changed by saving and loading");

    // Values added by a window never break the file's line layout.
    SettingsFile built;
    for (const QString& line : f.lines())
        built.add(line + QStringLiteral("\r\n") + line);
    built.add(true).add(-2147483647 - 1);
    Fuzz::check(built.save(copy).ok(), "saving built values failed");
    const SettingsFile reread = SettingsFile::load(copy);
    Fuzz::check(reread.count() == f.count() + 2, "a value added made extra lines");
    Fuzz::check(reread.integer(reread.count(), 0) == -2147483647 - 1, "the smallest int changed");
    return 0;
}
