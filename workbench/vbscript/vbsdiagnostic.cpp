// SPDX-License-Identifier: GPL-3.0-or-later
#include "vbsdiagnostic.h"

namespace Vbs {

// Any severity other than Fejl prints as "advarsel".
QString severityName(Severity severity)
{
    return severity == Severity::Fejl ? QStringLiteral("fejl") : QStringLiteral("advarsel");
}

} // namespace Vbs
