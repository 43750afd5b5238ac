#pragma once

#include <functional>
#include <QList>
#include <QString>

// The windows whose settings are written at program end. A window that reads its file at
// its first showing is written only when it was shown during the run (so a file is never
// rewritten from values that were not read); some are written always. Adding a window is
// one call to add().
class SettingsWindows {
public:
    enum class When { IfShown, Always };

    void add(QString name, When when, std::function<bool()> wasShown, std::function<void()> gemOpt)
    {
        m_entries.append({ std::move(name), when, std::move(wasShown), std::move(gemOpt) });
    }

    // Runs the writers in the order they were added; returns the names written.
    QStringList saveAll() const
    {
        QStringList written;
        for (const Entry& e : m_entries) {
            if (e.when == When::Always || (e.wasShown && e.wasShown())) {
                e.gemOpt();
                written.append(e.name);
            }
        }
        return written;
    }

private:
    struct Entry {
        QString name;
        When when;
        std::function<bool()> wasShown;
        std::function<void()> gemOpt;
    };
    QList<Entry> m_entries;
};
