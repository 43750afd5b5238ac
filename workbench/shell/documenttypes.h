#pragma once

#include <QString>
#include <QStringList>

// Which names the program opens as documents straight from the command line.
bool isKnownDocumentExtension(const QString& path);

// The extension a new document gets from an entry of the file-type box, "Vbscript (*.vbs)"
// giving ".vbs"; "*.*" and an empty entry give no extension.
QString extensionFromTypeEntry(const QString& entry);

// The file-type box's entries when no type list has been saved yet.
QStringList defaultTypeEntries();

// The kind name of an extension ("Vbscript" for ".vbs"), compared case-sensitively;
// "ukendt" for one that is not in the list.
QString documentKindName(const QString& docExt, const QStringList& entries = defaultTypeEntries());
