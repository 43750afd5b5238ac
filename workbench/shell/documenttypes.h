// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

// Which names the program opens as documents straight from the command line.
bool isKnownDocumentExtension(const QString& path);

// The extension a new document gets from an entry of the file-type box, "Vbscript (*.vbs)"
// giving ".vbs"; "*.*" and an empty entry give no extension.
QString extensionFromTypeEntry(const QString& entry);

// The file panel's filters while no type list has been saved yet.
QStringList builtInFilters();
