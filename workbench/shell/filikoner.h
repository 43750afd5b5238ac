// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <mutex>
#include <QFileIconProvider>
#include <QHash>

// The file list's icons, looked up once per name ending. Behind a file's icon is a lookup in
// the icon themes by its type, which walks every folder of every theme (some 650 for
// hicolor); Qt looks again for each file whose type has no icon there, so a folder of
// scripts took that walk for every script, most of the start-up of the main window.
class FilIkoner : public QFileIconProvider {
public:
    using QFileIconProvider::icon;
    QIcon icon(const QFileInfo& info) const override;

private:
    mutable std::mutex m_laas;
    mutable QHash<QString, QIcon> m_efterEndelse;
};
