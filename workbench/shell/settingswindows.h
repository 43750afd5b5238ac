// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "shared/result.h"
#include "shared/widgets/vinduespladsfil.h"

#include <functional>
#include <QList>
#include <QString>
#include <QStringList>

// The windows whose settings are written at program end. A window that reads its file at
// its first showing is written only when it was shown during the run (so a file is never
// rewritten from values that were not read); some are written always. Adding a window is
// one call to add(). A write that fails says why, and saveAll() hands the reasons on.
class SettingsWindows {
public:
    enum class When { IfShown, Always };

    void add(QString name, When when, std::function<bool()> wasShown, std::function<Status()> gem)
    {
        m_entries.append({ std::move(name), when, std::move(wasShown), std::move(gem) });
    }
    // A window whose place (and lines of its own) its VinduespladsFil keeps.
    void add(QString name, const VinduespladsFil& place, When when = When::IfShown)
    {
        add(
            std::move(name), when, [&place] { return place.read(); },
            [&place] { return place.save(); });
    }

    // Runs the writers in the order they were added; returns the names written. The messages
    // of writes that failed are added to `failures`.
    QStringList saveAll(QStringList* failures = nullptr) const
    {
        QStringList written;
        for (const Entry& e : m_entries) {
            if (e.when == When::Always || (e.wasShown && e.wasShown())) {
                const Status saved = e.gem();
                if (saved)
                    written.append(e.name);
                else if (failures)
                    failures->append(saved.error());
            }
        }
        return written;
    }

private:
    struct Entry {
        QString name;
        When when;
        std::function<bool()> wasShown;
        std::function<Status()> gem;
    };
    QList<Entry> m_entries;
};
