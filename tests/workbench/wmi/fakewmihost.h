// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "workbench/wmi/wmihost.h"

#include <functional>
#include <QFileInfo>
#include <QStringList>

// Records what the generator asks of the main window. A "started" generator can be made
// to write its file at once, as a quick script would.
class FakeHost : public WmiHost {
public:
    QString mappe;
    int kode = 42;
    QStringList log;
    std::function<void(const QStringList&, const QString&)> vedStart;

    QString wmiMappe() const override { return mappe; }
    int openFile(const QString& file, const QStringList& arguments, const QString& folder) override
    {
        log << QStringLiteral("open %1 [%2] in %3")
                   .arg(QFileInfo(file).fileName(), arguments.join(u','), folder);
        if (vedStart)
            vedStart(arguments, folder);
        if (kode <= 32)
            log << QStringLiteral("error %1").arg(kode);
        return kode;
    }
    void showFolder(const QString& folder) override { log << "show " + folder; }
    void refreshFiles() override { log << QStringLiteral("refresh"); }
    void wmiFolderMissing() override { log << QStringLiteral("wmi folder command"); }
    void openDocument(const QString& file) override { log << "document " + file; }
};
