// SPDX-License-Identifier: GPL-3.0-or-later
// The parser's expressions.

#include "vbsbuiltins.h"
#include "vbsparserimpl.h"

#include <algorithm>
#include <cstring>
#include <QSet>

namespace Vbs {

namespace {

// Binding from loose to tight. Not sits between And and the comparisons; a sign binds
// tighter than * but looser than ^, so -2 ^ 2 is -4.
enum Level { Imp, Eqv, Xor, Or, And, Not, Compare, Concat, Add, Mod, IntDiv, Mul, Sign, Power };

bool isOperatorAt(int level, const Token& t)
{
    switch (level) {
    case Imp:
        return t.isWord(u"imp");
    case Eqv:
        return t.isWord(u"eqv");
    case Xor:
        return t.isWord(u"xor");
    case Or:
        return t.isWord(u"or");
    case And:
        return t.isWord(u"and");
    case Compare:
        return t.isWord(u"is")
            || (t.kind == TokenKind::Symbol
                && (t.text == u"=" || t.text == u"<>" || t.text == u"<" || t.text == u">"
                    || t.text == u"<=" || t.text == u">="));
    case Concat:
        return t.isSymbol(u"&");
    case Add:
        return t.isSymbol(u"+") || t.isSymbol(u"-");
    case Mod:
        return t.isWord(u"mod");
    case IntDiv:
        return t.isSymbol(u"\\");
    case Mul:
        return t.isSymbol(u"*") || t.isSymbol(u"/");
    default:
        return false;
    }
}

} // namespace

ExprPtr Parser::make(Expr::Kind kind, const Token& at, QString text)
{
    auto e = std::make_unique<Expr>();
    e->kind = kind;
    e->position = at.position;
    e->text = std::move(text);
    return e;
}

// Words the engine keeps for itself: never a variable's name. Words it treats as names in
// some places (Property, Get, Let, Step, Error, Default, Preserve, Explicit) are left out,
// so a script that uses them as names is not reported.
bool Parser::isReserved(const Token& t)
{
    // This runs for nearly every word of the script: fold into a small buffer and search the
    // sorted list, without allocating.
    static const char* const words[] = { "and", "byref", "byval", "call", "case", "class", "const",
        "dim", "do", "each", "else", "elseif", "empty", "end", "eqv", "erase", "exit", "false",
        "for", "function", "goto", "if", "imp", "in", "is", "loop", "me", "mod", "new", "next",
        "not", "nothing", "null", "on", "option", "or", "private", "public", "redim", "resume",
        "select", "set", "sub", "then", "to", "true", "until", "wend", "while", "with", "xor" };
    const qsizetype n = t.text.size();
    if (t.kind != TokenKind::Name || n < 2 || n > 8)
        return false;
    char folded[9] = {};
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = t.text[i].unicode();
        if (c >= 0x80)
            return false;
        folded[i] = char(c >= u'A' && c <= u'Z' ? c + 32 : c);
    }
    return std::binary_search(std::begin(words), std::end(words), folded,
        [](const char* a, const char* b) { return std::strcmp(a, b) < 0; });
}

ExprPtr Parser::parseExpression()
{
    if (!deeper())
        return nullptr;
    ++m_depth;
    ExprPtr e = parseBinary(Imp);
    --m_depth;
    return e;
}

ExprPtr Parser::parseBinary(int level)
{
    if (level == Not || level == Sign)
        return parseUnary(level);
    if (level == Power)
        return parsePower();
    ExprPtr left = parseBinary(level + 1);
    while (left && isOperatorAt(level, peek())) {
        const Token& op = take();
        ExprPtr right = parseBinary(level + 1);
        if (!right)
            return nullptr;
        ExprPtr b = make(Expr::Binary, op, op.text.toLower());
        b->position = left->position;
        b->children.push_back(std::move(left));
        b->children.push_back(std::move(right));
        left = std::move(b);
    }
    return left;
}

// "Not x" at its own level, "-x" and "+x" at theirs; each may repeat.
ExprPtr Parser::parseUnary(int level)
{
    const Token& t = peek();
    const bool here = level == Not ? t.isWord(u"not") : (t.isSymbol(u"-") || t.isSymbol(u"+"));
    if (!here)
        return parseBinary(level + 1);
    if (!deeper())
        return nullptr;
    take();
    ++m_depth;
    ExprPtr operand = parseUnary(level);
    --m_depth;
    if (!operand)
        return nullptr;
    ExprPtr u = make(Expr::Unary, t, t.text.toLower());
    u->children.push_back(std::move(operand));
    return u;
}

ExprPtr Parser::parsePower()
{
    ExprPtr left = parsePrimary();
    while (left && peek().isSymbol(u"^")) {
        const Token& op = take();
        // The exponent may carry a sign: 2 ^ -1.
        ExprPtr right
            = (peek().isSymbol(u"-") || peek().isSymbol(u"+")) ? parseUnary(Sign) : parsePrimary();
        if (!right)
            return nullptr;
        ExprPtr b = make(Expr::Binary, op, op.text);
        b->position = left->position;
        b->children.push_back(std::move(left));
        b->children.push_back(std::move(right));
        left = std::move(b);
    }
    return left;
}

