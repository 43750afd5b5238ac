// SPDX-License-Identifier: GPL-3.0-or-later
// The parser's block statements and the statements that call or assign.

#include "vbsparserimpl.h"

namespace Vbs {

namespace {

// The name an Exit takes, the block it leaves and how a report names that block.
struct ExitKind {
    // The word written after Exit.
    QStringView word;
    // kind and alsoKind are the open-block kinds the Exit may leave; For leaves either a For or a
    // For Each.
    Stmt::Kind kind;
    Stmt::Kind alsoKind;
    // The phrase naming the block in the report.
    const char* block;
};

constexpr ExitKind kExits[] = {
    { u"do", Stmt::DoLoop, Stmt::DoLoop, "en Do-løkke" },
    { u"for", Stmt::For, Stmt::ForEach, "en For-løkke" },
    { u"sub", Stmt::Sub, Stmt::Sub, "en Sub" },
    { u"function", Stmt::Function, Stmt::Function, "en Function" },
    { u"property", Stmt::Property, Stmt::Property, "en Property" },
};

// Marks where the search for an Exit's block stops.
bool isProcedure(Stmt::Kind k)
{
    return k == Stmt::Sub || k == Stmt::Function || k == Stmt::Property;
}

} // namespace

// Anything after Then other than a statement end makes a one-line If. Otherwise the If is a block
// If read by parseBlockIf.
StmtPtr Parser::parseIf()
{
    StmtPtr s;
    makeStmt(s, Stmt::If, take());
    Branch first;
    first.position = s->position;
    first.condition = parseExpression();
    // False when the condition or Then is missing.
    const bool headerOk = first.condition && expectWord(u"then");
    if (headerOk && !peek().endsStatement()) {
        s->flags |= Stmt::SingleLine;
        parseLineBody(first.body);
        s->branches.push_back(std::move(first));
        // Only an Else can follow on the same line, giving at most two branches.
        if (peek().isWord(u"else")) {
            Branch otherwise;
            otherwise.position = take().position;
            parseLineBody(otherwise.body);
            s->branches.push_back(std::move(otherwise));
        }
        return s;
    }
    // A broken header still goes on to parse the block, so its End If is matched instead of being
    // reported as a stray closer.
    if (!headerOk)
        skipStatement();
    s->branches.push_back(std::move(first));
    parseBlockIf(*s);
    return s;
}

void Parser::parseBlockIf(Stmt& s)
{
    // At the depth limit the If keeps only its first branch, and its body and closer are left to
    // the enclosing body.
    if (!deeper())
        return;
    ++m_depth;
    // The open entry also makes parseBody stop at ElseIf and Else (see isOpen).
    m_open.push_back({ Stmt::If, Closer::EndIf });
    parseBody(s.branches.back().body);
    // Branches are kept in order: the If's, then each ElseIf's with its condition, then Else's
    // with no condition.
    while (closerAt(m_i) == Closer::ElseIf) {
        Branch b;
        b.position = take().position;
        b.condition = parseExpression();
        if (!b.condition || !expectWord(u"then"))
            skipStatement();
        parseBody(b.body);
        s.branches.push_back(std::move(b));
    }
    if (closerAt(m_i) == Closer::Else) {
        Branch b;
        b.position = take().position;
        parseBody(b.body);
        s.branches.push_back(std::move(b));
    }
    m_open.pop_back();
    --m_depth;
    // Called after the pop, so a mismatch is judged against the enclosing blocks only.
    closeWith(Closer::EndIf);
}

StmtPtr Parser::parseSelect()
{
    StmtPtr s;
    // The subject becomes exprs[0]; each Case becomes a branch whose values are its items.
    makeStmt(s, Stmt::Select, take());
    if (expectWord(u"case")) {
        if (ExprPtr subject = parseExpression()) {
            s->exprs.push_back(std::move(subject));
            expectStatementEnd();
        }
    }
    skipStatement();
    if (!deeper())
        return s;
    ++m_depth;
    m_open.push_back({ Stmt::Select, Closer::EndSelect });
    for (;;) {
        while (peek().kind == TokenKind::Newline || peek().kind == TokenKind::Colon)
            take();
        const Closer c = closerAt(m_i);
        if (c == Closer::Case) {
            Branch b;
            b.position = take().position;
            // Case Else leaves values empty.
            if (!acceptWord(u"else")) {
                do {
                    ExprPtr item = parseCaseItem();
                    if (!item)
                        break;
                    b.values.push_back(std::move(item));
                } while (acceptSymbol(u","));
            }
            // The engine takes a statement right after the items: Case 1 x = 2.
            parseBody(b.body);
            s->branches.push_back(std::move(b));
            continue;
        }
        // Anything else before End Select, such as a statement ahead of the first Case, is
        // reported and skipped.
        if (peek().kind == TokenKind::End || c == Closer::EndSelect || isOpen(c))
            break;
        error(peek(), QStringLiteral("Forventede 'Case'"));
        take();
        skipStatement();
    }
    m_open.pop_back();
    --m_depth;
    closeWith(Closer::EndSelect);
    return s;
}

StmtPtr Parser::parseFor()
{
    StmtPtr s;
    const Token& first = take();
    const bool each = acceptWord(u"each");
    makeStmt(s, each ? Stmt::ForEach : Stmt::For, first);
    bool ok = false;
    // For Each keeps the collection in exprs[0]. A counted For keeps from, to and an optional step
    // in exprs[0] to exprs[2].
    if (ExprPtr name = parseName()) {
        s->name = name->text;
        s->namePosition = name->position;
        if (each) {
            if (expectWord(u"in")) {
                if (ExprPtr e = parseExpression()) {
                    s->exprs.push_back(std::move(e));
                    ok = true;
                }
            }
        } else if (expectSymbol(u"=")) {
            ExprPtr from = parseExpression();
            ExprPtr to = from && expectWord(u"to") ? parseExpression() : nullptr;
            ExprPtr step = to && acceptWord(u"step") ? parseExpression() : nullptr;
            // True when To parsed and either a step expression followed or no Step word was taken.
            // The token before m_i is Step only when Step was accepted but no expression came
            // after it.
            ok = to && (step || !m_tokens[size_t(m_i - 1)].isWord(u"step"));
            // Once '=' is found, from and to are always pushed, as null if they failed, so a
            // counted For holds at least two entries.
            s->exprs.push_back(std::move(from));
            s->exprs.push_back(std::move(to));
            if (step)
                s->exprs.push_back(std::move(step));
        }
    }
    if (ok)
        expectStatementEnd();
    skipStatement();
    // The branch exists even when deeper() refuses, so branches[0] is always present.
    s->branches.emplace_back();
    if (!deeper())
        return s;
    // The kind recorded is For or ForEach, either of which Exit For accepts.
    parseNested(s->branches[0].body, s->kind, Closer::Next);
    closeWith(Closer::Next);
    return s;
}

StmtPtr Parser::parseDo()
{
    StmtPtr s;
    makeStmt(s, Stmt::DoLoop, take());
    s->branches.emplace_back();
    Branch& b = s->branches[0];
    // A condition at the top sets Until for "Do Until"; one after Loop also sets ConditionAfter.
    if (peek().isWord(u"while") || peek().isWord(u"until")) {
        if (take().isWord(u"until"))
            s->flags |= Stmt::Until;
        b.condition = parseExpression();
        if (b.condition)
            expectStatementEnd();
    } else {
        expectStatementEnd();
    }
    skipStatement();
    if (!deeper())
        return s;
    parseNested(b.body, Stmt::DoLoop, Closer::Loop);
    // When Loop is missing, no bottom condition is read.
    if (!closeWith(Closer::Loop))
        return s;
    if (peek().isWord(u"while") || peek().isWord(u"until")) {
        // A condition at both ends is reported at the second one.
        if (b.condition) {
            error(peek(), QStringLiteral("Forventede slutningen af sætningen"));
            return s;
        }
        if (take().isWord(u"until"))
            s->flags |= Stmt::Until;
        s->flags |= Stmt::ConditionAfter;
        b.condition = parseExpression();
    }
    return s;
}

StmtPtr Parser::parseWhile()
{
    StmtPtr s;
    makeStmt(s, Stmt::While, take());
    s->branches.emplace_back();
    s->branches[0].condition = parseExpression();
    if (s->branches[0].condition)
        expectStatementEnd();
    skipStatement();
    if (!deeper())
        return s;
    parseNested(s->branches[0].body, Stmt::While, Closer::Wend);
    closeWith(Closer::Wend);
    return s;
}

StmtPtr Parser::parseWith()
{
    StmtPtr s;
    makeStmt(s, Stmt::With, take());
    if (ExprPtr e = parseExpression()) {
        s->exprs.push_back(std::move(e));
        expectStatementEnd();
    }
    skipStatement();
    s->branches.emplace_back();
    if (!deeper())
        return s;
    parseNested(s->branches[0].body, Stmt::With, Closer::EndWith);
    closeWith(Closer::EndWith);
    s->end = peek().position;
    return s;
}

// Only "On Error Resume Next" (flag ResumeNext) and "On Error GoTo 0" (no flag) are accepted.
StmtPtr Parser::parseOnError()
{
    StmtPtr s;
    makeStmt(s, Stmt::OnError, take());
    if (!expectWord(u"error"))
        return s;
    if (acceptWord(u"resume")) {
        if (expectWord(u"next"))
            s->flags |= Stmt::ResumeNext;
    } else if (acceptWord(u"goto")) {
        // The number's text must be exactly "0".
        if (peek().kind == TokenKind::Number && peek().text == u"0")
            take();
        else
            error(peek(), QStringLiteral("Forventede '0'"));
    } else {
        error(peek(), QStringLiteral("Forventede 'Resume Next' eller 'GoTo 0'"));
    }
    return s;
}

StmtPtr Parser::parseExit()
{
    StmtPtr s;
    makeStmt(s, Stmt::Exit, take());
    for (const ExitKind& e : kExits) {
        if (!peek().isWord(e.word))
            continue;
        s->name = take().text;
        // Exit leaves the innermost such block within the current procedure.
        for (auto o = m_open.rbegin(); o != m_open.rend(); ++o) {
            if (o->kind == e.kind || o->kind == e.alsoKind)
                return s;
            if (isProcedure(o->kind))
                break;
        }
        // The report points at the word after Exit.
        error(m_tokens[size_t(m_i - 1)],
            QStringLiteral("'Exit %1' står uden for %2").arg(s->name, QString::fromUtf8(e.block)));
        return s;
    }
    error(peek(), QStringLiteral("Forventede 'Do', 'For', 'Sub', 'Function' eller 'Property'"));
    return s;
}

StmtPtr Parser::parseErase()
{
    StmtPtr s;
    makeStmt(s, Stmt::Erase, take());
    do {
        // Each item is a name or member chain, separated by commas.
        ExprPtr e = parseChain(nullptr);
        if (!e)
            return s;
        s->exprs.push_back(std::move(e));
    } while (acceptSymbol(u","));
    return s;
}

// "a = 1", "Set a = b", "obj.Run x, y", "Call f(x)", "f (x)". In a statement that calls
// without Call, parentheses right after the name hold the first argument when more
// follows them: "f (1) + 2, 3" passes (1) + 2 and 3.
StmtPtr Parser::parseCallOrAssign(int flags)
{
    StmtPtr s;
    // With Call, Set or Let, the statement is positioned at that keyword; otherwise it is
    // positioned at the chain's first token.
    const Token& first = m_tokens[size_t(flags ? m_i - 1 : m_i)];
    qsizetype lastParen = -1;
    // parseChain records in lastParen the token index of a parenthesized argument list it read, or
    // -1.
    ExprPtr target = parseChain(&lastParen);
    if (!target)
        return s;
    if (acceptSymbol(u"=")) {
        // "Call f = x" is reported at the '='.
        if (flags & Stmt::CallKeyword) {
            error(m_tokens[size_t(m_i - 1)], QStringLiteral("Forventede slutningen af sætningen"));
            return s;
        }
        makeStmt(s, Stmt::Assign, first)->flags = flags;
        s->exprs.push_back(std::move(target));
        if (ExprPtr value = parseExpression())
            s->exprs.push_back(std::move(value));
        return s;
    }
    // Set and Let require '='; without it the error is reported and null returned.
    if (flags & (Stmt::Set | Stmt::Let)) {
        expectSymbol(u"=");
        return s;
    }
    makeStmt(s, Stmt::Call, first)->flags = flags;
    // When Call was written or nothing follows the chain, the chain itself is the call.
    // ParenArguments records that its arguments were in parentheses.
    if ((flags & Stmt::CallKeyword) || atStatementEnd()) {
        if (lastParen >= 0 && target->kind == Expr::Call)
            s->flags |= Stmt::ParenArguments;
        s->exprs.push_back(std::move(target));
        return s;
    }
    // Rewinds to the parenthesis and unwraps the callee. For "f (1) + 2, 3", the target Call(f, 1)
    // becomes f, and "(1) + 2" is reparsed as the first argument, then 3.
    if (lastParen >= 0) {
        m_i = lastParen;
        ExprPtr callee = std::move(target->children[0]);
        target = std::move(callee);
    }
    ExprPtr call = make(Expr::Call, first);
    call->children.push_back(std::move(target));
    for (;;) {
        // An empty argument is kept as null. "f , 2" gives children f, null, 2, and a trailing
        // comma in "f 1," adds a final null.
        if (peek().isSymbol(u",")) {
            call->children.push_back(nullptr);
        } else {
            ExprPtr arg = parseExpression();
            if (!arg)
                return s;
            call->children.push_back(std::move(arg));
        }
        if (!acceptSymbol(u","))
            break;
        if (atStatementEnd())
            call->children.push_back(nullptr);
    }
    s->exprs.push_back(std::move(call));
    return s;
}

} // namespace Vbs
