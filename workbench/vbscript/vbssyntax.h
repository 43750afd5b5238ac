// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "vbsdiagnostic.h"

#include <memory>
#include <QString>
#include <vector>

// The syntax tree of a VBScript text: small and plain, so checks walk it without a visitor.
// Names keep the spelling of the script; compare them without regard to case.
namespace Vbs {

struct Expr;
using ExprPtr = std::unique_ptr<Expr>;

struct Expr {
    enum Kind {
        Number, // text as written
        String, // text without quotes
        Date, // text between the # signs
        Constant, // True, False, Nothing, Empty, Null; text as written
        Me,
        Name, // text is the name
        Member, // children[0].text; children empty: ".text" inside a With
        Call, // children[0] called or indexed with children[1..]; a left-out argument is null
        New, // New text
        Unary, // text is "-", "+" or "Not"; children[0] the operand
        Binary, // text is the operator (lower case for words); children[0] op children[1]
        Paren // ( children[0] )
    };
    Kind kind = Name;
    Position position; // where the expression's first token is
    Position namePosition; // Member and New: where the name after the dot or New is
    QString text;
    std::vector<ExprPtr> children;
    // Name: the symbol the analysis found it means, -1 for none (a language name);
    // kNotResolved until the analysis has looked.
    static constexpr int kNotResolved = -2;
    mutable int symbol = kNotResolved;
};

struct Stmt;
using StmtPtr = std::unique_ptr<Stmt>;
using Body = std::vector<StmtPtr>;

// A name a statement brings in: a variable, a constant or a parameter.
struct Declaration {
    QString name;
    Position position;
    bool array = false; // with () after the name
    bool byVal = false; // parameters only
    std::vector<ExprPtr> bounds; // Dim a(2, 3), ReDim a(n)
    ExprPtr value; // Const a = value
};

// One branch of an If (condition null for Else), one Case (values empty for Case Else), or
// the single body of a loop, With, procedure or class.
struct Branch {
    Position position;
    ExprPtr condition;
    std::vector<ExprPtr> values; // Case items; "a To b" and "Is > a" are Binary expressions
    Body body;
};

struct Stmt {
    enum Kind {
        OptionExplicit,
        Dim, // Dim, Private and Public variables; declarations
        Const, // declarations with values
        ReDim, // declarations with bounds; flags: Preserve
        Erase, // exprs: the arrays
        Assign, // exprs[0] = exprs[1]; flags: Set when "Set", Let when "Let"
        Call, // exprs[0] is the call; flags: CallKeyword, ParenArguments
        If, // branches; flags: SingleLine
        Select, // exprs[0] the subject; branches the cases
        For, // name the counter; exprs: from, to, step (when given); branches[0] the body
        ForEach, // name the element; exprs[0] the collection; branches[0] the body
        DoLoop, // branches[0]: condition (may be null) and body; flags: Until, ConditionAfter
        While, // branches[0]: condition and body
        With, // exprs[0]; branches[0] the body
        OnError, // flags: ResumeNext (else GoTo 0)
        Exit, // name: "Do", "For", "Sub", "Function" or "Property"
        Stop,
        Sub, // name; declarations the parameters; branches[0] the body
        Function,
        Property, // name; text: "Get", "Let" or "Set"; parameters and body as Sub
        Class // name; branches[0] the members
    };
    enum Flag {
        Public = 1,
        Private = 2,
        Default = 4,
        Preserve = 8,
        Set = 16,
        Let = 32,
        CallKeyword = 64,
        ParenArguments = 128, // the arguments came in one pair of parentheses: f(a, b)
        SingleLine = 256,
        Until = 512,
        ConditionAfter = 1024,
        ResumeNext = 2048
    };
    Kind kind = Call;
    Position position; // the statement's first token
    int flags = 0;
    QString name;
    Position namePosition;
    Position end; // Sub, Function, Property, Class, With: the token after the End line
    QString text;
    std::vector<Declaration> declarations;
    std::vector<ExprPtr> exprs;
    std::vector<Branch> branches;

    bool has(Flag f) const { return (flags & f) != 0; }
};

// A parsed text: its statements and what was wrong with it.
struct Program {
    Body body;
    Diagnostics diagnostics;
};

} // namespace Vbs
