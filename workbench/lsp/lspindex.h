#pragma once

#include "lspknowledge.h"
#include "workbench/vbscript/vbsdiagnostic.h"
#include "workbench/vbscript/vbslexer.h"

#include <memory>
#include <QHash>
#include <QStringList>
#include <vector>

// One version of a document, analysed: its diagnostics, tokens, the names it defines and
// where each is used, and the object types of its variables. Built off the request path
// and then only read. Places are the parser's: 1-based lines and columns in UTF-16 units.
namespace Lsp {

enum class SymbolKind { Variable, Constant, Parameter, Sub, Function, Property, Class };

struct Symbol {
    QString name; // as written where it is defined
    SymbolKind kind = SymbolKind::Variable;
    Vbs::Position position; // the name in its definition
    Vbs::Position start; // the whole definition, from its first token ...
    Vbs::Position end; // ... to just after its last ("End Sub" included)
    int scope = 0; // the scope it is defined in
    int ownScope = -1; // procedures and classes: the scope of their body
    int container = -1; // the class or procedure it belongs to, -1 at the top
    QStringList parameters; // procedures, as written
    bool isPrivate = false;
};

struct Scope {
    int parent = -1;
    int owner = -1; // the procedure or class symbol, -1 for the script
    Vbs::Position start;
    Vbs::Position end;
    QHash<QString, int> names; // lower-case name -> symbol
    QHash<QString, QString> types; // lower-case variable name -> object type
};

// A name in the text that stands for a defined symbol; definitions are uses of themselves.
struct Use {
    Vbs::Position position;
    int length = 0;
    int symbol = -1;
};

struct DocumentAnalysis {
    int version = 0;
    QString fileName;
    QString text;
    Vbs::Diagnostics diagnostics; // what "ravnpen --lint" reports for the text
    std::vector<Vbs::Token> tokens; // every block's, in file order, without the End tokens
    std::vector<Symbol> symbols;
    std::vector<Scope> scopes; // 0 is the script's
    std::vector<Use> uses; // in file order

    // The innermost scope at a place.
    int scopeAt(Vbs::Position at) const;
    // The symbol a name means in a scope: its own names, then the enclosing ones.
    int resolve(QStringView name, int scope) const;
    // The use at a place (its name covers the place, or ends right at it); -1 for none.
    int useAt(Vbs::Position at) const;
    // The token covering a place or ending right at it; -1 for none.
    int tokenAt(Vbs::Position at) const;
    // The last token starting before the place; -1 for none.
    int tokenBefore(Vbs::Position at) const;
    // The object type of a variable seen from a scope ("filesystemobject", or a class's
    // name); empty when unknown.
    QString variableType(QStringView name, int scope) const;
    // The type of the chain of names and calls ending right before token `dot` (a '.'),
    // e.g. the type of fso.GetFolder(p) in "fso.GetFolder(p)."; empty when unknown.
    QString typeBeforeDot(int dot, const Knowledge& knowledge) const;
    // The class symbol a type names, -1 when it is no class of this document.
    int classNamed(QStringView type) const;
    // A member of one of this document's classes, -1 when it has none of that name.
    int classMember(int cls, QStringView member) const;
    // Every name visible from a scope, innermost first, each once.
    QList<int> visible(int scope) const;
};

// The length of a token in the text (quotes, brackets and signs counted).
int tokenLength(const Vbs::Token& token);

// Analyses one version of a document. fileName decides where the VBScript is (a .wsf's
// script blocks, all of a .vbs).
std::shared_ptr<const DocumentAnalysis> analyseDocument(
    const QString& text, const QString& fileName, int version, const Knowledge& knowledge);

} // namespace Lsp
