/*
 * Builds a document's index from its parsed script blocks: symbols, nested scopes, every use of
 * each symbol, and the object types its variables hold. For each block, Builder first collects
 * every definition into its scope and then walks statements and expressions to record uses and
 * infer types, so a use above its Dim still resolves. finish() runs once after all blocks: it sets
 * where each procedure and class ends from its "End ..." tokens, adds member uses on the
 * document's own classes, and sorts the uses by place. The tokens must be in the analysis before
 * the builder runs, because New handling, closing and member uses all read them.
 */
#include "lspindex.h"

#include "workbench/scripthelp/asciitekst.h"
#include "workbench/scripthelp/medlemstabel.h"
#include "workbench/vbscript/vbsparser.h"
#include "workbench/vbscript/vbsscriptfile.h"

#include <algorithm>

namespace Lsp {

using Vbs::Expr;
using Vbs::Position;
using Vbs::Stmt;

namespace {

// Names are compared without regard to case through this lowered key, both for scope lookups and
// for types.
QString key(QStringView s)
{
    return AsciiTekst::lower(s);
}

bool less(Position a, Position b)
{
    return a.line < b.line || (a.line == b.line && a.column < b.column);
}

// Any statement that is not a procedure, class or Const, such as Dim, makes a variable.
SymbolKind kindOf(const Stmt& s)
{
    switch (s.kind) {
    case Stmt::Sub:
        return SymbolKind::Sub;
    case Stmt::Function:
        return SymbolKind::Function;
    case Stmt::Property:
        return SymbolKind::Property;
    case Stmt::Class:
        return SymbolKind::Class;
    case Stmt::Const:
        return SymbolKind::Constant;
    default:
        return SymbolKind::Variable;
    }
}

// The word that closes a definition: "End Sub", "End Class", ...
QStringView closingWord(SymbolKind kind)
{
    switch (kind) {
    case SymbolKind::Sub:
        return u"Sub";
    case SymbolKind::Function:
        return u"Function";
    case SymbolKind::Property:
        return u"Property";
    case SymbolKind::Class:
        return u"Class";
    default:
        return {};
    }
}

// Builds the index of one document: first every definition of a block (VBScript knows a
// name anywhere in its scope, also above its Dim), then every use and the types.
class Builder {
public:
    // Holds references only; the analysis and the knowledge must outlive the builder.
    Builder(DocumentAnalysis& a, const Knowledge& k)
        : m_a(a)
        , m_k(k)
    { }

    // Collecting before walking lets a use resolve to a definition further down the same block.
    // Every block's top level goes into scope 0, so all blocks share one file scope.
    void block(const Vbs::Program& program)
    {
        collect(program.body, 0, -1);
        walk(program.body, 0);
    }

    // The sort is stable, so uses at the same place keep the order in which they were recorded.
    void finish()
    {
        closeDefinitions();
        memberUses();
        std::stable_sort(m_a.uses.begin(), m_a.uses.end(),
            [](const Use& x, const Use& y) { return less(x.position, y.position); });
    }

private:
    // Adds a symbol and records its own name as a use of it, so references include the definition.
    // The first symbol of a name in a scope owns the name; a later duplicate still gets its own
    // symbol, but its use points at the first. A repeated Property part is dropped: its name
    // becomes a use of the existing property and -1 is returned. An empty name records nothing and
    // gives -1. The end starts as the end of the name; definitions get theirs in closeDefinitions.
    int define(int scope, const QString& name, SymbolKind kind, Position at, int container)
    {
        if (name.isEmpty())
            return -1;
        Symbol s;
        s.name = name;
        s.kind = kind;
        s.position = at;
        s.start = at;
        s.end = { at.line, at.column + int(name.size()) };
        s.scope = scope;
        s.container = container;
        const int index = int(m_a.symbols.size());
        m_a.symbols.push_back(s);
        Scope& sc = m_a.scopes[size_t(scope)];
        const QString k = key(name);
        const int existing = sc.names.value(k, -1);
        // Property Get, Let and Set of one name are one property.
        if (existing >= 0 && kind == SymbolKind::Property
            && m_a.symbols[size_t(existing)].kind == SymbolKind::Property) {
            m_a.symbols.pop_back();
            m_a.uses.push_back({ at, int(name.size()), existing });
            return -1;
        }
        if (existing < 0)
            sc.names.insert(k, index);
        m_a.uses.push_back({ at, int(name.size()), existing >= 0 ? existing : index });
        return index;
    }

