// SPDX-License-Identifier: GPL-3.0-or-later
#include "vbsanalysis.h"

#include "vbsanalyser.h"
#include "vbschecks.h"
#include "vbsparser.h"
#include "vbsscriptfile.h"

#include <algorithm>
#include <QSet>

namespace Vbs {

namespace {

bool before(Position a, Position b)
{
    return std::pair(a.line, a.column) < std::pair(b.line, b.column);
}

bool covers(Position start, int length, Position at)
{
    // The end is inclusive: a name of length 5 at column 10 covers columns 10 to 15, so a position
    // just after its last character still counts.
    return at.line == start.line && at.column >= start.column && at.column <= start.column + length;
}

bool hasOptionExplicit(const Program& program)
{
    for (const StmtPtr& s : program.body) {
        if (s && s->kind == Stmt::OptionExplicit)
            return true;
    }
    return false;
}

// The length of the token or name starting at offset i: a word, a [bracketed name], a
// string with its quotes, a #date#, a number; 1 for anything else.
int lengthAt(QStringView line, qsizetype i)
{
    // runWhile gives the first offset from `from` whose character fails the test, or the line's
    // size when none does.
    const auto runWhile = [&](qsizetype from, auto part) {
        qsizetype j = from;
        while (j < line.size() && part(line[j]))
            ++j;
        return j;
    };
    const QChar c = line[i];
    qsizetype end = i + 1;
    if (c.isLetter()) {
        end = runWhile(i, [](QChar x) { return x.isLetterOrNumber() || x == u'_'; });
    } else if (c.isDigit()) {
        // A number runs over letters and dots too, so "1.5e3" is one token of length 5.
        end = runWhile(i, [](QChar x) { return x.isLetterOrNumber() || x == u'.'; });
    } else if (c == u'[' || c == u'#') {
        // A bracket or date with no closing mark runs to the end of the line.
        const qsizetype close = line.indexOf(c == u'[' ? u']' : u'#', i + 1);
        end = close < 0 ? line.size() : close + 1;
    } else if (c == u'"') {
        end = i + 1;
        while (end < line.size()) {
            // A doubled quote inside a string is one escaped quote and is skipped two characters
            // at a time; a lone quote ends the loop. For "a""b" at i = 0 the loop stops at offset
            // 5, giving a length of 6.
            if (line[end] == u'"' && !(end + 1 < line.size() && line[end + 1] == u'"'))
                break;
            end += line[end] == u'"' ? 2 : 1;
        }
        // An unterminated string leaves end at the line's size, and min keeps it from passing
        // that.
        end = std::min(end + 1, line.size());
    }
    // At least 1, so every report ends after it starts.
    return int(std::max<qsizetype>(end - i, 1));
}

// Sets each report's end from the text, whose lines the positions count (a .wsf's too).
void setEnds(Diagnostics& diagnostics, QStringView text)
{
    if (diagnostics.isEmpty())
        return;
    QList<qsizetype> lineStarts { 0 }; // line breaks as the lexer reads them: \r\n, \n, \r
    for (qsizetype i = 0; i < text.size(); ++i) {
        // A \r\n pair is one break: the \r is skipped, so only the \n adds a line start.
        if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
            ++i;
        if (text[i] == u'\n' || text[i] == u'\r')
            lineStarts.append(i + 1);
    }
    for (Diagnostic& d : diagnostics) {
        // The fallback end is one column past the start. It is kept when the line or column lies
        // outside the text.
        d.end = { d.position.line, d.position.column + 1 };
        if (d.position.line < 1 || d.position.line > lineStarts.size())
            continue;
        const qsizetype start = lineStarts[d.position.line - 1];
        qsizetype stop = start;
        while (stop < text.size() && text[stop] != u'\n' && text[stop] != u'\r')
            ++stop;
        const QStringView line = text.mid(start, stop - start);
        // For example, a report at column 5 of "Dim fso" gets lengthAt 3 and ends at column 8.
        if (d.position.column >= 1 && d.position.column <= line.size())
            d.end.column = d.position.column + lengthAt(line, d.position.column - 1);
    }
}

} // namespace

int Analysis::scopeAt(Position at) const
{
    // Scope 0 is the fallback. Among the scopes whose [start, end) holds the place, the one
    // starting last wins, and that is the innermost. On equal starts the later index wins.
    int found = 0;
    for (int s = 1; s < scopes.size(); ++s) {
        const Scope& scope = scopes[s];
        if (!before(at, scope.start) && before(at, scope.end)
            && !before(scope.start, scopes[found].start))
            found = s;
    }
    return found;
}

QList<int> Analysis::visibleAt(Position at) const
{
    QList<int> found;
    QSet<NameKey> seen;
    // Walks out through the parents to the global scope, whose parent is -1.
    for (int s = scopeAt(at); s >= 0 && s < scopeNames.size(); s = scopes[s].parent) {
        for (const NameTable::Entry& e : scopeNames[s].entries()) {
            // seen keeps the inner scope's symbol when an outer scope has the same folded name.
            if (!seen.contains(e.key)) {
                seen.insert(e.key);
                found.append(e.value);
            }
        }
    }
    return found;
}

int Analysis::resolve(const QString& name, Position at) const
{
    return lookup(*this, scopeNames, name, scopeAt(at));
}

namespace {

// The first of a list ordered by position that covers the place, or -1: a search to the
// place's line, then along it.
template <typename List> int coveringAt(const List& list, Position at)
{
    // lower_bound with (line, 1) finds the first item on the place's line or after it. The list
    // must be sorted by position, as analyse() leaves it.
    const auto first = std::lower_bound(list.cbegin(), list.cend(), Position { at.line, 1 },
        [](const auto& item, Position p) { return before(item.position, p); });
    for (auto it = first; it != list.cend() && it->position.line == at.line; ++it) {
        // Later items on the line start to the right of the place and cannot cover it.
        if (it->position.column > at.column)
            break;
        if (covers(it->position, it->length, at))
            return int(it - list.cbegin());
    }
    return -1;
}

} // namespace

int Analysis::referenceAt(Position at) const
{
    return coveringAt(references, at);
}

QList<int> Analysis::referencesTo(int symbol) const
{
    QList<int> found;
    // A linear walk. The references are sorted, so the indices come out in text order.
    for (int i = 0; i < references.size(); ++i) {
        if (references[i].symbol == symbol)
            found.append(i);
    }
    return found;
}

QString Analysis::typeAt(Position at) const
{
    const int i = coveringAt(typedSpans, at);
    return i < 0 ? QString() : typedSpans[i].type;
}

QString Analysis::typeOf(const QString& expression, Position at) const
{
    if (!model)
        return QString();
    // The expression becomes the right side of a Set, so exprs[1] is the expression. Text that
    // does not parse cleanly as exactly that one statement gives "".
    const Program program = parse(QStringLiteral("Set vbsUdtryk = ") + expression);
    if (program.body.size() != 1 || !program.diagnostics.isEmpty()
        || program.body[0]->exprs.size() != 2)
        return QString();
    // This evaluator reads the types analyse() already stored on the symbols instead of working
    // them out again.
    const Evaluator evaluator(
        *this, scopeNames, *model, [this](int symbol) { return symbols[symbol].type; });
    // No With type is passed, so a leading ".member" in the expression has no base type here.
    return evaluator.type(program.body[0]->exprs[1].get(), scopeAt(at), QString());
}

QString Analysis::withTypeAt(Position at) const
{
    // The last one around the place is the innermost: inner Withs are listed after.
    for (qsizetype i = withSpans.size() - 1; i >= 0; --i) {
        const WithSpan& w = withSpans[i];
        // Both comparisons are strict, so the With's own position is not inside it.
        if (before(w.start, at) && before(at, w.end))
            return w.type;
    }
    return QString();
}

QList<MemberInfo> Analysis::membersOf(const QString& type) const
{
    QList<MemberInfo> found;
    // A class of the script is looked up before the model, so it wins over a model type of the
    // same name.
    const int cls = classScope(*this, scopeNames, type);
    if (cls >= 0) {
        for (const NameTable::Entry& e : scopeNames[cls].entries()) {
            const Symbol& s = symbols[e.value];
            if (s.isPrivate)
                continue;
            MemberInfo m;
            m.name = s.name;
            m.method = s.kind == SymbolKind::Sub || s.kind == SymbolKind::Function;
            m.result = s.type;
            if (m.method)
                m.minArguments = m.maxArguments = int(s.parameters.size());
            found.append(m);
        }
    } else if (const TypeInfo* t = model ? model->type(type) : nullptr) {
        found = t->members.values();
    }
    // Sorted by name without regard to case, for both sources.
    std::sort(found.begin(), found.end(), [](const MemberInfo& a, const MemberInfo& b) {
        return a.name.compare(b.name, Qt::CaseInsensitive) < 0;
    });
    return found;
}

Analysis analyse(const QString& text, const QString& fileName, const TypeModel& model)
{
    Analysis a;
    a.model = &model;
    std::vector<Program> programs;
    bool explicitNames = false;
    bool broken = false;
    for (const ScriptBlock& block : scriptBlocksOf(text, fileName)) {
        // Each block is parsed with its start, so its positions count the whole file's lines.
        programs.push_back(parse(block.text, block.start));
        const Program& p = programs.back();
        a.diagnostics += p.diagnostics;
        a.diagnostics += checkProgram(p);
        broken = broken || !p.diagnostics.isEmpty();
        explicitNames = explicitNames || hasOptionExplicit(p);
    }
    // One Analyser serves every block, so the blocks share the global scope and the per-symbol
    // state.
    Analyser analyser(a, a.scopeNames, model);
    // Every block is defined before any is bound, and every block is bound before any is checked.
    // Checks need the types worked out from all assignments.
    for (const Program& p : programs)
        analyser.define(p);
    // In a page or a job, the host's own objects and the <object> elements are names too.
    const bool reportUndeclared = explicitNames && !broken && !isMarkupFile(fileName);
    for (const Program& p : programs)
        analyser.bind(p, reportUndeclared);
    for (const Program& p : programs)
        analyser.check(p);
    a.diagnostics += analyser.undeclared();
    analyser.finish();
    // A stable sort keeps reports at the same position in the order they were made.
    std::stable_sort(a.diagnostics.begin(), a.diagnostics.end(),
        [](const Diagnostic& x, const Diagnostic& y) { return before(x.position, y.position); });
    setEnds(a.diagnostics, text);
    // referenceAt and typeAt search with lower_bound and need these lists in position order.
    std::stable_sort(a.references.begin(), a.references.end(),
        [](const Reference& x, const Reference& y) { return before(x.position, y.position); });
    std::stable_sort(a.typedSpans.begin(), a.typedSpans.end(),
        [](const Analysis::TypedSpan& x, const Analysis::TypedSpan& y) {
            return before(x.position, y.position);
        });
    return a;
}

} // namespace Vbs
