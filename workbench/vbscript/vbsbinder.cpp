// SPDX-License-Identifier: GPL-3.0-or-later
#include "vbsanalyser.h"
#include "vbsbuiltins.h"

#include <limits>

namespace Vbs {

namespace {

bool isProcedure(Stmt::Kind k)
{
    return k == Stmt::Sub || k == Stmt::Function || k == Stmt::Property;
}

SymbolKind procedureKind(Stmt::Kind k)
{
    // Any kind that is neither Sub nor Function maps to Property. Callers pass only kinds that
    // isProcedure accepts.
    return k == Stmt::Sub ? SymbolKind::Sub
                          : (k == Stmt::Function ? SymbolKind::Function : SymbolKind::Property);
}

// A script that uses the browser's objects is the script of a page (an .hta that loads a
// .vbs with src=): the page's element ids are names too, and nobody here knows them.
bool isPageName(const QString& name)
{
    // The set is built once, on the first call.
    static const QSet<NameKey> names = [] {
        QSet<NameKey> set;
        for (const char* n :
            { "window", "document", "self", "navigator", "location", "event", "external", "screen",
                "history", "top", "parent", "opener", "frames", "alert", "confirm", "prompt",
                "settimeout", "setinterval", "cleartimeout", "clearinterval" })
            set.insert(QString::fromLatin1(n));
        return set;
    }();
    return names.contains(foldName(name));
}

} // namespace

int lookup(const Analysis& a, const ScopeNames& names, const QString& name, int scope)
{
    const QString key = foldName(name);
    // Follows the parents outward: a procedure in a class, then the class, then the global scope.
    // The inner scope's symbol wins.
    for (int s = scope; s >= 0 && s < names.size(); s = a.scopes[s].parent) {
        const int symbol = names[s].value(key, -1);
        if (symbol >= 0)
            return symbol;
    }
    return -1;
}

int classScope(const Analysis& a, const ScopeNames&, const QString& type)
{
    // An empty type is never a class. Among classes with the same name, the first one defined
    // keeps the entry (see defineStatement).
    return type.isEmpty() ? -1 : a.classScopes.value(foldName(type), -1);
}

Analyser::Analyser(Analysis& a, ScopeNames& names, const TypeModel& model)
    : m_a(a)
    , m_names(names)
    , m_model(model)
    , m_eval(a, names, model, [this](int symbol) { return symbolType(symbol); })
{
    // The global scope is made only when the Analysis has none. Its end at the largest line puts
    // every position inside it.
    if (m_a.scopes.isEmpty()) {
        Scope global;
        global.end = { std::numeric_limits<int>::max(), 1 };
        m_a.scopes.append(global);
        // scopes and m_names grow together, so a scope's index is also the index of its name
        // table.
        m_names.append(NameTable());
    }
}

// --- definitions

int Analyser::addScope(ScopeKind kind, const Stmt* s, int parent, int symbol)
{
    Scope scope;
    scope.kind = kind;
    scope.name = s->name;
    scope.parent = parent;
    scope.symbol = symbol;
    scope.start = s->position;
    scope.end = s->end;
    m_a.scopes.append(scope);
    m_names.append(NameTable());
    // m_scopeOf lets bindStatement find the scope made for this statement and bind its body there.
    m_scopeOf.insert(s, int(m_a.scopes.size() - 1));
    return int(m_a.scopes.size() - 1);
}

int Analyser::addSymbol(const QString& name, SymbolKind kind, int scope, Position at)
{
    Symbol symbol;
    symbol.name = name;
    symbol.kind = kind;
    symbol.scope = scope;
    symbol.position = at;
    const int index = int(m_a.symbols.size());
    m_a.symbols.append(symbol);
    // m_assignments, m_spoiled and m_typeState grow with each symbol, so one index serves all of
    // them.
    m_assignments.emplace_back();
    // A parameter holds whatever the caller passes.
    m_spoiled.push_back(kind == SymbolKind::Parameter);
    m_typeState.push_back(0);
    // The first definition keeps the name; a second one is the parser checks' report.
    NameKey key(foldName(name));
    if (!m_names[scope].contains(key))
        m_names[scope].insert(key, index);
    // Every new symbol gets a definition reference. use() turns it into a plain use for an
    // implicit variable.
    m_a.references.append({ index, at, int(name.size()), true, false });
    return index;
}

void Analyser::define(const Program& program)
{
    // Each block defines into global scope 0, so all blocks add to one shared table.
    defineBody(program.body, 0);
}

void Analyser::defineBody(const Body& body, int scope)
{
    for (const StmtPtr& s : body) {
        if (s)
            defineStatement(*s, scope);
    }
}

void Analyser::defineStatement(const Stmt& s, int scope)
{
    if (s.kind == Stmt::Dim || s.kind == Stmt::Const) {
        const SymbolKind kind = s.kind == Stmt::Dim ? SymbolKind::Variable : SymbolKind::Constant;
        for (const Declaration& d : s.declarations) {
            const int symbol = addSymbol(d.name, kind, scope, d.position);
            m_a.symbols[symbol].array = d.array;
            m_a.symbols[symbol].isPrivate = s.has(Stmt::Private);
            // Another object can assign a class's public variable: obj.Conn = x.
            if (m_a.scopes[scope].kind == ScopeKind::Class && !s.has(Stmt::Private))
                m_spoiled[size_t(symbol)] = true;
        }
    } else if (isProcedure(s.kind)) {
        defineProcedure(s, scope);
    } else if (s.kind == Stmt::Class && !s.name.isEmpty()) {
        const int symbol = addSymbol(s.name, SymbolKind::Class, scope, s.namePosition);
        // A class symbol's type is its own name.
        m_a.symbols[symbol].type = s.name;
        const int own = addScope(ScopeKind::Class, &s, scope, symbol);
        if (!m_a.classScopes.contains(foldName(s.name)))
            m_a.classScopes.insert(foldName(s.name), own);
        for (const Branch& b : s.branches)
            defineBody(b.body, own);
    } else {
        // Other statements (If, loops, With) open no scope, so the definitions in their bodies go
        // to the enclosing scope.
        for (const Branch& b : s.branches)
            defineBody(b.body, scope);
    }
}

void Analyser::defineProcedure(const Stmt& s, int scope)
{
    if (s.name.isEmpty())
        return;
    // Property Get, Let and Set of one name are one symbol; Get gives the parameters.
    int symbol = m_names[scope].value(foldName(s.name), -1);
    const bool property = s.kind == Stmt::Property;
    // A new symbol is made unless this is a Property and the name already means a Property in this
    // scope. Property Get Name followed by Property Let Name gives one symbol; the Let adds only a
    // definition reference.
    if (symbol < 0 || !property || m_a.symbols[symbol].kind != SymbolKind::Property) {
        symbol = addSymbol(s.name, procedureKind(s.kind), scope, s.namePosition);
    } else {
        m_a.references.append({ symbol, s.namePosition, int(s.name.size()), true, false });
    }
    if (s.has(Stmt::Default) && m_a.scopes[scope].kind == ScopeKind::Class)
        m_classesWithDefault.insert(scope);
    Symbol& own = m_a.symbols[symbol];
    // The last of a property's Get, Let or Set decides whether it is private.
    own.isPrivate = s.has(Stmt::Private);
    // A Get always replaces the parameter list. A Let or Set fills it only while it is empty.
    if (!property || s.text.compare(u"get", Qt::CaseInsensitive) == 0 || own.parameters.isEmpty()) {
        own.parameters.clear();
        for (const Declaration& d : s.declarations)
            own.parameters.append(d.name);
    }
    // Each Get, Let and Set gets its own procedure scope with its own parameter symbols.
    const int inner = addScope(ScopeKind::Procedure, &s, scope, symbol);
    for (const Declaration& d : s.declarations) {
        const int p = addSymbol(d.name, SymbolKind::Parameter, inner, d.position);
        m_a.symbols[p].array = d.array;
    }
    for (const Branch& b : s.branches)
        defineBody(b.body, inner);
}

// --- uses

void Analyser::bind(const Program& program, bool reportUndeclared)
{
    m_reportUndeclared = reportUndeclared;
    // The default Place is the global scope with no With.
    bindBody(program.body, {});
}

void Analyser::bindBody(const Body& body, Place place)
{
    for (const StmtPtr& s : body) {
        if (s)
            bindStatement(*s, place);
    }
}

void Analyser::bindStatement(const Stmt& s, Place place)
{
    switch (s.kind) {
    case Stmt::Assign:
        bindAssign(s, place);
        // Assign, ReDim, Dim and Const return here and skip the branch walk below. For, With, Call
        // and the other kinds go on to it.
        return;
    case Stmt::ReDim:
        bindReDim(s, place);
        return;
    case Stmt::For:
    case Stmt::ForEach:
        bindCounter(s, place);
        break;
    case Stmt::With:
        for (const ExprPtr& e : s.exprs)
            bindExpr(e.get(), place);
        if (!s.exprs.empty()) {
            // The frame keeps the place outside the With, so the subject's type is worked out
            // where the subject is written.
            m_withFrames.push_back({ s.exprs[0].get(), place });
            // The With's body is bound with the new frame as its innermost With.
            place.with = int(m_withFrames.size() - 1);
            m_frameOf.insert(&s, place.with);
        }
        break;
    case Stmt::Call:
        if (!s.exprs.empty() && s.exprs[0]->kind == Expr::Name)
            use(*s.exprs[0], place, false); // a call without arguments: "Main"
        else if (!s.exprs.empty())
            bindExpr(s.exprs[0].get(), place);
        break;
    case Stmt::Dim:
    case Stmt::Const:
        for (const Declaration& d : s.declarations) {
            for (const ExprPtr& b : d.bounds)
                bindExpr(b.get(), place);
            bindExpr(d.value.get(), place);
        }
        return;
    default:
        for (const ExprPtr& e : s.exprs)
            bindExpr(e.get(), place);
        break;
    }
    // A procedure or class binds its body in its own scope and with no With, so a With outside it
    // does not reach inside.
    if (const int inner = m_scopeOf.value(&s, -1); inner >= 0)
        place = { inner, -1 };
    for (const Branch& b : s.branches) {
        bindExpr(b.condition.get(), place);
        for (const ExprPtr& v : b.values)
            bindExpr(v.get(), place);
        bindBody(b.body, place);
    }
}

void Analyser::bindReDim(const Stmt& s, Place place)
{
    for (const Declaration& d : s.declarations) {
        Expr name;
        name.text = d.name;
        name.position = d.position;
        // ReDim of a name nobody declared declares it.
        const int symbol = lookup(m_a, m_names, d.name, place.scope);
        if (symbol < 0)
            addSymbol(d.name, SymbolKind::Variable, place.scope, d.position);
        else
            assign(use(name, place, true), {});
        for (const ExprPtr& b : d.bounds)
            bindExpr(b.get(), place);
    }
}

// The counter of a For, the element of a For Each: assigned by the loop.
void Analyser::bindCounter(const Stmt& s, Place place)
{
    Expr counter;
    counter.text = s.name;
    counter.position = s.namePosition;
    // The loop writes the counter.
    const int symbol = use(counter, place, true);
    for (const ExprPtr& e : s.exprs)
        bindExpr(e.get(), place);
    if (s.kind == Stmt::ForEach && !s.exprs.empty())
        assign(symbol, { s.exprs[0].get(), place, true });
    else
        assign(symbol, {});
}

void Analyser::bindAssign(const Stmt& s, Place place)
{
    if (s.exprs.empty())
        return;
    // The target first: a name nobody declared is reported where the line first has it.
    const Expr& target = *s.exprs[0];
    const Expr* value = s.exprs.size() > 1 ? s.exprs[1].get() : nullptr;
    // For a member or indexed target (obj.x = v, a(1) = v), both sides are bound but no symbol
    // gets an assignment.
    if (target.kind != Expr::Name) {
        bindExpr(&target, place);
        bindExpr(value, place);
        return;
    }
    const int symbol = use(target, place, true);
    bindExpr(value, place);
    if (value && value->kind == Expr::Constant
        && value->text.compare(u"nothing", Qt::CaseInsensitive) == 0)
        return; // Set x = Nothing lets go of the object; it says nothing of its type
    assign(symbol, { s.has(Stmt::Set) ? value : nullptr, place, false });
}

void Analyser::assign(int symbol, Assignment assignment)
{
    // -1 is what use() gives for language names and the model's global objects: nothing to record.
    if (symbol < 0)
        return;
    if (!assignment.value)
        m_spoiled[size_t(symbol)] = true;
    else
        m_assignments[size_t(symbol)].push_back(assignment);
}

// A name passed alone to a procedure of the script may come back changed (ByRef).
void Analyser::bindCallArguments(const Expr& call, Place place)
{
    // children[0] is the callee and the rest are the arguments.
    const Expr* callee = call.children.empty() ? nullptr : call.children[0].get();
    int target = -1;
    if (callee && callee->kind == Expr::Name)
        target = lookup(m_a, m_names, callee->text, place.scope);
    // Any symbol that is not a variable or parameter counts here: Sub, Function, Property, Class
    // or Constant.
    const bool scriptProcedure = target >= 0 && m_a.symbols[target].kind != SymbolKind::Variable
        && m_a.symbols[target].kind != SymbolKind::Parameter;
    // Members of script classes can change it too; COM members of the model change a
    // variable's value at most, never its type.
    const bool classMember = callee && callee->kind == Expr::Member && anyClassHas(callee->text);
    for (size_t i = 1; i < call.children.size(); ++i) {
        const Expr* arg = call.children[i].get();
        if (arg && arg->kind == Expr::Name && (scriptProcedure || classMember)) {
            // Recorded as a read, but the symbol's type is spoiled.
            assign(use(*arg, place, false), {});
            continue;
        }
        bindExpr(arg, place);
    }
}

// Checks every class of the script, since the object's own type is not known while binding.
bool Analyser::anyClassHas(const QString& member) const
{
    const QString key = foldName(member);
    for (const int s : std::as_const(m_a.classScopes)) {
        if (m_names[s].contains(key))
            return true;
    }
    return false;
}

void Analyser::bindExpr(const Expr* e, Place place)
{
    if (!e)
        return;
    switch (e->kind) {
    case Expr::Name:
        use(*e, place, false);
        return;
    case Expr::Call:
        // The callee is bound first, so its reference comes before the arguments' references.
        if (!e->children.empty())
            bindExpr(e->children[0].get(), place);
        if (!e->children.empty()
            && (e->children[0]->kind == Expr::Name || e->children[0]->kind == Expr::Member)) {
            const QString& callee = e->children[0]->text;
            // A callee named Execute or ExecuteGlobal, as a name or as a member of any object,
            // marks the script as running unseen code.
            if (callee.compare(u"execute", Qt::CaseInsensitive) == 0
                || callee.compare(u"executeglobal", Qt::CaseInsensitive) == 0)
                m_executes = true;
        }
        bindCallArguments(*e, place);
        return;
    case Expr::New:
        // New records only the class name; nothing else in it is bound.
        newOf(*e);
        return;
    default:
        for (const ExprPtr& c : e->children)
            bindExpr(c.get(), place);
        return;
    }
}

// "New Name" of a class of the script is a use of the class.
void Analyser::newOf(const Expr& e)
{
    const int cls = classScope(m_a, m_names, e.text);
    // The reference is a use of the class symbol, neither a definition nor a write.
    if (cls >= 0 && m_a.scopes[cls].symbol >= 0)
        m_a.references.append(
            { m_a.scopes[cls].symbol, e.namePosition, int(e.text.size()), false, false });
}

// The symbol a name means where it is used, recorded as a reference. A name nobody
// declared becomes an implicit variable of the procedure (or the script) it is used in, as
// the engine makes it; under Option Explicit it is reported once per scope.
int Analyser::use(const Expr& name, Place place, bool write)
{
    const int length = int(name.text.size());
    // A bare name Execute or ExecuteGlobal counts too, for example in a call without parentheses.
    if (name.text.compare(u"execute", Qt::CaseInsensitive) == 0
        || name.text.compare(u"executeglobal", Qt::CaseInsensitive) == 0)
        m_executes = true;
    int symbol = lookup(m_a, m_names, name.text, place.scope);
    if (symbol < 0) {
        // Language names and the model's global objects are no symbols: no reference is recorded
        // and the result is -1.
        if (isLanguageName(name.text) || !m_model.globalObject(name.text).isEmpty()) {
            name.symbol = -1;
            return -1;
        }
        int scope = place.scope;
        // An implicit variable goes to the nearest procedure or to the global scope, never into a
        // class.
        while (m_a.scopes[scope].kind == ScopeKind::Class)
            scope = m_a.scopes[scope].parent;
        symbol = addSymbol(name.text, SymbolKind::Variable, scope, name.position);
        m_a.symbols[symbol].implicit = true;
        m_pageScript = m_pageScript || isPageName(name.text);
        // addSymbol added a definition reference; here it becomes a use carrying the given write
        // flag.
        m_a.references.last().definition = false;
        m_a.references.last().write = write;
        // Later uses find the implicit symbol through lookup, so only the first use reaches this
        // report.
        if (m_reportUndeclared) {
            m_undeclared.append(
                { QString::fromLatin1(Code::Udeklareret), Severity::Fejl, name.position,
                    QStringLiteral("'%1' er ikke erklæret (Option Explicit): skriv Dim %1")
                        .arg(name.text) });
        }
        name.symbol = symbol;
        return symbol;
    }
    m_a.references.append({ symbol, name.position, length, false, write });
    name.symbol = symbol;
    return symbol;
}

Diagnostics Analyser::undeclared() const
{
    // Every undeclared report is dropped once any block runs Execute or ExecuteGlobal or uses a
    // page name. This is decided over all blocks.
    return m_executes || m_pageScript ? Diagnostics() : m_undeclared;
}

} // namespace Vbs
