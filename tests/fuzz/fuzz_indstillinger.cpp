// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target for the settings files read into structures of their own: the main
// window's mainoptions.txt, the viewer's information.txt and urlboks.txt, and a window's
// place. Any file reads without harm, what is written reads back the same, and a window's
// place read from a file always lies on the screen.

#include "fuzzsupport.h"
#include "shared/settingsfile.h"
#include "shared/vinduesplads.h"
#include "workbench/info/infooptions.h"
#include "workbench/shell/mainoptions.h"

#include <QGuiApplication>
#include <QScreen>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(*argc, *argv); // a screen to fit windows onto
    return 0;
}

namespace {

const QString& copyPath()
{
    static const QString path = Fuzz::scratch(QStringLiteral("indstillinger-copy.txt"));
    return path;
}

void mainOptions(const QString& path)
{
    const MainOptions o = HentOpt(path);
    Fuzz::check(!o.optname.trimmed().isEmpty() && o.optsize > 0, "a document font of nothing");
    Fuzz::check(GemOpt(copyPath(), o).ok(), "saving the main options failed");
    const SettingsFile saved = SettingsFile::load(copyPath());
    Fuzz::check(saved.count() == MainOptions::kLineCount, "the main options have other lines");
    Fuzz::check(mainOptionsFile(HentOpt(copyPath())).lines() == mainOptionsFile(o).lines(),
        "the main options changed by saving and loading");
}

void viewerOptions(const QString& path)
{
    const InfoOptions info = InfoOptions::hent(path);
    Fuzz::check(info.fundet, "an existing viewer file is not found");
    Fuzz::check(info.gem(copyPath()).ok(), "saving the viewer options failed");
    const InfoOptions info2 = InfoOptions::hent(copyPath());
    Fuzz::check(info2.top == info.top && info2.left == info.left && info2.width == info.width
            && info2.height == info.height && info2.traeBredde == info.traeBredde,
        "the viewer options changed by saving and loading");

    const UrlboksOptions url = UrlboksOptions::hent(path);
    Fuzz::check(url.gem(copyPath()).ok(), "saving the history window size failed");
    const UrlboksOptions url2 = UrlboksOptions::hent(copyPath());
    Fuzz::check(url2.width == url.width && url2.height == url.height,
        "the history window size changed by saving and loading");
}

// In 64 bits: QRect's own test overflows for areas near the ends of int.
bool inside(const QRect& r, const QRect& area)
{
    return r.width() >= 1 && r.height() >= 1 && r.left() >= area.left() && r.top() >= area.top()
        && qint64(r.left()) + r.width() <= qint64(area.left()) + area.width()
        && qint64(r.top()) + r.height() <= qint64(area.top()) + area.height();
}

void windowPlace(const QString& path)
{
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    const QRect designed(100, 120, 400, 300);
    const QRect place = Vinduesplads::load(path, designed);
    Fuzz::check(inside(place, screen), "a window's place from a file lies off the screen");
    Fuzz::check(Vinduesplads::save(copyPath(), place).ok(), "saving a window's place failed");
    Fuzz::check(Vinduesplads::load(copyPath(), designed) == place,
        "a window's place changed by saving and loading");
    const SettingsFile f = SettingsFile::load(path);
    const QPoint corner = Vinduesplads::position(f, designed.size(), designed.topLeft());
    Fuzz::check(inside(QRect(corner, designed.size()), screen), "a window's corner is off screen");

    // Lines 5 to 8 as some other available area, the first four as the wanted place.
    const qint64 x = f.integer(6, 0), y = f.integer(5, 0), w = f.integer(7, 1), h = f.integer(8, 1);
    if (w < 1 || h < 1 || x + w > INT_MAX || y + h > INT_MAX)
        return;
    const QRect area { int(x), int(y), int(w), int(h) };
    const QRect fitted = Vinduesplads::fitOnto(
        f.integer(2, 0), f.integer(1, 0), f.integer(3, 1), f.integer(4, 1), area);
    Fuzz::check(inside(fitted, area), "a fitted place lies outside its area");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString path = Fuzz::scratch(QStringLiteral("indstillinger.txt"));
    Fuzz::writeFile(path, Fuzz::bytes(data, size));
    mainOptions(path);
    viewerOptions(path);
    windowPlace(path);
    return 0;
}
