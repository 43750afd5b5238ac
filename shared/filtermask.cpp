// SPDX-License-Identifier: GPL-3.0-or-later
#include "filtermask.h"

namespace FilterMask {

QString entry(const QString& caption, const QString& mask)
{
    return caption + QStringLiteral(" (") + mask + u')';
}

QString of(const QString& entry)
{
    const QString trimmed = entry.trimmed();
    if (!trimmed.endsWith(u')'))
        return {};
    // Walk back to the parenthesis that opens the last group.
    int depth = 0;
    for (qsizetype i = trimmed.size() - 1; i >= 0; --i) {
        if (trimmed[i] == u')')
            ++depth;
        else if (trimmed[i] == u'(' && --depth == 0)
            return trimmed.mid(i + 1, trimmed.size() - i - 2);
    }
    return {};
}

} // namespace FilterMask
