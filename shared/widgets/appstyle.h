// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QApplication;

// Applies the programs' visual style "Iceberg Classico", light or dark. When the style
// cannot be loaded the standard look stays and false is returned.
bool applyIcebergClassico(QApplication& app, bool dark = false);

// Applies the variant the user chose in the work folder's settings (see appearance.h).
// May be called again after the choice changed. Returns whether the dark variant is on.
bool applyChosenStyle(QApplication& app, const QString& workFolder);
