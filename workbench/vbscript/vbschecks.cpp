// SPDX-License-Identifier: GPL-3.0-or-later
#include "vbschecks.h"

#include "vbsbuiltins.h"
#include "vbsname.h"

#include <QHash>

namespace Vbs {

namespace {

// What a scope keeps about a name: the position of its first definition, its kind and, for a
// property, the letters of the procedures seen so far.
struct Definition {
    Position position;
    Stmt::Kind kind; // Dim for variables, constants and parameters
    QString propertyKinds; // "G", "L", "S" for the property procedures seen
};

// Walks the parsed program once, keeping one table of names for each scope, and gathers every
// report in m_out. run() moves m_out out, so one Checker serves one run.
class Checker {
public:
    Diagnostics run(const Program& program)
    {
        Scope global;
        scope(program.body, global);
        return std::move(m_out);
    }

private:
    using Scope = NameHash<Definition>;

    // Folding the name makes case variants collide: Dim x followed by Dim X is reported at the
    // second. A Property adds its letter when that letter is new, so Get then Let stays silent but
    // a second Get is reported. Any other repeat is reported at its own position and names the
    // first one's line.
    void define(Scope& scope, const QString& name, Position at, Stmt::Kind kind,
        const QString& propertyKind = QString())
    {
        const QString key = foldName(name);
        auto it = scope.find(key);
        if (it == scope.end()) {
            scope.insert(key, { at, kind, propertyKind });
            return;
        }
        Definition& before = it.value();
        if (kind == Stmt::Property && before.kind == Stmt::Property
            && !before.propertyKinds.contains(propertyKind)) {
            before.propertyKinds += propertyKind;
            return;
        }
        // Const and parameters are recorded as Dim as well, so a Const and a Dim of one name count
        // as two data definitions and give Fejl.
        const bool bothData = kind == Stmt::Dim && before.kind == Stmt::Dim;
        m_out.append({ QString::fromLatin1(Code::DobbeltDefinition),
            bothData ? Severity::Fejl : Severity::Advarsel, at,
            QStringLiteral("'%1' er allerede defineret i linje %2")
                .arg(name)
                .arg(before.position.line) });
    }

    // The definitions of one scope: its statements and the blocks inside them; procedures
    // and classes get scopes of their own.
    void scope(const Body& body, Scope& names)
    {
        for (const StmtPtr& s : body) {
            if (s)
                statement(*s, names);
        }
    }

    void statement(const Stmt& s, Scope& names)
    {
        switch (s.kind) {
        case Stmt::Dim:
        case Stmt::Const:
            for (const Declaration& d : s.declarations)
                define(names, d.name, d.position, Stmt::Dim);
            break;
        case Stmt::Sub:
        case Stmt::Function:
        case Stmt::Property:
            procedure(s, names);
            break;
        // The class name goes into the enclosing scope and its members into a fresh table, so a
        // member may share a name with a global without a report.
        case Stmt::Class: {
            define(names, s.name, s.namePosition, Stmt::Class);
            Scope members;
            for (const Branch& b : s.branches)
                scope(b.body, members);
            break;
        }
        case Stmt::Call:
            parenCall(s);
            break;
        // The blocks of any other statement add to the same scope, since VBScript has no block
        // scope.
        default:
            for (const Branch& b : s.branches)
                scope(b.body, names);
            break;
        }
    }

    void procedure(const Stmt& s, Scope& outer)
    {
        if (!s.name.isEmpty())
            define(outer, s.name, s.namePosition, s.kind, s.text.left(1).toUpper());
        // Parameters and the body's definitions share one table, so a local Dim that repeats a
        // parameter is reported as Fejl.
        Scope own;
        for (const Declaration& d : s.declarations)
            define(own, d.name, d.position, Stmt::Dim);
        for (const Branch& b : s.branches)
            scope(b.body, own);
    }

    void parenCall(const Stmt& s)
    {
        if (s.has(Stmt::CallKeyword) || !s.has(Stmt::ParenArguments) || s.exprs.empty())
            return;
        const Expr& call = *s.exprs[0];
        // With the callee at children[0], three or more children mean two or more arguments. f (a)
        // has fewer children and passes.
        if (call.kind != Expr::Call || call.children.size() < 3)
            return;
        const Expr* callee = call.children[0].get();
        // Any other kind of callee gets the general word "proceduren" in the message.
        const QString name = callee && (callee->kind == Expr::Name || callee->kind == Expr::Member)
            ? callee->text
            : QStringLiteral("proceduren");
        m_out.append({ QString::fromLatin1(Code::ParentesKald), Severity::Fejl, s.position,
            QStringLiteral("Et kald af '%1' uden Call kan ikke have parenteser om flere "
                           "argumenter: fjern parenteserne eller skriv Call foran")
                .arg(name) });
    }

    Diagnostics m_out;
};

} // namespace

Diagnostics checkProgram(const Program& program)
{
    return Checker().run(program);
}

} // namespace Vbs
