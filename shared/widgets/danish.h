// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QCoreApplication;

// Qt's own texts (standard buttons, file and colour dialogs, context menus of edit fields) in
// Danish, from Qt's translations. False when they are not installed; the texts then stay
// English and nothing else changes.
bool installDanishTranslations(QCoreApplication& app);
