// SPDX-License-Identifier: GPL-3.0-or-later
#include "filikoner.h"

#include <QFileInfo>

QIcon FilIkoner::icon(const QFileInfo& info) const
{
    // Folders and other non-files go straight to the base provider and are not cached.
    if (!info.isFile())
        return QFileIconProvider::icon(info);
    // The key is the ending in lower case, so "A.TXT" and "b.txt" share one icon.
    const QString endelse = info.suffix().toLower();
    {
        const std::lock_guard<std::mutex> laas(m_laas);
        if (const auto it = m_efterEndelse.constFind(endelse); it != m_efterEndelse.cend())
            return *it;
    }
    // The slow lookup runs without the lock; two threads may both look up the same ending, and the
    // later insert replaces an equal icon.
    const QIcon ikon = QFileIconProvider::icon(info);
    const std::lock_guard<std::mutex> laas(m_laas);
    m_efterEndelse.insert(endelse, ikon);
    return ikon;
}
