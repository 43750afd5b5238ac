// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The analysis's insides, shared by its source files; include vbsanalysis.h instead.

#include "vbsanalysis.h"
#include "vbssyntax.h"

#include <functional>
#include <QHash>
#include <QSet>
#include <vector>

namespace Vbs {

using ScopeNames = Analysis::ScopeNames;

// The symbol a name means in a scope: the scope, then the scopes around it.
int lookup(const Analysis& a, const ScopeNames& names, const QString& name, int scope);
// The scope of the class of the script with that name, or -1.
int classScope(const Analysis& a, const ScopeNames& names, const QString& type);

// The object type of an expression, from the symbols' types and the model.
class Evaluator {
public:
    Evaluator(const Analysis& a, const ScopeNames& names, const TypeModel& model,
        std::function<QString(int)> symbolType)
        : m_a(a)
        , m_names(names)
        , m_model(model)
        , m_symbolType(std::move(symbolType))
    { }

    // withType is the type of the innermost With's subject ("" when none or unknown).
    QString type(const Expr* e, int scope, const QString& withType) const;
    // The type a member gives on an object of a type; "" when unknown.
    QString memberType(const QString& base, const QString& member, bool withArguments) const;
    // The symbol a name means: what the analysis found, else looked up in the scope.
    int resolved(const Expr& name, int scope) const;
    // The symbol of a member of a script class; -1 when the type is no class of the script.
    int classMember(const QString& type, const QString& member) const;
    QString baseType(const Expr& member, int scope, const QString& withType) const;
    // The type For Each gives on a collection of that type; "" when unknown.
    QString element(const QString& type) const;

private:
    QString callType(const Expr& call, int scope, const QString& withType) const;

    const Analysis& m_a;
    const ScopeNames& m_names;
    const TypeModel& m_model;
    std::function<QString(int)> m_symbolType;
};

// Where an expression is evaluated: its scope and the With around it (index into the
// analyser's With frames, -1 for none).
struct Place {
    int scope = 0;
    int with = -1;
};

// One program (a block of a file) analysed into the shared Analysis.
class Analyser {
public:
    Analyser(Analysis& a, ScopeNames& names, const TypeModel& model);

    // First every block's definitions, then the uses of all of them: names defined in a
    // later block of a .wsf are known in an earlier one.
    void define(const Program& program);
    void bind(const Program& program, bool reportUndeclared);
    void check(const Program& program);
    // The undeclared names found, unless the script can declare names at run time.
    Diagnostics undeclared() const;
    void finish();

private:
    struct Assignment {
        const Expr* value = nullptr; // null: a value the analysis cannot follow
        Place place;
        bool forEach = false; // the value is the collection whose elements are assigned
    };
    struct WithFrame {
        const Expr* subject;
        Place place;
    };

    // Definitions.
    int addScope(ScopeKind kind, const Stmt* s, int parent, int symbol);
    int addSymbol(const QString& name, SymbolKind kind, int scope, Position at);
    void defineBody(const Body& body, int scope);
    void defineStatement(const Stmt& s, int scope);
    void defineProcedure(const Stmt& s, int scope);

    // Uses.
    void bindBody(const Body& body, Place place);
    void bindStatement(const Stmt& s, Place place);
    void bindAssign(const Stmt& s, Place place);
    void bindReDim(const Stmt& s, Place place);
    void bindCounter(const Stmt& s, Place place);
    void bindCallArguments(const Expr& call, Place place);
    bool anyClassHas(const QString& member) const;
    void bindExpr(const Expr* e, Place place);
    int use(const Expr& name, Place place, bool write);
    void newOf(const Expr& e);
    void assign(int symbol, Assignment assignment);

    // Types and checks.
    QString symbolType(int symbol);
    QString assignedType(const Assignment& a);
    QString withType(int frame);
    void checkBody(const Body& body, Place place);
    void checkStatement(const Stmt& s, Place place);
    void checkExpr(const Expr* e, Place place);
    void checkMember(const Expr& e, Place place);
    void checkCall(const Expr& call, const Expr* callee, Place place);
    void checkArgumentCount(const Expr& callee, int given, Place place);
    void checkMissingSet(const Stmt& s, Place place);
    void report(const char* code, Severity severity, Position at, const QString& text);
    void span(Position at, const QString& name, const QString& type);

    Analysis& m_a;
    ScopeNames& m_names;
    const TypeModel& m_model;
    Evaluator m_eval;
    QHash<const Stmt*, int> m_scopeOf;
    std::vector<std::vector<Assignment>> m_assignments; // per symbol
    std::vector<bool> m_spoiled; // per symbol: assigned something the analysis cannot follow
    std::vector<int> m_typeState; // per symbol: 0 not worked out, 1 working, 2 done
    std::vector<WithFrame> m_withFrames;
    QHash<const Stmt*, int> m_frameOf; // a With statement's frame
    QSet<int> m_classesWithDefault; // class scopes with a Default member
    Diagnostics m_undeclared;
    bool m_executes = false; // Execute or ExecuteGlobal runs code the analysis cannot see
    bool m_reportUndeclared = false;
    bool m_pageScript = false; // uses window or document: the script of a page
};

} // namespace Vbs
