// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>

struct Stier;

// The folders the file panel's folder menu moves to beyond the personal ones: the user's
// and all users' special folders and two of the workbench's own.
namespace FilpanelMapper {

struct Handling {
    const char* navn; // the action's name, "Adokudir"
    const char* caption;
    const char* hint;
};

// In the order of the menu: Adokudir, Adesktopdir, Aklichedir, Aobjektdir, then those of
// "Andre mapper".
const QList<Handling>& handlinger();

struct Svar {
    QString mappe; // empty when the folder could not be found
    QString fejl; // then the message to show
};

// The folder an action goes to now; the special folders are looked up each time.
Svar find(const QString& navn, const Stier& stier);

} // namespace FilpanelMapper
