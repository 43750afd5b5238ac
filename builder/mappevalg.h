// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "shared/prompter.h"

#include <QString>

// The folder chooser's logic: a base folder, a new folder name typed after it, and the
// resulting path. The base folder's path ends with a separator only at the root, so below
// the root the user types the separator in front of the new name.
class MappeValg {
public:
    explicit MappeValg(QString base = QStringLiteral("/"));

    QString base() const { return m_base; }
    void setBase(const QString& folder);
    QString compose(const QString& mappenavn) const { return m_base + mappenavn; }

    // "Slet": asks, moves the base folder up to its parent and removes the old base folder
    // when it is empty. True when the folder was removed.
    bool slet(Prompter& prompter);

    // "Skrivebord"/"Dokumenter": a special folder or the message when the system has none.
    bool useSpecial(const QString& folder, const QString& missingMessage, Prompter& prompter);

    static QString displayPath(const QString& folder);

private:
    QString m_base;
};