ExprPtr Parser::parsePrimary()
{
    const Token& t = peek();
    switch (t.kind) {
    case TokenKind::Number:
        return make(Expr::Number, take(), t.text);
    case TokenKind::String:
        return make(Expr::String, take(), t.text);
    case TokenKind::Date:
        return make(Expr::Date, take(), t.text);
    case TokenKind::BracketName:
        return parsePostfix(make(Expr::Name, take(), t.text), nullptr);
    case TokenKind::Symbol:
        if (t.isSymbol(u"(")) {
            take();
            ExprPtr inner = parseExpression();
            if (!inner || !expectSymbol(u")"))
                return nullptr;
            ExprPtr p = make(Expr::Paren, t);
            p->children.push_back(std::move(inner));
            return parsePostfix(std::move(p), nullptr);
        }
        if (t.isSymbol(u"."))
            return parseChain(nullptr);
        break;
    case TokenKind::Name:
        if (t.isWord(u"true") || t.isWord(u"false") || t.isWord(u"nothing") || t.isWord(u"empty")
            || t.isWord(u"null"))
            return make(Expr::Constant, take(), t.text);
        if (t.isWord(u"new")) {
            take();
            ExprPtr name = parseName();
            if (!name)
                return nullptr;
            // "New Parser.Init(x)" calls a member of the new object at once.
            ExprPtr made = make(Expr::New, t, name->text);
            made->namePosition = name->position;
            return parsePostfix(std::move(made), nullptr);
        }
        if (t.isWord(u"not"))
            return parseUnary(Not);
        if (!isReserved(t) || t.isWord(u"me"))
            return parseChain(nullptr);
        break;
    default:
        break;
    }
    error(t, QStringLiteral("Forventede et udtryk"));
    return nullptr;
}

// A name, "Me" or ".member" (inside a With), followed by members and argument lists.
// lastParen, when given, gets the index of the "(" of an argument list that ends the chain,
// else -1.
ExprPtr Parser::parseChain(qsizetype* lastParen)
{
    if (lastParen)
        *lastParen = -1;
    const Token& t = peek();
    ExprPtr base;
    if (t.isWord(u"me"))
        base = make(Expr::Me, take(), t.text);
    else if (t.isSymbol(u"."))
        base = nullptr;
    else if (!(base = parseName()))
        return nullptr;
    return parsePostfix(std::move(base), lastParen);
}

ExprPtr Parser::parsePostfix(ExprPtr base, qsizetype* lastParen)
{
    for (;;) {
        const Token& t = peek();
        if (t.isSymbol(u".")) {
            take();
            // After the dot any word is a member's name, keywords included: rs.Close, x.Type.
            const Token& name = peek();
            if (name.kind != TokenKind::Name && name.kind != TokenKind::BracketName) {
                error(name, QStringLiteral("Forventede et navn efter '.'"));
                return nullptr;
            }
            take();
            ExprPtr m = make(Expr::Member, t, name.text);
            m->namePosition = name.position;
            if (base)
                m->position = base->position;
            if (base)
                m->children.push_back(std::move(base));
            base = std::move(m);
            if (lastParen)
                *lastParen = -1;
        } else if (t.isSymbol(u"(") && base) {
            const qsizetype at = m_i;
            take();
            ExprPtr call = make(Expr::Call, t);
            call->position = base->position;
            call->children.push_back(std::move(base));
            if (!parseArguments(*call, u")"))
                return nullptr;
            base = std::move(call);
            if (lastParen)
                *lastParen = at;
        } else {
            break;
        }
        if (!base)
            return nullptr;
    }
    if (!base)
        error(peek(), QStringLiteral("Forventede et navn efter '.'"));
    return base;
}

// The arguments after "(" up to the closing sign; a left-out one (f(1, , 3)) is null.
bool Parser::parseArguments(Expr& call, QStringView close)
{
    if (acceptSymbol(close))
        return true;
    if (!deeper())
        return false;
    ++m_depth;
    bool ok = true;
    for (;;) {
        if (peek().isSymbol(u",") || peek().isSymbol(close)) {
            call.children.push_back(nullptr);
        } else {
            ExprPtr arg = parseExpression();
            if (!arg) {
                ok = false;
                break;
            }
            call.children.push_back(std::move(arg));
        }
        if (!acceptSymbol(u","))
            break;
    }
    --m_depth;
    return ok && expectSymbol(close);
}

ExprPtr Parser::parseName()
{
    const Token& t = peek();
    if (t.kind == TokenKind::BracketName || (t.kind == TokenKind::Name && !isReserved(t)))
        return make(Expr::Name, take(), t.text);
    error(t, QStringLiteral("Forventede et navn"));
    return nullptr;
}

// One item of a Case list: a value, "a To b", or "Is > a".
ExprPtr Parser::parseCaseItem()
{
    const Token& t = peek();
    if (t.isWord(u"is")) {
        take();
        const Token& op = peek();
        if (!isOperatorAt(Compare, op) || op.isWord(u"is")) {
            error(op, QStringLiteral("Forventede et sammenligningstegn"));
            return nullptr;
        }
        take();
        ExprPtr value = parseExpression();
        if (!value)
            return nullptr;
        ExprPtr u = make(Expr::Unary, t, QStringLiteral("is ") + op.text);
        u->children.push_back(std::move(value));
        return u;
    }
    ExprPtr from = parseExpression();
    if (!from || !peek().isWord(u"to"))
        return from;
    const Token& to = take();
    ExprPtr until = parseExpression();
    if (!until)
        return nullptr;
    ExprPtr b = make(Expr::Binary, to, QStringLiteral("to"));
    b->position = from->position;
    b->children.push_back(std::move(from));
    b->children.push_back(std::move(until));
    return b;
}

} // namespace Vbs
