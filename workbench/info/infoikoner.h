// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "infostrukturer.h"

#include <QIcon>
#include <QVector>

// The viewer's three icon lists: the web structures', the script structure's (the object
// structure's pictures, so VBS.txt looks like the object panel) and the program's own.
QVector<QIcon> infoIkoner(InfoStrukturer::Ikonliste liste);
