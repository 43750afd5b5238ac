#pragma once

#include "shared/result.h"

#include <QRect>
#include <QString>

// A window's place in its settings file: top, left, width, height, one a line. Reading
// keeps the designed rectangle for whatever is missing or not a number.
namespace Vinduesplads {

QRect load(const QString& path, const QRect& designed);
Status save(const QString& path, const QRect& geometry);

} // namespace Vinduesplads
