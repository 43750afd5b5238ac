// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "shared/result.h"

#include <QStringList>

// The list of the last opened documents: full paths, newest first, at most 14, with the
// file name of each entry beside it. Kept in fitem.txt and fitemcap.txt.
class LastOpened {
public:
    static constexpr int kMax = 14;

    void insert(const QString& path);
    const QStringList& items() const { return m_items; }
    const QStringList& captions() const { return m_captions; }

    void load(const QString& itemFile, const QString& captionFile);
    Status save(const QString& itemFile, const QString& captionFile) const;

private:
    void rebuildCaptions();
    QStringList m_items;
    QStringList m_captions;
};
