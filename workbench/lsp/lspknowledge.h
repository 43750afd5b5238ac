// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "shared/result.h"
#include "workbench/scripthelp/strukturliste.h"
#include "workbench/vbscript/vbstypemodel.h"

#include <QHash>
#include <QString>

// What the server knows of the scripting objects: the type model the analysis reads (from
// the object structure and the type file), the structure itself for the Danish definitions,
// and the help pages. Built once and then only read, so analysis threads share it without
// locks.
namespace Lsp {

class Knowledge {
public:
    Knowledge() = default;
    Knowledge(StrukturListe structure, Vbs::TypeModel model, QString helpFolder);

    // The structure and type model of a work folder, as "--lint" reads them (the type file
    // from seedFolder when the work folder has none); fails when the structure cannot be
    // read.
    static Result<Knowledge> load(const QString& workFolder, const QString& seedFolder);

    const ObjektStruktur& structure() const { return m_structure; }
    const Vbs::TypeModel& typeModel() const { return m_model; }

    // The object node of a type (without regard to case) that has members; -1 for none.
    int objectNode(QStringView type) const;
    // A member's node under its type's object node; -1 when the structure has none.
    int memberNode(QStringView type, QStringView member) const;
    // VBScript's own words: statements, functions, constants and keywords.
    const QList<int>& languageWords() const { return m_languageWords; }
    int languageWord(QStringView name) const;
    // The syntax line and first paragraph of a node's help page, as plain text lines;
    // empty when there is no page.
    QStringList helpSummary(int node) const;

private:
    StrukturListe m_structure;
    Vbs::TypeModel m_model;
    QString m_helpFolder;
    QHash<QString, int> m_objects; // lower-case name -> object node with members
    QHash<QString, int> m_words; // lower-case name -> language word node
    QList<int> m_languageWords;
};

} // namespace Lsp
