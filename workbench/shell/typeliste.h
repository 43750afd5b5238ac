// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The user's list of file types, kept in typeliste.txt as three lines an entry: the name,
// the mask ("*.vbs" or "*.*") and "1" when the type is active.
struct FileType {
    QString name;
    QString mask;
    bool active = true;
    bool operator==(const FileType&) const = default;
};

// A row of the "Vælg filtype" list: a type to start a document of, from its template.
struct TemplateRow {
    QString name;
    QString mask;
    bool useTemplate = false;
};

namespace Typeliste {

// Reads the entries from the file's lines; an incomplete last entry is left out.
QList<FileType> fromLines(const QStringList& filliste);
QStringList toLines(const QList<FileType>& types);

// The lists made from the active types, in list order.
QStringList typeBoxEntries(const QList<FileType>& types); // "Navn (*.ext)"
QStringList filterEntries(const QList<FileType>& types); // the same, for the file panel
QString filterText(const QList<FileType>& types); // "Navn (*.ext)|*.ext|..."
QList<TemplateRow> templateRows(const QList<FileType>& types); // without "*.*"

// The rows "Vælg filtype" shows while no type list has been saved.
QList<TemplateRow> defaultTemplateRows();

// The mask typed into the "Filtyper" window: "vbs", ".vbs", "*.vbs" and "a.vbs" all give
// "*.vbs"; "*.*" stays.
QString maskFromInput(const QString& typed);

// True when a type's mask, without its "*", equals the extension ignoring case.
bool isItTextfile(const QList<FileType>& types, const QString& ext);

// The kind name of an extension, compared exactly; "ukendt" for others.
QString DokumentType(const QString& ext);

// The extension of a template row's mask: "*.vbs" gives ".vbs", an empty mask none.
QString extensionOfMask(const QString& mask);

} // namespace Typeliste
