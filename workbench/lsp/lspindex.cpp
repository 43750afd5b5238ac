#include "lspindex.h"

#include "workbench/scripthelp/asciitekst.h"
#include "workbench/scripthelp/medlemstabel.h"

#include <algorithm>
#include <QSet>

namespace Lsp {

using Vbs::Position;

namespace {

QString key(QStringView s)
{
    return AsciiTekst::lower(s);
}

bool less(Position a, Position b)
{
    return a.line < b.line || (a.line == b.line && a.column < b.column);
}

bool lessOrEqual(Position a, Position b)
{
    return !less(b, a);
}

} // namespace

int tokenLength(const Vbs::Token& token)
{
    switch (token.kind) {
    case Vbs::TokenKind::BracketName:
    case Vbs::TokenKind::Date:
        return int(token.text.size()) + 2;
    case Vbs::TokenKind::String:
        return int(token.text.size() + token.text.count(u'"')) + 2;
    case Vbs::TokenKind::Invalid:
        return 1;
    case Vbs::TokenKind::Newline:
    case Vbs::TokenKind::End:
        return 0;
    default:
        return int(token.text.size());
    }
}

int DocumentAnalysis::scopeAt(Position at) const
{
    // Scopes are made in file order, a body's after the body around it: the last that
    // holds the place is the innermost.
    for (int i = int(scopes.size()) - 1; i > 0; --i) {
        const Scope& s = scopes[size_t(i)];
        if (lessOrEqual(s.start, at) && less(at, s.end))
            return i;
    }
    return 0;
}

int DocumentAnalysis::resolve(QStringView name, int scope) const
{
    const QString k = key(name);
    for (int s = scope; s >= 0; s = scopes[size_t(s)].parent) {
        if (const auto it = scopes[size_t(s)].names.constFind(k); it != scopes[size_t(s)].names.cend())
            return it.value();
    }
    return -1;
}

int DocumentAnalysis::useAt(Position at) const
{
    auto it = std::upper_bound(uses.begin(), uses.end(), at,
        [](Position p, const Use& u) { return less(p, u.position); });
    if (it == uses.begin())
        return -1;
    --it;
    if (it->position.line == at.line && at.column <= it->position.column + it->length)
        return int(it - uses.begin());
    return -1;
}

int DocumentAnalysis::tokenBefore(Position at) const
{
    auto it = std::lower_bound(tokens.begin(), tokens.end(), at,
        [](const Vbs::Token& t, Position p) { return less(t.position, p); });
    return it == tokens.begin() ? -1 : int(it - tokens.begin()) - 1;
}

int DocumentAnalysis::tokenAt(Position at) const
{
    auto it = std::upper_bound(tokens.begin(), tokens.end(), at,
        [](Position p, const Vbs::Token& t) { return less(p, t.position); });
    if (it == tokens.begin())
        return -1;
    --it;
    if (it->position.line == at.line && at.column <= it->position.column + tokenLength(*it))
        return int(it - tokens.begin());
    return -1;
}

QString DocumentAnalysis::variableType(QStringView name, int scope) const
{
    const QString k = key(name);
    for (int s = scope; s >= 0; s = scopes[size_t(s)].parent) {
        const Scope& sc = scopes[size_t(s)];
        if (const auto t = sc.types.constFind(k); t != sc.types.cend())
            return t.value();
        if (sc.names.contains(k))
            return {};
    }
    return {};
}

int DocumentAnalysis::classNamed(QStringView type) const
{
    const int s = scopes.empty() ? -1 : resolve(type, 0);
    return s >= 0 && symbols[size_t(s)].kind == SymbolKind::Class ? s : -1;
}

int DocumentAnalysis::classMember(int cls, QStringView member) const
{
    const int own = symbols[size_t(cls)].ownScope;
    return own < 0 ? -1 : scopes[size_t(own)].names.value(key(member), -1);
}

QList<int> DocumentAnalysis::visible(int scope) const
{
    QList<int> out;
    QSet<QString> seen;
    for (int s = scope; s >= 0; s = scopes[size_t(s)].parent) {
        for (auto it = scopes[size_t(s)].names.cbegin(); it != scopes[size_t(s)].names.cend(); ++it) {
            if (!seen.contains(it.key())) {
                seen.insert(it.key());
                out.append(it.value());
            }
        }
    }
    return out;
}

namespace {

// The type a member of a type gives: a class member's own type, else the object
// structure's.
QString memberTypeOf(
    const DocumentAnalysis& a, const Knowledge& k, const QString& type, QStringView member)
{
    if (const int cls = a.classNamed(type); cls >= 0) {
        const int m = a.classMember(cls, member);
        return m < 0 ? QString() : a.variableType(member, a.symbols[size_t(cls)].ownScope);
    }
    return k.memberType(type, member);
}

// The class whose body holds a scope, -1 outside classes.
int enclosingClass(const DocumentAnalysis& a, int scope)
{
    for (int s = scope; s > 0; s = a.scopes[size_t(s)].parent) {
        const int owner = a.scopes[size_t(s)].owner;
        if (owner >= 0 && a.symbols[size_t(owner)].kind == SymbolKind::Class)
            return owner;
    }
    return -1;
}

} // namespace

QString DocumentAnalysis::typeBeforeDot(int dot, const Knowledge& knowledge) const
{
    QStringList parts;
    int i = dot - 1;
    while (i >= 0) {
        if (tokens[size_t(i)].isSymbol(u")")) {
            int depth = 0;
            for (; i >= 0; --i) {
                if (tokens[size_t(i)].isSymbol(u")"))
                    ++depth;
                else if (tokens[size_t(i)].isSymbol(u"(") && --depth == 0)
                    break;
                else if (tokens[size_t(i)].endsStatement())
                    return {};
            }
            --i;
        }
        if (i < 0)
            return {};
        const Vbs::Token& t = tokens[size_t(i)];
        if (t.kind != Vbs::TokenKind::Name && t.kind != Vbs::TokenKind::BracketName)
            return {};
        parts.prepend(t.text);
        if (i == 0 || !tokens[size_t(i - 1)].isSymbol(u"."))
            break;
        i -= 2;
    }
    if (parts.isEmpty())
        return {};
    const int scope = scopeAt(tokens[size_t(dot)].position);
    QString type;
    if (key(parts[0]) == u"me") {
        const int cls = enclosingClass(*this, scope);
        type = cls >= 0 ? key(symbols[size_t(cls)].name) : QString();
    } else {
        type = variableType(parts[0], scope);
        if (type.isEmpty() && resolve(parts[0], scope) < 0)
            type = knowledge.defaultObjectType(parts[0]);
    }
    for (qsizetype p = 1; p < parts.size() && !type.isEmpty(); ++p)
        type = memberTypeOf(*this, knowledge, type, parts[p]);
    return type;
}

} // namespace Lsp
