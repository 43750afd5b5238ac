// SPDX-License-Identifier: GPL-3.0-or-later
#include "danish.h"

#include <memory>
#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

bool installDanishTranslations(QCoreApplication& app)
{
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(
            QStringLiteral("qtbase_da"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return false;
    // Owned by the application, so the texts stay for the whole run.
    translator->setParent(&app);
    return QCoreApplication::installTranslator(translator.release());
}