    // The statement's address maps to its scope so walk() later enters the same scope. The scope's
    // end is set in closeDefinitions.
    int newScope(int parent, int owner, const Stmt& s)
    {
        Scope sc;
        sc.parent = parent;
        sc.owner = owner;
        sc.start = s.position;
        m_a.scopes.push_back(sc);
        const int index = int(m_a.scopes.size()) - 1;
        m_scopeOf.insert(&s, index);
        if (owner >= 0)
            m_a.symbols[size_t(owner)].ownScope = index;
        return index;
    }

    void collect(const Vbs::Body& body, int scope, int container)
    {
        for (const Vbs::StmtPtr& s : body) {
            if (s)
                collectStatement(*s, scope, container);
        }
    }

    // Dim and Const start their symbols at the statement, so the range covers the keyword. Other
    // statements open no scope: whatever their branches define goes into the enclosing scope.
    void collectStatement(const Stmt& s, int scope, int container)
    {
        switch (s.kind) {
        case Stmt::Dim:
        case Stmt::Const:
            for (const Vbs::Declaration& d : s.declarations) {
                const int sym = define(scope, d.name, kindOf(s), d.position, container);
                if (sym >= 0) {
                    m_a.symbols[size_t(sym)].start = s.position;
                    m_a.symbols[size_t(sym)].isPrivate = s.has(Stmt::Private);
                }
            }
            return;
        case Stmt::Sub:
        case Stmt::Function:
        case Stmt::Property:
        case Stmt::Class:
            definition(s, scope, container);
            return;
        default:
            for (const Vbs::Branch& b : s.branches)
                collect(b.body, scope, container);
        }
    }

    // When define gives -1 (a repeated Property part), the body still gets a scope with no owner,
    // and its parameters are defined there but listed on no symbol. Parameters have the procedure
    // as container, and their names are kept in order on the symbol.
    void definition(const Stmt& s, int scope, int container)
    {
        const int sym = define(scope, s.name, kindOf(s), s.namePosition, container);
        if (sym >= 0) {
            m_a.symbols[size_t(sym)].start = s.position;
            m_a.symbols[size_t(sym)].isPrivate = s.has(Stmt::Private);
        }
        const int own = newScope(scope, sym, s);
        m_ends.append({ own, sym, kindOf(s) });
        for (const Vbs::Declaration& d : s.declarations) {
            define(own, d.name, SymbolKind::Parameter, d.position, sym);
            if (sym >= 0)
                m_a.symbols[size_t(sym)].parameters.append(d.name);
        }
        for (const Vbs::Branch& b : s.branches)
            collect(b.body, own, sym);
    }

    void walk(const Vbs::Body& body, int scope)
    {
        for (const Vbs::StmtPtr& s : body) {
            if (s)
                walkStatement(*s, scope);
        }
    }

    // A statement that made a scope switches the walk into it, so uses in its body resolve there.
    void walkStatement(const Stmt& s, int scope)
    {
        if (const auto own = m_scopeOf.constFind(&s); own != m_scopeOf.cend())
            scope = own.value();
        for (const Vbs::Declaration& d : s.declarations) {
            for (const Vbs::ExprPtr& e : d.bounds)
                expr(e.get(), scope);
            expr(d.value.get(), scope);
        }
        for (const Vbs::ExprPtr& e : s.exprs)
            expr(e.get(), scope);
        if ((s.kind == Stmt::For || s.kind == Stmt::ForEach) && !s.name.isEmpty())
            use(s.name, s.namePosition, scope);
        // types.insert replaces, so of several assignments to one variable the last one walked
        // decides its type for the whole scope.
        if (s.kind == Stmt::Assign && s.exprs.size() == 2)
            assignType(*s.exprs[0], exprType(s.exprs[1].get(), scope), scope);
        // The loop variable of For Each takes the element type of what it runs over.
        if (s.kind == Stmt::ForEach && !s.exprs.empty())
            assignType(s.name, s.namePosition, elementType(*s.exprs[0], scope), scope);
        // The With type is pushed even when it is empty, so the pop after the branches always
        // matches. Nested With bodies see the innermost type for a bare ".member".
        const bool with = s.kind == Stmt::With && !s.exprs.empty();
        if (with)
            m_with.append(exprType(s.exprs[0].get(), scope));
        for (const Vbs::Branch& b : s.branches) {
            expr(b.condition.get(), scope);
            for (const Vbs::ExprPtr& v : b.values)
                expr(v.get(), scope);
            walk(b.body, scope);
        }
        if (with)
            m_with.removeLast();
    }

