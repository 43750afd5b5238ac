// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The parser's insides, shared by its two source files; include vbsparser.h instead.

#include "vbslexer.h"
#include "vbssyntax.h"

#include <vector>

namespace Vbs {

// Words that end a block: End If, Next, Loop, Wend, and the ones that split one: Else,
// ElseIf, Case.
enum class Closer {
    None,
    EndIf,
    EndSub,
    EndFunction,
    EndProperty,
    EndClass,
    EndSelect,
    EndWith,
    Next,
    Loop,
    Wend,
    Else,
    ElseIf,
    Case
};

class Parser {
public:
    explicit Parser(std::vector<Token> tokens);
    Program run();

private:
    // Tokens.
    const Token& peek(int ahead = 0) const;
    const Token& take();
    bool acceptWord(QStringView word);
    bool acceptSymbol(QStringView symbol);
    bool atStatementEnd() const;

    // Reports, one per broken statement.
    void error(const Token& at, const QString& text);
    bool expectWord(QStringView word);
    bool expectSymbol(QStringView symbol);
    bool expectStatementEnd();
    void skipStatement();

    // Blocks.
    Closer closerAt(qsizetype i) const;
    bool isOpen(Closer c) const;
    bool procedureStartsHere() const;
    bool inProcedure() const;
    void parseBody(Body& body);
    // The body of a block that ends at one closer, one level deeper.
    void parseNested(Body& body, Stmt::Kind kind, Closer closer);
    void parseLineBody(Body& body);
    bool closeWith(Closer c);
    bool deeper();

    // Statements.
    StmtPtr parseStatement();
    StmtPtr parseWordStatement(const QString& lower);
    StmtPtr parseDeclarations(Stmt::Kind kind, int flags, bool bounds);
    StmtPtr parseModifiedStatement();
    StmtPtr parseProcedure(int flags);
    StmtPtr parseClass();
    StmtPtr parseIf();
    void parseBlockIf(Stmt& s);
    StmtPtr parseSelect();
    StmtPtr parseFor();
    StmtPtr parseDo();
    StmtPtr parseWhile();
    StmtPtr parseWith();
    StmtPtr parseOnError();
    StmtPtr parseExit();
    StmtPtr parseErase();
    StmtPtr parseCallOrAssign(int flags);
    bool parseParameters(Stmt& s);
    bool parseDeclaration(Declaration& d, bool bounds);
    Stmt* makeStmt(StmtPtr& s, Stmt::Kind kind, const Token& first);

    // Expressions.
    ExprPtr parseExpression();
    ExprPtr parseBinary(int level);
    ExprPtr parseUnary(int level);
    ExprPtr parsePower();
    ExprPtr parsePrimary();
    ExprPtr parseChain(qsizetype* lastParen);
    ExprPtr parsePostfix(ExprPtr base, qsizetype* lastParen);
    bool parseArguments(Expr& call, QStringView close);
    ExprPtr parseName();
    ExprPtr parseCaseItem();
    static bool isReserved(const Token& t);
    static ExprPtr make(Expr::Kind kind, const Token& at, QString text = QString());

    std::vector<Token> m_tokens;
    qsizetype m_i = 0;
    Diagnostics m_diagnostics;
    bool m_panic = false; // a report was made and no statement has parsed since
    int m_errors = 0; // reports made or held back
    bool m_unclosed = false; // the block just parsed found no closer: nothing to skip
    int m_depth = 0;
    bool m_singleLine = false; // inside the statements of a one-line If
    struct Open {
        Stmt::Kind kind;
        Closer closer;
    };
    std::vector<Open> m_open; // the blocks around the current statement, outermost first
};

} // namespace Vbs
