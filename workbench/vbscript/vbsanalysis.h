// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "vbsdiagnostic.h"
#include "vbsname.h"
#include "vbstypemodel.h"

#include <QHash>
#include <QList>
#include <QString>

// Everything the program understands about one script: its reports, every name it defines
// and uses, in which scope, and the object types it can tell. The one entry point for the
// editor marks, "--lint" and the language server.
namespace Vbs {

// Diagnostic codes of the analysis beyond the parser's (see vbsdiagnostic.h).
namespace Code {
inline constexpr char Udeklareret[] = "udeklareret";
inline constexpr char UkendtMedlem[] = "ukendt-medlem";
inline constexpr char Argumenter[] = "argumenter";
inline constexpr char ManglerSet[] = "mangler-set";
} // namespace Code

enum class ScopeKind { Global, Procedure, Class };

struct Scope {
    ScopeKind kind = ScopeKind::Global;
    QString name; // the procedure's or class's name; empty for the global scope
    int parent = -1; // index in Analysis::scopes; -1 for the global scope
    int symbol = -1; // the procedure or class that makes this scope; -1 for the global scope
    Position start; // the first line of the procedure or class
    Position end; // just after its End line; for the global scope the end of the text
};

enum class SymbolKind { Variable, Constant, Parameter, Sub, Function, Property, Class };

struct Symbol {
    QString name; // as written where it is defined
    SymbolKind kind = SymbolKind::Variable;
    int scope = 0; // index in Analysis::scopes of the scope it belongs to
    Position position; // where its name is written in the definition
    bool implicit = false; // never declared: made where it is first used
    bool array = false; // Dim a(), ReDim a(n), a parameter a()
    bool isPrivate = false; // Private in a class (or at script level)
    // Procedures: the parameters' names, in order (a Property's of its Get, else of the
    // first Let or Set, the value included).
    QStringList parameters;
    // The object type the analysis infers: a variable's, what a Function or Property Get
    // returns, a class's own name; empty when unknown. A name of the type model or of a
    // class of the script. Inferred without regard to the order of statements: a
    // variable has a type only when every assignment to it gives that same type.
    QString type;
};

struct Reference {
    int symbol = -1; // index in Analysis::symbols
    Position position; // the name's first character
    int length = 0; // the name's length in characters
    bool definition = false; // the place that defines the symbol
    bool write = false; // assigned to here (=, Set, For, For Each, ReDim)
};

// One analysed text. Indices into the lists stay valid as long as the Analysis lives.
class Analysis {
public:
    // What is wrong, ordered by position: syntax, the parser's checks and the checks of
    // the type model ("udeklareret", "ukendt-medlem", "argumenter", "mangler-set"). The
    // model's checks are silent wherever the type or the declaration is uncertain.
    // Each has its end: the whole wrong token or name.
    Diagnostics diagnostics;
    QList<Scope> scopes; // 0 is the global scope; the scope of a class's members is the class
    QList<Symbol> symbols;
    // Every definition and use of a symbol, in text order; a member of a script class used
    // through a variable of that class (obj.Member) is a use of the member's symbol too, and
    // so is the name after New of the class.
    QList<Reference> references;

    // The innermost scope at a position: a procedure, a class, or 0.
    int scopeAt(Position at) const;
    // The symbols a name written at a position can mean: the position's scope, its class
    // and the global scope, the inner one first where names repeat.
    QList<int> visibleAt(Position at) const;
    // The symbol a name in scope means at a position (-1 when none): the inner scope wins.
    int resolve(const QString& name, Position at) const;
    // The reference whose name covers the position (first character to just after the
    // last), or -1. A search, not a walk over the references.
    int referenceAt(Position at) const;
    // All references of one symbol, definition included, in text order.
    QList<int> referencesTo(int symbol) const;
    // The object type of the name, member or call whose name covers the position (as for
    // referenceAt), e.g. "FileSystemObject" on fso, "Folder" on fso.GetFolder; empty when
    // unknown.
    QString typeAt(Position at) const;
    // The object type of an expression written at a position, e.g. "fso.GetFolder(p)"
    // typed before a dot, with the names meaning what they mean there. Works on text the
    // script itself does not contain (an unfinished line). Empty when unknown.
    QString typeOf(const QString& expression, Position at) const;
    // The object type of the subject of the innermost With around a position, what a bare
    // ".member" there is a member of; empty when none or unknown.
    QString withTypeAt(Position at) const;
    // The members of a type: the model's, or the Public members of a class of the script.
    QList<MemberInfo> membersOf(const QString& type) const;

    // Used by analyse(); not for callers. Ordered by position.
    struct TypedSpan {
        Position position;
        int length = 0;
        QString type;
    };
    QList<TypedSpan> typedSpans;
    struct WithSpan {
        Position start; // the With
        Position end; // just after its End With
        QString type;
    };
    QList<WithSpan> withSpans; // outer Withs before the ones inside them
    using ScopeNames = QList<NameTable>; // lower-case name: symbol, per scope
    ScopeNames scopeNames;
    NameHash<int> classScopes; // lower-case class name: its scope
    const TypeModel* model = nullptr;
};

// Analyses a script file's text: the whole text for a .vbs (or a name that is no markup
// file), the VBScript blocks of a .wsf, .wsc or .hta with the file's line numbers. Blocks
// of one file share their global scope. "udeklareret" is only reported in plain script
// files whose text has no syntax error and runs no Execute or ExecuteGlobal (which can
// declare names), and with Option Explicit. The model must outlive the Analysis.
Analysis analyse(const QString& text, const QString& fileName, const TypeModel& model);

} // namespace Vbs
