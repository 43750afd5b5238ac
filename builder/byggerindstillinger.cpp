#include "byggerindstillinger.h"

#include "shared/settingsfile.h"

#include <QDir>
#include <QFileInfo>

namespace Vinduesplads {

QRect load(const QString& path, const QRect& designed)
{
    const SettingsFile f = SettingsFile::load(path);
    const int top = f.integer(1, designed.top());
    const int left = f.integer(2, designed.left());
    const int width = f.integer(3, designed.width());
    const int height = f.integer(4, designed.height());
    if (width <= 0 || height <= 0)
        return designed;
    return QRect(left, top, width, height);
}

Status save(const QString& path, const QRect& g)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    return SettingsFile().add(g.top()).add(g.left()).add(g.width()).add(g.height()).save(path);
}

} // namespace Vinduesplads
