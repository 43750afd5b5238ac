// SPDX-License-Identifier: GPL-3.0-or-later
#include "ikkegemt.h"

#include "bygger.h"
#include "shared/prompter.h"
#include "shared/textfile.h"

#include <QDateTime>
#include <QDir>
#include <QFile>

namespace IkkeGemt {

namespace {

QString meddelelse(const QString& rod)
{
    return rod + QStringLiteral("/ikke-gemt.txt");
}

} // namespace

QString gem(const Bygger& bygger, const QString& rod)
{
    const QString mappe = rod + QStringLiteral("/ikke-gemt-")
        + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    const Result<QStringList> kopier = bygger.gemKopier(mappe);
    // Whatever was written is worth telling about, also when a part failed.
    if (QDir(mappe).exists() && !QDir(mappe).isEmpty()) {
        if (const Status s = TextFile::writeLines(meddelelse(rod), { mappe }, TextEncoding::Utf8);
            !s)
            return s.error();
    }
    return kopier ? QString() : kopier.error();
}

void meld(Prompter& prompter, const QString& rod)
{
    const auto linjer = TextFile::readLines(meddelelse(rod));
    if (!linjer || linjer->lines.isEmpty())
        return;
    const QString mappe = linjer->lines.first();
    QFile::remove(meddelelse(rod));
    prompter.information(
        QStringLiteral("Tavlebygger blev lukket af systemet, mens der var ændringer, "
                       "som ikke var gemt. Kopier af dem ligger i mappen %1.")
            .arg(QDir::toNativeSeparators(mappe)));
}

} // namespace IkkeGemt
