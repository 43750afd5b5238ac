// SPDX-License-Identifier: GPL-3.0-or-later
#include "lastopened.h"

#include "platform/paths.h"
#include "shared/settingsfile.h"

void LastOpened::insert(const QString& path)
{
    // Removing the path first keeps each path once: one already fifth moves to the front, and a
    // new fifteenth pushes out the oldest.
    m_items.removeOne(path);
    m_items.prepend(path);
    while (m_items.size() > kMax)
        m_items.removeLast();
    rebuildCaptions();
}

void LastOpened::rebuildCaptions()
{
    m_captions.clear();
    for (const QString& item : std::as_const(m_items))
        m_captions.append(Paths::fileName(item));
}

void LastOpened::load(const QString& itemFile, const QString& captionFile)
{
    Q_UNUSED(captionFile) // the captions always follow from the paths
    m_items = SettingsFile::load(itemFile).lines();
    // Blank lines are dropped and the list cut to kMax before the captions are rebuilt.
    m_items.removeAll(QString());
    while (m_items.size() > kMax)
        m_items.removeLast();
    rebuildCaptions();
}

Status LastOpened::save(const QString& itemFile, const QString& captionFile) const
{
    // A failed item file stops the caption file from being written, and that failure is returned.
    if (Status s = SettingsFile(m_items).save(itemFile); !s)
        return s;
    return SettingsFile(m_captions).save(captionFile);
}