    void expr(const Expr* e, int scope)
    {
        if (!e)
            return;
        if (e->kind == Expr::Name)
            use(e->text, e->position, scope);
        // The expression's place is taken to be the "New" token, so the class name's use is put at
        // the token after it.
        if (e->kind == Expr::New) {
            // The class's name is the token after "New".
            const int t = m_a.tokenAt(e->position);
            if (t >= 0 && size_t(t + 1) < m_a.tokens.size())
                use(e->text, m_a.tokens[size_t(t + 1)].position, scope);
        }
        for (const Vbs::ExprPtr& c : e->children)
            expr(c.get(), scope);
    }

    // Unresolved names are not recorded. A use at the symbol's own definition place is skipped
    // because define already recorded it.
    void use(const QString& name, Position at, int scope)
    {
        const int sym = m_a.resolve(name, scope);
        if (sym >= 0 && !(m_a.symbols[size_t(sym)].position == at))
            m_a.uses.push_back({ at, int(name.size()), sym });
    }

    // Where a variable's type is kept: with its definition, else (an implicit variable)
    // in the scope that uses it.
    void assignType(const QString& name, Position, const QString& type, int scope)
    {
        if (type.isEmpty() || name.isEmpty())
            return;
        const int sym = m_a.resolve(name, scope);
        // A name that does not resolve is an implicit variable, so its type is kept in the scope
        // where it is assigned.
        const int home = sym >= 0 ? m_a.symbols[size_t(sym)].scope : scope;
        m_a.scopes[size_t(home)].types.insert(key(name), type);
    }

    void assignType(const Expr& target, const QString& type, int scope)
    {
        if (target.kind == Expr::Name)
            assignType(target.text, target.position, type, scope);
    }

    // Tries the element type of the collection's type first. If that gives nothing, it falls back
    // to the collection's own name, or its callee's name for a call, lowered.
    QString elementType(const Expr& collection, int scope)
    {
        QString element = elementTypeAf(exprType(&collection, scope));
        const Expr* last = &collection;
        if (last->kind == Expr::Call && !last->children.empty())
            last = last->children[0].get();
        if (element.isEmpty() && last && (last->kind == Expr::Member || last->kind == Expr::Name))
            element = elementTypeAf(key(last->text));
        return element;
    }

    QString exprType(const Expr* e, int scope)
    {
        if (!e)
            return {};
        switch (e->kind) {
        case Expr::Name: {
            // A declared variable with no recorded type stays empty; only a name that resolves to
            // nothing falls back to the knowledge's default object type.
            const QString t = m_a.variableType(e->text, scope);
            return !t.isEmpty() || m_a.resolve(e->text, scope) >= 0
                ? t
                : m_k.defaultObjectType(e->text);
        }
        case Expr::New:
            return key(e->text);
        case Expr::Paren:
            return e->children.empty() ? QString() : exprType(e->children[0].get(), scope);
        // A member with no base is ".x" inside With and takes the innermost With type. Outside any
        // With its base, and so its type, is empty.
        case Expr::Member: {
            const QString base = e->children.empty()
                ? (m_with.isEmpty() ? QString() : m_with.last())
                : exprType(e->children[0].get(), scope);
            return memberType(base, e->text);
        }
        case Expr::Call:
            return callType(*e, scope);
        default:
            return {};
        }
    }

    // The document's own classes come first: a member's type is the variable type recorded in that
    // class's scope. Any other type is answered by the knowledge.
    QString memberType(const QString& base, const QString& member)
    {
        if (base.isEmpty())
            return {};
        if (const int cls = m_a.classNamed(base); cls >= 0) {
            const int own = m_a.symbols[size_t(cls)].ownScope;
            return own < 0 ? QString() : m_a.variableType(member, own);
        }
        return m_k.memberType(base, member);
    }

