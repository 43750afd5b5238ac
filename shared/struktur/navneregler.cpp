// SPDX-License-Identifier: GPL-3.0-or-later
#include "navneregler.h"

#include "shared/cp1252.h"

namespace Navneregler {

namespace {

Status refusal(const QString& name, const QString& hvad, const QString& why)
{
    return Status::failure(hvad + QStringLiteral(" \"") + name + QStringLiteral("\" ") + why);
}

} // namespace

Status checkName(const QString& name, const QString& hvad)
{
    const auto refuse = [&](const QString& why) { return refusal(name, hvad, why); };
    if (name.contains(u'/') || name.contains(u'\\'))
        return refuse(QStringLiteral("må ikke indeholde / eller \\."));
    if (name.contains(QLatin1String("..")) || name == QLatin1String("."))
        return refuse(QStringLiteral("må ikke indeholde \"..\"."));
    for (const QChar c : name) {
        if (c.unicode() < 32 || QStringLiteral(":*?\"<>|").contains(c))
            return refuse(QStringLiteral("indeholder tegn, som et filnavn ikke kan have."));
    }
    if (name.trimmed() != name || name.endsWith(u'.'))
        return refuse(QStringLiteral("må ikke begynde eller slutte med mellemrum eller punktum."));
    return {};
}

Status checkFileName(const QString& name, const QString& hvad)
{
    if (Status s = checkName(name, hvad); !s)
        return s;
    if (!Cp1252::canEncode(name))
        return refusal(
            name, hvad, QStringLiteral("indeholder tegn, som datafilen ikke kan gemme."));
    return {};
}

} // namespace Navneregler
