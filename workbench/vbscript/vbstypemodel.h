// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "shared/result.h"
#include "vbsname.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

class ObjektStruktur;

// What the analysis knows about the objects a script uses: their members, what a member
// gives back, what a ProgID or moniker creates. It is filled from the object structure (the
// members and whether each is a method) and from the type file vbstyper.txt of the work
// folder (everything the structure does not say). Names are compared without regard to
// case; answers keep the spelling they were given in.
namespace Vbs {

struct MemberInfo {
    QString name;
    bool method = false; // a property when false
    QString result; // the object type it gives back; empty when unknown or not an object
    int minArguments = -1; // -1: not known, so never checked
    int maxArguments = -1; // -1 with a known minimum: any number from the minimum
};

struct TypeInfo {
    QString name;
    NameHash<MemberInfo> members; // by lower-case name
    bool open = false; // has members nobody lists (a WMI object): unknown members are fine
    QString element; // the type For Each gives, and an index (coll(i)) gives; may be empty
    // The member used when the object stands where a value is wanted. hasDefault false with
    // defaultKnown true: the object has none, so assigning it without Set stops the script.
    bool defaultKnown = false;
    bool hasDefault = false;
};

class TypeModel {
public:
    // The objects of a structure: each object node with members becomes a type of that name,
    // its member nodes (icon 1 a method, icon 2 a property) its members. Adds to what is there.
    void addStructure(const ObjektStruktur& structure);

    // Reads the type file's text (format in the README). Lines it cannot read are skipped
    // and described, "linje N: ..." in Danish, in the returned list; the rest still counts.
    QStringList addTypeFile(const QString& text);

    const TypeInfo* type(QStringView name) const;
    // A member of a type; nullptr when the type or the member is not known.
    const MemberInfo* member(QStringView type, QStringView name) const;
    // A language function or a global object's method: "MsgBox", "Left" (argument counts).
    const MemberInfo* function(QStringView name) const;
    // The type CreateObject("progId") gives; empty when not known.
    QString progIdType(QStringView progId) const;
    // The type GetObject("moniker...") gives, by the longest listed prefix; empty when none.
    QString monikerType(QStringView moniker) const;
    // The type of an object every script has (WScript, Err); empty for other names.
    QString globalObject(QStringView name) const;
    // The global objects' names, as the type file spells them.
    QStringList globalObjects() const;
    // True when the type is listed with members and not open, so an unknown member on it
    // is worth a report.
    bool isClosed(QStringView type) const;

private:
    TypeInfo& ensureType(const QString& name);
    MemberInfo& ensureMember(const QString& qualified, bool* ok);
    QString readLine(const QStringList& words);

    NameHash<TypeInfo> m_types;
    NameHash<MemberInfo> m_functions;
    QHash<QString, QString> m_progIds;
    QList<std::pair<QString, QString>> m_monikers; // lower-case prefix, type
    NameHash<std::pair<QString, QString>> m_globals; // lower-case name: name, type
};

// The type model of a work folder: strukturobjekter/allestrukturer.txt with alledata.txt,
// and strukturobjekter/vbstyper.txt, that one from seedFolder (the shipped work folder) when
// the work folder has none: a work folder made by an older version lacks it. A missing or
// unreadable file leaves its part empty; the Danish descriptions of what could not be read
// come back in problems when given.
TypeModel loadTypeModel(const QString& workFolder, const QString& seedFolder = QString(),
    QStringList* problems = nullptr);

// The type file's name in a work folder.
QString typeFilePath(const QString& workFolder);

} // namespace Vbs
