#pragma once

#include "shared/result.h"
#include "workbench/scripthelp/strukturliste.h"

#include <QHash>
#include <QString>

// What the server knows of the scripting objects: the object structure the program loads
// (members, kinds, Danish definitions), the objects every script has, and the help pages.
// Built once and then only read, so analysis threads share it without locks.
// Types are named in lower case, as the checker's tables name them ("filesystemobject").
namespace Lsp {

class Knowledge {
public:
    Knowledge() = default;
    Knowledge(StrukturListe structure, QHash<QString, QString> defaults, QString helpFolder);

    // The structure and the objects of a work folder ("strukturobjekter/...",
    // "options/boxfiler/default.txt"); fails when the structure cannot be read.
    static Result<Knowledge> load(const QString& workFolder);

    const ObjektStruktur& structure() const { return m_structure; }

    // The object node of that type that has members, -1 when the structure has none.
    int objectNode(QStringView type) const;
    // The type as the structure spells it ("FileSystemObject"), else as given.
    QString typeName(QStringView type) const;
    // The members of a type, in tree order.
    QList<int> members(QStringView type) const;
    int memberNode(QStringView type, QStringView member) const;
    // The type a member gives: the checker's table, else an object of the member's name
    // ("WScript.Arguments" gives "arguments"); empty when unknown.
    QString memberType(QStringView type, QStringView member) const;
    // The type CreateObject gives for a ProgID: its last part when the structure knows it
    // ("Scripting.FileSystemObject" gives "filesystemobject").
    QString progIdType(QStringView progId) const;
    // The type of a name every script has without creating it (WScript, Err).
    QString defaultObjectType(QStringView name) const;
    // Those names, as the structure spells their types.
    QStringList defaultObjects() const;
    // VBScript's own words: statements, functions, constants and keywords.
    const QList<int>& languageWords() const { return m_languageWords; }
    int languageWord(QStringView name) const;
    // The syntax line and first paragraph of a node's help page, as plain text lines;
    // empty when there is no page.
    QStringList helpSummary(int node) const;

private:
    StrukturListe m_structure;
    QHash<QString, QString> m_defaults;
    QString m_helpFolder;
    QHash<QString, int> m_objects; // lower-case name -> object node with members
    QHash<QString, int> m_words; // lower-case name -> language word node
    QList<int> m_languageWords;
};

} // namespace Lsp
