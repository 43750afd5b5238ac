// SPDX-License-Identifier: GPL-3.0-or-later
#include "vbsanalyser.h"
#include "vbsbuiltins.h"

#include <cstdlib>

namespace Vbs {

namespace {

bool named(const Expr* e, QStringView name)
{
    // This is false for null and for anything but a plain Name, so callers may pass a missing
    // callee.
    return e && e->kind == Expr::Name && e->text.compare(name, Qt::CaseInsensitive) == 0;
}

const Expr* stringArgument(const Expr& call, size_t i)
{
    // Index 0 is the callee, so 1 is the first argument. Any depth of parentheses is unwrapped:
    // CreateObject(("x")) gives "x". A left-out argument or a non-literal gives null.
    const Expr* arg = i < call.children.size() ? call.children[i].get() : nullptr;
    while (arg && arg->kind == Expr::Paren && !arg->children.empty())
        arg = arg->children[0].get();
    return arg && arg->kind == Expr::String ? arg : nullptr;
}

QString argumentCount(int n)
{
    // 0 gives "ingen argumenter", 1 gives "1 argument", and 3 gives "3 argumenter".
    if (n == 0)
        return QStringLiteral("ingen argumenter");
    return n == 1 ? QStringLiteral("1 argument") : QStringLiteral("%1 argumenter").arg(n);
}

QString expected(int min, int max)
{
    // A negative max means there is no upper bound: expected(2, -1) is "mindst 2 argumenter", and
    // expected(1, 3) is "1 til 3 argumenter".
    if (max < 0)
        return QStringLiteral("mindst %1").arg(argumentCount(min));
    if (min == max)
        return argumentCount(min);
    return QStringLiteral("%1 til %2 argumenter").arg(min).arg(max);
}

// Edit distance of two names in lower case.
int foldedDistance(const QString& a, const QString& b)
{
    // One row of the edit-distance table is kept; diagonal holds the earlier row's value at j - 1
    // before it is overwritten. Characters are compared exactly, which is why distance() lowers
    // both names first. For "fileexist" and "fileexists" the result is 1.
    std::vector<int> row(size_t(b.size() + 1));
    for (size_t j = 0; j < row.size(); ++j)
        row[j] = int(j);
    for (qsizetype i = 1; i <= a.size(); ++i) {
        int diagonal = row[0];
        row[0] = int(i);
        for (qsizetype j = 1; j <= b.size(); ++j) {
            const int above = row[size_t(j)];
            const bool same = a[i - 1] == b[j - 1];
            row[size_t(j)]
                = std::min({ above + 1, row[size_t(j - 1)] + 1, diagonal + (same ? 0 : 1) });
            diagonal = above;
        }
    }
    return row.back();
}

// Edit distance without regard to case, for the "did you mean" of an unknown member.
int distance(const QString& a, const QString& b)
{
    // Lower case once, not for each of the length-times-length comparisons.
    const auto lower = [](const QString& s) {
        QString out(s.size(), Qt::Uninitialized);
        for (qsizetype i = 0; i < s.size(); ++i)
            out[i] = s[i].toLower();
        return out;
    };
    return foldedDistance(lower(a), lower(b));
}

// "FileSystemObject har intet medlem 'FileExist': mente du 'FileExists'?"
QString unknownMember(const QString& type, const QString& member, const QStringList& known)
{
    QString best;
    // Starting at 3 means only names within two edits are offered. A tie goes to the name that
    // sorts first in a case-sensitive comparison. When best is still empty, d must be below 3 to
    // be taken.
    int bestDistance = 3;
    for (const QString& k : known) {
        // The distance is at least the difference in length: most names need no count.
        if (std::abs(k.size() - member.size()) > bestDistance)
            continue;
        const int d = distance(k, member);
        if (d < bestDistance || (d == bestDistance && !best.isEmpty() && k < best)) {
            best = k;
            bestDistance = d;
        }
    }
    const QString text = QStringLiteral("%1 har intet medlem '%2'").arg(type, member);
    // With no close name, the message carries no suggestion.
    return best.isEmpty() ? text : text + QStringLiteral(": mente du '%1'?").arg(best);
}

} // namespace

// --- the evaluator

QString Evaluator::type(const Expr* e, int scope, const QString& withType) const
{
    // Here and in the other evaluator methods, an empty result means the type is unknown.
    if (!e)
        return QString();
    switch (e->kind) {
    case Expr::Name: {
        const int symbol = resolved(*e, scope);
        // A name that is not a script symbol is looked up as a global object of the model.
        if (symbol < 0)
            return m_model.globalObject(e->text);
        const SymbolKind kind = m_a.symbols[symbol].kind;
        // Sub and Class names give no value type; other symbols take the type m_symbolType gives
        // them.
        return kind == SymbolKind::Sub || kind == SymbolKind::Class ? QString()
                                                                    : m_symbolType(symbol);
    }
    case Expr::Me:
        // This walks the parent scopes until it finds a class scope, whose name is Me's type; a
        // negative parent ends the walk.
        for (int s = scope; s >= 0; s = m_a.scopes[s].parent) {
            if (m_a.scopes[s].kind == ScopeKind::Class)
                return m_a.scopes[s].name;
        }
        return QString();
    case Expr::New:
        // New makes a class of the script, or RegExp, the one class of the language: any
        // other name is a class of a script read in with ExecuteGlobal, never the model's
        // object of that name.
        if (classScope(m_a, m_names, e->text) >= 0)
            return e->text;
        if (e->text.compare(u"RegExp", Qt::CaseInsensitive) == 0 && m_model.type(e->text))
            return m_model.type(e->text)->name;
        return QString();
    case Expr::Paren:
        // Parentheses pass through the type of what they hold.
        return e->children.empty() ? QString() : type(e->children[0].get(), scope, withType);
    case Expr::Member:
        return memberType(baseType(*e, scope, withType), e->text, false);
    case Expr::Call:
        return callType(*e, scope, withType);
    default:
        return QString();
    }
}

QString Evaluator::baseType(const Expr& member, int scope, const QString& withType) const
{
    if (member.kind != Expr::Member)
        return QString();
    // A Member with no child is ".x" inside a With, so its base is the With subject's type.
    return member.children.empty() ? withType : type(member.children[0].get(), scope, withType);
}

int Evaluator::resolved(const Expr& name, int scope) const
{
    // The symbol stored by the analysis is used once it is set, and -1 stays "none"; only
    // kNotResolved leads to a new lookup.
    return name.symbol != Expr::kNotResolved ? name.symbol : lookup(m_a, m_names, name.text, scope);
}

int Evaluator::classMember(const QString& typeName, const QString& member) const
{
    const int s = classScope(m_a, m_names, typeName);
    // The result is -1 when the type is not a script class or the class has no member of that
    // name, looked up by its folded spelling.
    return s < 0 ? -1 : m_names[s].value(foldName(member), -1);
}

QString Evaluator::element(const QString& typeName) const
{
    const TypeInfo* t = m_model.type(typeName);
    return t ? t->element : QString();
}

QString Evaluator::memberType(const QString& base, const QString& member, bool withArguments) const
{
    if (base.isEmpty())
        return QString();
    // A class of the script is tried before the model, so it hides a model type of the same name.
    // Its Sub members give no type.
    if (classScope(m_a, m_names, base) >= 0) {
        const int symbol = classMember(base, member);
        return symbol < 0 || m_a.symbols[symbol].kind == SymbolKind::Sub ? QString()
                                                                         : m_symbolType(symbol);
    }
    const MemberInfo* m = m_model.member(base, member);
    if (!m)
        return QString();
    // A property with arguments indexes what it gives: folder.Files("a.txt") is a File.
    if (withArguments && !m->method && !element(m->result).isEmpty())
        return element(m->result);
    return m->result;
}

QString Evaluator::callType(const Expr& call, int scope, const QString& withType) const
{
    const Expr* callee = call.children.empty() ? nullptr : call.children[0].get();
    if (!callee)
        return QString();
    // Only children after the callee count, so f() has no arguments and is treated like f.
    const bool arguments = call.children.size() > 1;
    const int own = callee->kind == Expr::Name ? resolved(*callee, scope) : -1;
    const bool ownName = own >= 0;
    // wscript is true only when the model knows a WScript global and the member's base evaluates
    // to that type, so WScript.CreateObject counts as CreateObject.
    const bool wscript = callee->kind == Expr::Member && !m_model.globalObject(u"WScript").isEmpty()
        && baseType(*callee, scope, withType) == m_model.globalObject(u"WScript");
    // A script procedure named CreateObject hides the built-in one. The type is known only when
    // the first argument is a string literal.
    if (!ownName
        && (named(callee, u"CreateObject")
            || (wscript && callee->text.compare(u"CreateObject", Qt::CaseInsensitive) == 0))) {
        const Expr* progId = stringArgument(call, 1);
        return progId ? m_model.progIdType(progId->text) : QString();
    }
    if (!ownName
        && (named(callee, u"GetObject")
            || (wscript && callee->text.compare(u"GetObject", Qt::CaseInsensitive) == 0))) {
        // A string as the second argument is a ProgID and takes precedence. Otherwise a moniker is
        // used only when the call has exactly one argument, so GetObject("x", ) stays unknown.
        if (const Expr* progId = stringArgument(call, 2))
            return m_model.progIdType(progId->text);
        const Expr* moniker = stringArgument(call, 1);
        return moniker && call.children.size() == 2 ? m_model.monikerType(moniker->text)
                                                    : QString();
    }
    if (callee->kind == Expr::Member)
        return memberType(baseType(*callee, scope, withType), callee->text, arguments);
    if (ownName) {
        const SymbolKind kind = m_a.symbols[own].kind;
        // Only Function and Property symbols give their return type here; any other own name falls
        // through and is treated as an object.
        if (kind == SymbolKind::Function || kind == SymbolKind::Property)
            return m_symbolType(own);
    }
    // An object with an index: its default member, the element of a collection.
    const QString t = type(callee, scope, withType);
    // A variable whose type is a collection, indexed as x(1), gives the collection's element type;
    // without arguments it gives its own type.
    return arguments ? element(t) : t;
}

// --- types of symbols

QString Analyser::symbolType(int symbol)
{
    Symbol& s = m_a.symbols[symbol];
    // m_typeState is 0 before a symbol is looked at, 1 while its type is being worked out, and 2
    // once its type is stored. A class's type is returned without this work.
    if (m_typeState[size_t(symbol)] == 2 || s.kind == SymbolKind::Class)
        return s.type;
    if (m_typeState[size_t(symbol)] == 1)
        return QString(); // a cycle: Set a = b, Set b = a
    // For Set a = b and Set b = a, a asks b, b asks a and gets the empty string, and that clears
    // found, so both types end up empty.
    m_typeState[size_t(symbol)] = 1;
    QString found;
    // A spoiled symbol gets no type. Otherwise a type is kept only when every assignment gives the
    // same known type, case aside; one assignment of unknown type empties it, and no assignments
    // at all also leave it empty.
    if (!m_spoiled[size_t(symbol)]) {
        for (const Assignment& a : m_assignments[size_t(symbol)]) {
            const QString t = assignedType(a);
            if (t.isEmpty() || (!found.isEmpty() && found.compare(t, Qt::CaseInsensitive) != 0)) {
                found.clear();
                break;
            }
            found = t;
        }
    }
    s.type = found;
    m_typeState[size_t(symbol)] = 2;
    return found;
}

QString Analyser::assignedType(const Assignment& a)
{
    const QString t = m_eval.type(a.value, a.place.scope, withType(a.place.with));
    // A For Each assignment gives the element type of the collection's type.
    return a.forEach ? m_eval.element(t) : t;
}

QString Analyser::withType(int frame)
{
    if (frame < 0)
        return QString();
    const WithFrame& f = m_withFrames[size_t(frame)];
    // Frames nest: each subject is evaluated with the type of its enclosing frame, and the
    // recursion ends at -1.
    return m_eval.type(f.subject, f.place.scope, withType(f.place.with));
}

// --- checks

void Analyser::check(const Program& program)
{
    checkBody(program.body, {});
}

void Analyser::checkBody(const Body& body, Place place)
{
    for (const StmtPtr& s : body) {
        if (s)
            checkStatement(*s, place);
    }
}

void Analyser::checkStatement(const Stmt& s, Place place)
{
    // Declarations and expressions are checked in the outer place, before the statement's own
    // scope is entered below.
    for (const Declaration& d : s.declarations) {
        for (const ExprPtr& b : d.bounds)
            checkExpr(b.get(), place);
        checkExpr(d.value.get(), place);
    }
    for (const ExprPtr& e : s.exprs)
        checkExpr(e.get(), place);
    // A bare name or member used as a statement, with no argument list, is checked as a call with
    // no arguments.
    if (s.kind == Stmt::Call && !s.exprs.empty() && s.exprs[0]->kind != Expr::Call)
        checkArgumentCount(*s.exprs[0], 0, place);
    if (s.kind == Stmt::Assign && !s.has(Stmt::Set))
        checkMissingSet(s, place);
    if (s.kind == Stmt::With) {
        // The With's span covers its lines up to s.end and carries its subject's type.
        place.with = m_frameOf.value(&s, place.with);
        m_a.withSpans.append({ s.position, s.end, withType(place.with) });
    }
    // A statement with its own scope checks its branches inside that scope and leaves every With
    // frame behind.
    if (const int inner = m_scopeOf.value(&s, -1); inner >= 0)
        place = { inner, -1 };
    for (const Branch& b : s.branches) {
        checkExpr(b.condition.get(), place);
        for (const ExprPtr& v : b.values)
            checkExpr(v.get(), place);
        checkBody(b.body, place);
    }
}

void Analyser::checkExpr(const Expr* e, Place place)
{
    if (!e)
        return;
    // Children are checked before the node itself.
    for (const ExprPtr& c : e->children)
        checkExpr(c.get(), place);
    switch (e->kind) {
    case Expr::Name:
        span(e->position, e->text, m_eval.type(e, place.scope, withType(place.with)));
        break;
    case Expr::New:
        // New's span sits on the class name after New; it is evaluated without any With type.
        span(e->namePosition, e->text, m_eval.type(e, place.scope, QString()));
        break;
    case Expr::Member:
        checkMember(*e, place);
        break;
    case Expr::Call:
        // The count is the children after the callee, and left-out arguments count too.
        if (!e->children.empty() && e->children[0])
            checkArgumentCount(*e->children[0], int(e->children.size() - 1), place);
        break;
    default:
        break;
    }
}

void Analyser::checkMember(const Expr& e, Place place)
{
    const QString base = m_eval.baseType(e, place.scope, withType(place.with));
    // A base of unknown type gives neither a check nor a span.
    if (base.isEmpty())
        return;
    QStringList known;
    if (classScope(m_a, m_names, base) >= 0) {
        const int symbol = m_eval.classMember(base, e.text);
        if (symbol >= 0) {
            m_a.references.append({ symbol, e.namePosition, int(e.text.size()), false, false });
            span(e.namePosition, e.text, m_eval.memberType(base, e.text, false));
            return;
        }
        // The class's member names are collected to search for a suggestion.
        for (const MemberInfo& m : m_a.membersOf(base))
            known.append(m.name);
    } else {
        // One look in the model per member: this runs for every member in the script.
        const TypeInfo* t = m_model.type(base);
        // A model type marked open, or one with no members listed, accepts any member name, so no
        // warning is given.
        if (!t || t->open || t->members.isEmpty())
            return;
        const auto m = t->members.constFind(foldName(e.text));
        if (m != t->members.cend()) {
            span(e.namePosition, e.text, m->result);
            return;
        }
        for (const MemberInfo& info : t->members)
            known.append(info.name);
    }
    report(
        Code::UkendtMedlem, Severity::Advarsel, e.namePosition, unknownMember(base, e.text, known));
}

void Analyser::checkArgumentCount(const Expr& callee, int given, Place place)
{
    // min stays -1 when nothing is known about the callee, and then no report is made. A script
    // Sub or Function must get exactly its parameter count, and a wrong count is an error. A
    // language function or a model method is checked against its range as a warning. Other symbols
    // return early.
    int min = -1;
    int max = -1;
    Severity severity = Severity::Advarsel;
    Position at = callee.position;
    if (callee.kind == Expr::Name) {
        const int symbol = m_eval.resolved(callee, place.scope);
        if (symbol >= 0) {
            const Symbol& s = m_a.symbols[symbol];
            if (s.kind != SymbolKind::Sub && s.kind != SymbolKind::Function)
                return;
            min = max = int(s.parameters.size());
            severity = Severity::Fejl;
        } else if (const MemberInfo* f = m_model.function(callee.text);
                   f && isLanguageName(callee.text)) {
            min = f->minArguments;
            max = f->maxArguments;
        }
    } else if (callee.kind == Expr::Member) {
        at = callee.namePosition;
        const QString base = m_eval.baseType(callee, place.scope, withType(place.with));
        const int symbol = m_eval.classMember(base, callee.text);
        if (symbol >= 0) {
            const Symbol& s = m_a.symbols[symbol];
            if (s.kind != SymbolKind::Sub && s.kind != SymbolKind::Function)
                return;
            min = max = int(s.parameters.size());
            severity = Severity::Fejl;
        } else if (const MemberInfo* m
                   = base.isEmpty() ? nullptr : m_model.member(base, callee.text);
                   m && m->method) {
            min = m->minArguments;
            max = m->maxArguments;
        }
    }
    // A script Sub with 2 parameters called with 3 arguments has min = max = 2; 3 is above max, so
    // the report reads "'Foo' tager 2 argumenter, ikke 3".
    if (min < 0 || (given >= min && (max < 0 || given <= max)))
        return;
    report(Code::Argumenter, severity, at,
        QStringLiteral("'%1' tager %2, ikke %3").arg(callee.text, expected(min, max)).arg(given));
}

void Analyser::checkMissingSet(const Stmt& s, Place place)
{
    // An explicit Let means a value is meant, so nothing is reported.
    if (s.exprs.size() < 2 || s.has(Stmt::Let))
        return;
    const QString t = m_eval.type(s.exprs[1].get(), place.scope, withType(place.with));
    if (t.isEmpty())
        return;
    const int cls = classScope(m_a, m_names, t);
    // A report is made only when the type is known to have no default member: a script class not
    // in m_classesWithDefault, or a model type whose default is known and absent. When the default
    // is unknown, nothing is reported.
    bool noDefault = false;
    if (cls >= 0) {
        noDefault = !m_classesWithDefault.contains(cls);
    } else if (const TypeInfo* info = m_model.type(t)) {
        noDefault = info->defaultKnown && !info->hasDefault;
    }
    if (!noDefault)
        return;
    report(Code::ManglerSet, Severity::Fejl, s.position,
        QStringLiteral("Et objekt (%1) kan kun tildeles med Set: skriv Set foran").arg(t));
}

void Analyser::report(const char* code, Severity severity, Position at, const QString& text)
{
    m_a.diagnostics.append({ QString::fromLatin1(code), severity, at, text });
}

void Analyser::span(Position at, const QString& name, const QString& type)
{
    // Only names of known type get a span.
    if (!type.isEmpty())
        m_a.typedSpans.append({ at, int(name.size()), type });
}

void Analyser::finish()
{
    // Every symbol's type is worked out and stored once; later calls return the stored type.
    for (int i = 0; i < m_a.symbols.size(); ++i)
        symbolType(i);
}

} // namespace Vbs