    // CreateObject("ProgID") and GetObject("moniker:...") give their objects; any other
    // call gives what its callee gives.
    QString callType(const Expr& call, int scope)
    {
        if (call.children.empty() || !call.children[0])
            return {};
        const Expr& callee = *call.children[0];
        const Expr* first = call.children.size() > 1 ? call.children[1].get() : nullptr;
        // Only a string literal as first argument counts. For GetObject("abc:rest"), the text
        // before the first colon, "abc", is looked up as a moniker; with no colon the type is
        // empty.
        const QString name = key(callee.text);
        if ((callee.kind == Expr::Name || callee.kind == Expr::Member) && first
            && first->kind == Expr::String) {
            if (name == u"createobject")
                return m_k.progIdType(first->text);
            if (name == u"getobject") {
                const qsizetype colon = first->text.indexOf(u':');
                return colon < 0 ? QString() : monikerType(key(first->text.left(colon)));
            }
        }
        // Any other call takes its callee's type, so "obj.Method(x)" gives what Method gives on
        // obj's type.
        return exprType(&callee, scope);
    }

    // Where each procedure and class ends: its "End ..." line, found in the tokens.
    void closeDefinitions()
    {
        for (const Ending& e : m_ends) {
            Scope& sc = m_a.scopes[size_t(e.scope)];
            const int from = m_a.tokenBefore(sc.start) + 1;
            Position end { INT_MAX, 1 };
            for (size_t i = size_t(from); i + 1 < m_a.tokens.size(); ++i) {
                if (m_a.tokens[i].isWord(u"End") && m_a.tokens[i + 1].isWord(closingWord(e.kind))) {
                    end = { m_a.tokens[i + 1].position.line,
                        m_a.tokens[i + 1].position.column + int(m_a.tokens[i + 1].text.size()) };
                    break;
                }
            }
            if (end.line == INT_MAX && !m_a.tokens.empty())
                end = { m_a.tokens.back().position.line + 1, 1 };
            sc.end = end;
            if (e.symbol >= 0)
                m_a.symbols[size_t(e.symbol)].end = end;
        }
    }

    // obj.Member and Me.Member where obj is one of the document's classes.
    void memberUses()
    {
        // Runs in finish(), after every block is walked. For each name right after a dot, the type
        // of the chain before the dot is asked for. A use is recorded only when that type names
        // one of the document's classes and the class has a member of that name.
        for (size_t i = 1; i < m_a.tokens.size(); ++i) {
            const Vbs::Token& t = m_a.tokens[i];
            if (t.kind != Vbs::TokenKind::Name || !m_a.tokens[i - 1].isSymbol(u"."))
                continue;
            const int cls = m_a.classNamed(m_a.typeBeforeDot(int(i - 1), m_k));
            const int member = cls >= 0 ? m_a.classMember(cls, t.text) : -1;
            if (member >= 0)
                m_a.uses.push_back({ t.position, int(t.text.size()), member });
        }
    }

    // One per procedure or class, in collection order; symbol is -1 for a repeated Property part.
    struct Ending {
        int scope;
        int symbol;
        SymbolKind kind;
    };

    DocumentAnalysis& m_a;
    const Knowledge& m_k;
    // Keyed by statement address, so it holds only while the parsed program is alive; collect and
    // walk both run inside one block() call.
    QHash<const Stmt*, int> m_scopeOf;
    QList<Ending> m_ends;
    // The stack of With types, innermost last.
    QStringList m_with;
};

} // namespace

// Scope 0, the file scope, is pushed before any block. All tokens are gathered before the builder
// runs. Each block is then parsed and built in file order, and finish() runs once over the whole
// file.
std::shared_ptr<const DocumentAnalysis> analyseDocument(
    const QString& text, const QString& fileName, int version, const Knowledge& knowledge)
{
    auto a = std::make_shared<DocumentAnalysis>();
    a->version = version;
    a->fileName = fileName;
    a->text = text;
    a->diagnostics = Vbs::analyseFile(text, fileName);
    a->scopes.push_back({});
    const QList<Vbs::ScriptBlock> blocks = Vbs::scriptBlocksOf(text, fileName);
    for (const Vbs::ScriptBlock& b : blocks) {
        for (Vbs::Token& t : Vbs::tokenize(b.text, b.start)) {
            if (t.kind != Vbs::TokenKind::End)
                a->tokens.push_back(std::move(t));
        }
    }
    Builder builder(*a, knowledge);
    for (const Vbs::ScriptBlock& b : blocks)
        builder.block(Vbs::parse(b.text, b.start));
    builder.finish();
    return a;
}

} // namespace Lsp
