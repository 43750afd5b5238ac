// SPDX-License-Identifier: GPL-3.0-or-later
#include "vbsparser.h"

#include "vbsparserimpl.h"

namespace Vbs {

namespace {

// Deeper nesting than this is no script a person wrote; it is reported, not followed.
constexpr int kMaxDepth = 200;

QString closerText(Closer c)
{
    switch (c) {
    case Closer::EndIf:
        return QStringLiteral("End If");
    case Closer::EndSub:
        return QStringLiteral("End Sub");
    case Closer::EndFunction:
        return QStringLiteral("End Function");
    case Closer::EndProperty:
        return QStringLiteral("End Property");
    case Closer::EndClass:
        return QStringLiteral("End Class");
    case Closer::EndSelect:
        return QStringLiteral("End Select");
    case Closer::EndWith:
        return QStringLiteral("End With");
    case Closer::Next:
        return QStringLiteral("Next");
    case Closer::Loop:
        return QStringLiteral("Loop");
    case Closer::Wend:
        return QStringLiteral("Wend");
    case Closer::Else:
        return QStringLiteral("Else");
    case Closer::ElseIf:
        return QStringLiteral("ElseIf");
    case Closer::Case:
        return QStringLiteral("Case");
    case Closer::None:
        break;
    }
    return QString();
}

bool isProcedureEnd(Closer c)
{
    return c == Closer::EndSub || c == Closer::EndFunction || c == Closer::EndProperty;
}

QString quoted(const QString& s)
{
    return QLatin1Char('\'') + s + QLatin1Char('\'');
}

} // namespace

// Tokenizes the whole text first, then parses the token vector. run() stops at a TokenKind::End
// token, and peek() never reads past the last token.
Program parse(QStringView text, Position start)
{
    return Parser(tokenize(text, start)).run();
}

Parser::Parser(std::vector<Token> tokens)
    : m_tokens(std::move(tokens))
{ }

// Loops because parseBody returns at any closer when no block is open. At the top level that
// closer is one nobody opened, so run reports it, drops it with the rest of its statement, and
// resumes parsing the body.
Program Parser::run()
{
    Program program;
    while (peek().kind != TokenKind::End) {
        parseBody(program.body);
        if (peek().kind == TokenKind::End)
            break;
        // Only a closer nobody opened stops the outermost body.
        error(peek(),
            QStringLiteral("Forventede en sætning, ikke %1")
                .arg(quoted(closerText(closerAt(m_i)))));
        // Takes the closer's first word. skipStatement then drops its second word (the If of "End
        // If") and anything else up to the statement's end.
        take();
        skipStatement();
    }
    // The diagnostics are moved out, leaving the parser's own list empty.
    program.diagnostics = std::move(m_diagnostics);
    return program;
}

// --- tokens

const Token& Parser::peek(int ahead) const
{
    // Clamps to the last token, so looking past the end keeps returning that token instead of
    // reading out of bounds. With 5 tokens and m_i = 4, peek(3) gives token 4. This needs m_tokens
    // to be non-empty.
    const qsizetype i = std::min(m_i + ahead, qsizetype(m_tokens.size()) - 1);
    return m_tokens[size_t(i)];
}

// Never advances past the last token, so at the end every take returns that same token. Loops that
// take until some stop condition therefore come to rest there.
const Token& Parser::take()
{
    const Token& t = peek();
    if (m_i + 1 < qsizetype(m_tokens.size()))
        ++m_i;
    return t;
}

bool Parser::acceptWord(QStringView word)
{
    if (!peek().isWord(word))
        return false;
    take();
    return true;
}

bool Parser::acceptSymbol(QStringView symbol)
{
    if (!peek().isSymbol(symbol))
        return false;
    take();
    return true;
}

bool Parser::atStatementEnd() const
{
    // Inside a one-line If, Else also ends a statement. In "If a Then b Else c", the statement b
    // stops at Else.
    return peek().endsStatement() || (m_singleLine && peek().isWord(u"else"));
}

// --- reports

void Parser::error(const Token& at, const QString& text)
{
    // Counts every error but records only the first since the last clean statement. m_panic stays
    // set until parseStatement clears it, so follow-on errors from the same mistake add no
    // reports. m_errors still grows, and parseStatement compares it to tell that something failed.
    ++m_errors;
    if (m_panic)
        return;
    m_panic = true;
    // A token the lexer could not read says itself what is wrong.
    const QString& said = at.kind == TokenKind::Invalid ? at.text : text;
    m_diagnostics.append({ QString::fromLatin1(Code::Syntaks), Severity::Fejl, at.position, said });
}

bool Parser::expectWord(QStringView word)
{
    if (acceptWord(word))
        return true;
    // Written as scripts write it: Then, Explicit.
    const QString shown = word.left(1).toString().toUpper() + word.mid(1).toString();
    error(peek(), QStringLiteral("Forventede %1").arg(quoted(shown)));
    return false;
}

bool Parser::expectSymbol(QStringView symbol)
{
    if (acceptSymbol(symbol))
        return true;
    error(peek(), QStringLiteral("Forventede %1").arg(quoted(symbol.toString())));
    return false;
}

bool Parser::expectStatementEnd()
{
    if (atStatementEnd())
        return true;
    error(peek(), QStringLiteral("Forventede slutningen af sætningen"));
    return false;
}

// The recovery step after a report. It drops tokens up to, but not including, the newline, colon
// or end that closes the statement (or Else on a one-line If).
void Parser::skipStatement()
{
    while (!atStatementEnd())
        take();
}

// --- blocks

Closer Parser::closerAt(qsizetype i) const
{
    const Token& t = m_tokens[size_t(std::min(i, qsizetype(m_tokens.size()) - 1))];
    if (t.kind != TokenKind::Name)
        return Closer::None;
    if (t.isWord(u"end")) {
        const Token& w = m_tokens[size_t(std::min(i + 1, qsizetype(m_tokens.size()) - 1))];
        static const std::pair<QStringView, Closer> ends[] = { { u"if", Closer::EndIf },
            { u"sub", Closer::EndSub }, { u"function", Closer::EndFunction },
            { u"property", Closer::EndProperty }, { u"class", Closer::EndClass },
            { u"select", Closer::EndSelect }, { u"with", Closer::EndWith } };
        for (const auto& [word, closer] : ends) {
            if (w.isWord(word))
                return closer;
        }
        return Closer::None;
    }
    static const std::pair<QStringView, Closer> words[]
        = { { u"next", Closer::Next }, { u"loop", Closer::Loop }, { u"wend", Closer::Wend },
              { u"else", Closer::Else }, { u"elseif", Closer::ElseIf }, { u"case", Closer::Case } };
    for (const auto& [word, closer] : words) {
        if (t.isWord(word))
            return closer;
    }
    return Closer::None;
}

bool Parser::isOpen(Closer c) const
{
    for (const Open& o : m_open) {
        // An If also waits for Else and ElseIf, and a Select for Case, though their entries record
        // only End If and End Select. Every entry on the stack is checked, not only the innermost.
        // So a closer of an outer block also ends inner bodies: in "For … If … Next", the If body
        // stops at Next and its End If is reported as missing.
        if (o.closer == c || (o.kind == Stmt::If && (c == Closer::Else || c == Closer::ElseIf))
            || (o.kind == Stmt::Select && c == Closer::Case))
            return true;
    }
    return false;
}

bool Parser::inProcedure() const
{
    for (const Open& o : m_open) {
        if (o.kind == Stmt::Sub || o.kind == Stmt::Function || o.kind == Stmt::Property)
            return true;
    }
    return false;
}

// A Sub, Function, Property or Class begins here (after Public, Private, Default).
bool Parser::procedureStartsHere() const
{
    // Looks ahead past any modifiers without taking them, so "Private Default Function" is found
    // with i = 2. Property counts only before Get, Let or Set.
    int i = 0;
    while (peek(i).isWord(u"public") || peek(i).isWord(u"private") || peek(i).isWord(u"default"))
        ++i;
    const Token& t = peek(i);
    if (t.isWord(u"property"))
        return peek(i + 1).isWord(u"get") || peek(i + 1).isWord(u"let")
            || peek(i + 1).isWord(u"set");
    return t.isWord(u"sub") || t.isWord(u"function") || t.isWord(u"class");
}

// At kMaxDepth nested levels this reports once and returns false, and callers then skip the nested
// body instead of recursing further.
bool Parser::deeper()
{
    if (m_depth < kMaxDepth)
        return true;
    error(peek(), QStringLiteral("Forventede færre blokke inden i hinanden"));
    return false;
}

// Statements up to a closer that some open block waits for, or the end of the text. A
// closer nobody waits for is reported and passed over. Inside a procedure, the start of
// another procedure or class also ends the body: the engine allows no nesting of those.
void Parser::parseNested(Body& body, Stmt::Kind kind, Closer closer)
{
    // Callers must check deeper() first; parseNested itself does not. The depth and the open stack
    // are pushed and popped as a pair around the body.
    ++m_depth;
    m_open.push_back({ kind, closer });
    parseBody(body);
    m_open.pop_back();
    --m_depth;
}

void Parser::parseBody(Body& body)
{
    for (;;) {
        // Blank lines and colons only separate statements.
        while (peek().kind == TokenKind::Newline || peek().kind == TokenKind::Colon)
            take();
        if (peek().kind == TokenKind::End)
            return;
        const Closer c = closerAt(m_i);
        if (c != Closer::None) {
            // Stops when some open block waits for this closer. It also stops at the top level,
            // where run reports the closer, and at any procedure end inside a procedure, where
            // closeWith deals with a mismatch such as End Sub closing a Function.
            if (isOpen(c) || m_open.empty() || (isProcedureEnd(c) && inProcedure()))
                return;
            error(peek(),
                QStringLiteral("Forventede en sætning, ikke %1").arg(quoted(closerText(c))));
            take();
            skipStatement();
            continue;
        }
        // A procedure start inside a procedure ends the current body; the outer procedure's
        // closeWith then reports its missing End.
        if (inProcedure() && procedureStartsHere())
            return;
        // parseStatement returns null after some errors; nothing is added to the body then.
        if (StmtPtr s = parseStatement())
            body.push_back(std::move(s));
    }
}

// The statements after Then or Else of a one-line If: up to the line's end or an Else.
void Parser::parseLineBody(Body& body)
{
    // Saved and restored so a one-line If nested in another (If a Then If b Then c) leaves the
    // outer one still in one-line mode.
    const bool outer = m_singleLine;
    m_singleLine = true;
    for (;;) {
        while (peek().kind == TokenKind::Colon)
            take();
        // Else is left in place for parseIf to take as the start of the else branch.
        if (peek().kind == TokenKind::Newline || peek().kind == TokenKind::End
            || peek().isWord(u"else"))
            break;
        const Closer c = closerAt(m_i);
        if (c == Closer::EndIf && !isOpen(Closer::EndIf)) {
            // "If a Then b : End If" - whether the engine takes it is unclear; let it be.
            take();
            take();
            continue;
        }
        if (c != Closer::None)
            break; // the enclosing block's closer, written on the same line
        if (StmtPtr s = parseStatement())
            body.push_back(std::move(s));
    }
    m_singleLine = outer;
}

// Takes the closer c, reporting it as expected when something else stands there.
bool Parser::closeWith(Closer c)
{
    // On a mismatch (other than one procedure end in place of another), nothing is taken and
    // m_unclosed is set. The found token is left for whichever block it really closes.
    // parseStatement sees the flag and skips its statement-end check.
    const Closer found = closerAt(m_i);
    if (found != c) {
        error(peek(), QStringLiteral("Forventede %1").arg(quoted(closerText(c))));
        // "End Sub" closing a Function still ends the procedure: take it, so the rest of
        // the script is read as written.
        if (!(isProcedureEnd(c) && isProcedureEnd(found))) {
            m_unclosed = true;
            return false;
        }
    }
    take();
    // Closers spelled "End …" span two tokens; Next, Loop, Wend and the rest are one.
    if (closerText(c).startsWith(QLatin1String("End ")))
        take();
    // Returns false when a different procedure end was taken in place of c.
    return found == c;
}

// Returns the raw pointer so a caller can set flags in the same expression. The node's position is
// the given token's.
Stmt* Parser::makeStmt(StmtPtr& s, Stmt::Kind kind, const Token& first)
{
    s = std::make_unique<Stmt>();
    s->kind = kind;
    s->position = first.position;
    return s.get();
}

// --- statements

StmtPtr Parser::parseStatement()
{
    // These let parseStatement tell afterwards whether this statement reported anything and
    // whether it took any token.
    const qsizetype start = m_i;
    const int errorsBefore = m_errors;
    const Token& first = peek();
    StmtPtr s;
    // Keywords are matched against the lowercased text.
    if (first.kind == TokenKind::Name)
        s = parseWordStatement(first.text.toLower());
    else if (first.isSymbol(u".") || first.kind == TokenKind::BracketName)
        s = parseCallOrAssign(0);
    else
        error(first, QStringLiteral("Forventede en sætning"));
    // After an unclosed block, the current token starts the next statement or block rather than
    // ending this one. Checking for a statement end would give a second report for the same
    // mistake.
    if (m_unclosed) {
        // A block that found no closer stops where the next statement or block begins.
        m_unclosed = false;
        return s;
    }
    // Only a statement that parsed without errors clears m_panic, so each mistake is reported
    // once.
    if (m_errors == errorsBefore && expectStatementEnd()) {
        m_panic = false;
        return s;
    }
    // A statement that failed without taking a single token takes one here. This keeps parseBody
    // moving forward instead of retrying the same token forever.
    if (m_i == start && !atStatementEnd())
        take();
    skipStatement();
    return s;
}

StmtPtr Parser::parseWordStatement(const QString& w)
{
    if (w == u"dim")
        return take(), parseDeclarations(Stmt::Dim, 0, true);
    if (w == u"const")
        return take(), parseDeclarations(Stmt::Const, 0, false);
    if (w == u"redim") {
        take();
        // "ReDim Preserve" sets the Preserve flag.
        return parseDeclarations(Stmt::ReDim, acceptWord(u"preserve") ? Stmt::Preserve : 0, true);
    }
    if (w == u"public" || w == u"private")
        return parseModifiedStatement();
    // Property starts a procedure only before Get, Let or Set; otherwise it falls through to the
    // checks below.
    if (w == u"sub" || w == u"function" || (w == u"property" && procedureStartsHere()))
        return parseProcedure(0);
    // Each of these methods takes its own keyword.
    static const std::pair<QStringView, StmtPtr (Parser::*)()> blocks[]
        = { { u"class", &Parser::parseClass }, { u"if", &Parser::parseIf },
              { u"select", &Parser::parseSelect }, { u"for", &Parser::parseFor },
              { u"do", &Parser::parseDo }, { u"while", &Parser::parseWhile },
              { u"with", &Parser::parseWith }, { u"on", &Parser::parseOnError },
              { u"exit", &Parser::parseExit }, { u"erase", &Parser::parseErase } };
    for (const auto& [word, method] : blocks) {
        if (w == word)
            return (this->*method)();
    }
    StmtPtr s;
    if (w == u"option") {
        // Option must be followed by Explicit.
        makeStmt(s, Stmt::OptionExplicit, take());
        expectWord(u"explicit");
        return s;
    }
    if (w == u"stop") {
        makeStmt(s, Stmt::Stop, take());
        return s;
    }
    if (w == u"call")
        return take(), parseCallOrAssign(Stmt::CallKeyword);
    if (w == u"set")
        return take(), parseCallOrAssign(Stmt::Set);
    if (w == u"let")
        return take(), parseCallOrAssign(Stmt::Let);
    // Me starts a chain such as "Me.x = 1" and is handled before the reserved-word check.
    if (w == u"me")
        return parseCallOrAssign(0);
    // A reserved word that starts no statement is reported, and null is returned.
    if (isReserved(peek())) {
        error(peek(), QStringLiteral("Forventede en sætning, ikke %1").arg(quoted(peek().text)));
        return s;
    }
    return parseCallOrAssign(0);
}

StmtPtr Parser::parseModifiedStatement()
{
    // The first modifier's position is put on the result below, so "Private Sub" points at
    // Private.
    const Token& first = peek();
    int flags = 0;
    for (;;) {
        if (acceptWord(u"public"))
            flags |= Stmt::Public;
        else if (acceptWord(u"private"))
            flags |= Stmt::Private;
        else if (acceptWord(u"default"))
            flags |= Stmt::Default;
        else
            break;
    }
    StmtPtr s;
    // Modifiers followed by anything other than Sub, Function, Property or Const declare
    // variables, so "Public x" acts like "Dim x".
    if (peek().isWord(u"sub") || peek().isWord(u"function") || peek().isWord(u"property"))
        s = parseProcedure(flags);
    else if (acceptWord(u"const"))
        s = parseDeclarations(Stmt::Const, flags, false);
    else
        s = parseDeclarations(Stmt::Dim, flags, true);
    if (s)
        s->position = first.position;
    return s;
}

bool Parser::parseDeclaration(Declaration& d, bool bounds)
{
    ExprPtr name = parseName();
    if (!name)
        return false;
    d.name = name->text;
    d.position = name->position;
    // An empty "x()" is accepted: the loop ends at once and leaves array set with no bounds.
    if (bounds && acceptSymbol(u"(")) {
        d.array = true;
        while (!peek().isSymbol(u")")) {
            ExprPtr e = parseExpression();
            if (!e)
                return false;
            d.bounds.push_back(std::move(e));
            if (!acceptSymbol(u","))
                break;
        }
        if (!expectSymbol(u")"))
            return false;
    }
    return true;
}

StmtPtr Parser::parseDeclarations(Stmt::Kind kind, int flags, bool bounds)
{
    StmtPtr s;
    // The statement is positioned at the keyword just before m_i. The max guards m_i = 0.
    makeStmt(s, kind, m_tokens[size_t(std::max<qsizetype>(m_i - 1, 0))])->flags = flags;
    // Declarations are separated by commas. The first failure returns the statement with only the
    // declarations parsed so far.
    do {
        Declaration d;
        if (!parseDeclaration(d, bounds))
            return s;
        // A Const needs "= value"; Dim and ReDim take none.
        if (kind == Stmt::Const) {
            if (!expectSymbol(u"="))
                return s;
            d.value = parseExpression();
            if (!d.value)
                return s;
        }
        s->declarations.push_back(std::move(d));
    } while (acceptSymbol(u","));
    return s;
}

bool Parser::parseParameters(Stmt& s)
{
    // Without parentheses the procedure has no parameters, which is not an error.
    if (!acceptSymbol(u"("))
        return true;
    while (!peek().isSymbol(u")")) {
        Declaration d;
        // ByRef is accepted but leaves byVal false, the same as writing nothing.
        if (acceptWord(u"byval"))
            d.byVal = true;
        else
            acceptWord(u"byref");
        if (!parseDeclaration(d, false))
            return false;
        // A parameter written "a()" is an array; no bounds are allowed there.
        if (acceptSymbol(u"(")) {
            d.array = true;
            if (!expectSymbol(u")"))
                return false;
        }
        s.declarations.push_back(std::move(d));
        if (!acceptSymbol(u","))
            break;
    }
    return expectSymbol(u")");
}

StmtPtr Parser::parseProcedure(int flags)
{
    const Token& first = take();
    StmtPtr s;
    Closer closer = Closer::EndSub;
    Stmt::Kind kind = Stmt::Sub;
    if (first.isWord(u"function")) {
        kind = Stmt::Function;
        closer = Closer::EndFunction;
    } else if (first.isWord(u"property")) {
        kind = Stmt::Property;
        closer = Closer::EndProperty;
    }
    makeStmt(s, kind, first)->flags = flags;
    if (kind == Stmt::Property) {
        // The Get, Let or Set word is kept in text.
        s->text = take().text;
    }
    if (ExprPtr name = parseName()) {
        s->name = name->text;
        s->namePosition = name->position;
        // The statement end is checked only after a good name and parameter list. skipStatement
        // drops the rest of the header either way.
        if (parseParameters(*s))
            expectStatementEnd();
    }
    skipStatement();
    m_open.push_back({ kind, closer });
    // The procedure body is its single branch, positioned at the keyword.
    s->branches.emplace_back();
    s->branches[0].position = first.position;
    if (deeper()) {
        ++m_depth;
        parseBody(s->branches[0].body);
        --m_depth;
    }
    m_open.pop_back();
    // end is where the token after the closer begins.
    closeWith(closer);
    s->end = peek().position;
    return s;
}

StmtPtr Parser::parseClass()
{
    StmtPtr s;
    makeStmt(s, Stmt::Class, take());
    if (ExprPtr name = parseName()) {
        s->name = name->text;
        s->namePosition = name->position;
        expectStatementEnd();
    }
    skipStatement();
    s->branches.emplace_back();
    Body& body = s->branches[0].body;
    m_open.push_back({ Stmt::Class, Closer::EndClass });
    // Only member definitions are parsed inside a class. The loop ends at End Class, at another
    // Class, at the end of the text, or at a closer some outer block waits for.
    for (;;) {
        while (peek().kind == TokenKind::Newline || peek().kind == TokenKind::Colon)
            take();
        const Closer c = closerAt(m_i);
        // Another "class" ends this one, since classes do not nest; closeWith then reports the
        // missing End Class.
        if (peek().kind == TokenKind::End || c == Closer::EndClass || peek().isWord(u"class")
            || (c != Closer::None && isOpen(c)))
            break;
        const Token& t = peek();
        const bool member = t.isWord(u"dim") || t.isWord(u"public") || t.isWord(u"private")
            || t.isWord(u"const") || procedureStartsHere();
        // Statements that are not definitions, such as "x = 1", are reported and skipped.
        if (!member) {
            error(t, QStringLiteral("Forventede en definition eller 'End Class'"));
            take();
            skipStatement();
            continue;
        }
        if (StmtPtr m = parseStatement())
            body.push_back(std::move(m));
    }
    m_open.pop_back();
    closeWith(Closer::EndClass);
    s->end = peek().position;
    return s;
}

} // namespace Vbs
