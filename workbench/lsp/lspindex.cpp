// SPDX-License-Identifier: GPL-3.0-or-later
#include "lspindex.h"

#include "lsptext.h"
#include "workbench/vbscript/vbsscriptfile.h"

#include <algorithm>

namespace Lsp {

using Vbs::Position;

namespace {

bool less(Position a, Position b)
{
    return a.line < b.line || (a.line == b.line && a.column < b.column);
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

int DocumentAnalysis::scopeOf(int symbol) const
{
    for (int s = 1; s < vbs.scopes.size(); ++s) {
        if (vbs.scopes[s].symbol == symbol)
            return s;
    }
    return -1;
}

QString DocumentAnalysis::typeBeforeDot(int dot) const
{
    // Nothing before the dot that a member can belong to: a bare ".member" inside With.
    const Vbs::Token* left = dot > 0 ? &tokens[size_t(dot - 1)] : nullptr;
    if (!left
        || (left->kind != Vbs::TokenKind::Name && left->kind != Vbs::TokenKind::BracketName
            && !left->isSymbol(u")")))
        return vbs.withTypeAt(tokens[size_t(dot)].position);
    // Walk back over names, dots and bracketed arguments to where the chain starts.
    int i = dot - 1;
    int first = -1;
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
        first = i;
        if (i == 0 || !tokens[size_t(i - 1)].isSymbol(u"."))
            break;
        i -= 2;
    }
    if (first < 0)
        return {};
    // The chain is one line's text from its first token to the dot; a chain broken over
    // lines with " _" is not followed.
    const Position start = tokens[size_t(first)].position;
    const Position end = tokens[size_t(dot)].position;
    if (start.line != end.line)
        return {};
    const qsizetype from = offsetAt(text, { start.line - 1, start.column - 1 });
    const QString chain = text.mid(from, end.column - start.column);
    return vbs.typeOf(chain, start);
}

AnalysisPtr analyseDocument(const QString& text, const QString& fileName, int version,
    std::shared_ptr<const Knowledge> knowledge)
{
    auto a = std::make_shared<DocumentAnalysis>();
    a->version = version;
    a->fileName = fileName;
    a->text = text;
    a->knowledge = std::move(knowledge);
    a->vbs = Vbs::analyse(text, fileName, a->knowledge->typeModel());
    for (const Vbs::ScriptBlock& b : Vbs::scriptBlocksOf(text, fileName)) {
        for (Vbs::Token& t : Vbs::tokenize(b.text, b.start)) {
            if (t.kind != Vbs::TokenKind::End)
                a->tokens.push_back(std::move(t));
        }
    }
    return a;
}

} // namespace Lsp
