// SPDX-License-Identifier: GPL-3.0-or-later
#include "lspfeatures.h"

#include <QRegularExpression>

namespace Lsp {

using Vbs::Position;

namespace {

using Vbs::SymbolKind;

// Maps an analysed symbol to the protocol's SymbolKind number for the outline; procedures and
// plain names get one value inside a class and another at the top level, while classes, properties
// and constants keep the same value either way.
int lspSymbolKind(const Vbs::Symbol& s, bool inClass)
{
    switch (s.kind) {
    case SymbolKind::Class:
        return 5;
    case SymbolKind::Property:
        return 7;
    case SymbolKind::Sub:
    case SymbolKind::Function:
        return inClass ? 6 : 12;
    case SymbolKind::Constant:
        return 14;
    default:
        return inClass ? 8 : 13;
    }
}

// Property counts as a procedure here, so its outline detail shows its parameter list and not a
// type.
bool isProcedure(const Vbs::Symbol& s)
{
    return s.kind == SymbolKind::Sub || s.kind == SymbolKind::Function
        || s.kind == SymbolKind::Property;
}

// The name is taken to sit on one line: "Foo" starting at column 5 ends at column 8, just past its
// last letter.
Position nameEnd(const Vbs::Symbol& s)
{
    return { s.position.line, s.position.column + int(s.name.size()) };
}

// The full range covers the scope the symbol owns (a class or procedure body) when it has one,
// else only its name; the selection range is always just the name. Detail is "(a, b)" for a
// procedure with parameters a and b, "()" with none, otherwise the type when one is known, and is
// left out when there is neither.
QJsonObject symbolJson(const DocumentAnalysis& doc, int index, bool inClass)
{
    const Vbs::Symbol& s = doc.vbs.symbols[index];
    const int own = doc.scopeOf(index);
    const Position start = own >= 0 ? doc.vbs.scopes[own].start : s.position;
    const Position end = own >= 0 ? doc.vbs.scopes[own].end : nameEnd(s);
    QJsonObject o { { "name", s.name }, { "kind", lspSymbolKind(s, inClass) },
        { "range", rangeJson(start, end) },
        { "selectionRange", rangeJson(s.position, nameEnd(s)) } };
    if (isProcedure(s))
        o.insert("detail", u'(' + s.parameters.join(QStringLiteral(", ")) + u')');
    else if (!s.type.isEmpty())
        o.insert("detail", s.type);
    return o;
}

// The symbol whose name is at a place, -1 for none.
int symbolAt(const DocumentAnalysis& doc, Position at)
{
    // referenceAt gives an index into the references, whose symbol field is the index into the
    // symbols.
    const int r = doc.vbs.referenceAt(at);
    return r >= 0 ? doc.vbs.references[r].symbol : -1;
}

// One occurrence of a name: where it starts, how many columns it spans, and whether it is the
// defining one.
struct Place {
    Position position;
    int length = 0;
    bool definition = false;
};

// Every place that names a symbol, its definition first.
QList<Place> placesOf(const DocumentAnalysis& doc, int symbol)
{
    QList<Place> out;
    for (int r : doc.vbs.referencesTo(symbol)) {
        const Vbs::Reference& ref = doc.vbs.references[r];
        out.append({ ref.position, ref.length, ref.definition });
    }
    return out;
}

// A single-line range of length columns from at, in the given document.
QJsonObject location(const QString& uri, Position at, int length)
{
    return { { "uri", uri }, { "range", rangeJson(at, { at.line, at.column + length }) } };
}

// One CRLF anywhere makes the whole text count as CRLF, so a file with mixed endings gets CRLF.
QString lineBreakOf(const QString& text)
{
    return text.contains(QLatin1String("\r\n")) ? QStringLiteral("\r\n") : QStringLiteral("\n");
}

// The white space a line starts with (1-based line).
QString indentOf(const QString& text, int line)
{
    // CRLF is tried before CR so a Windows break counts as one line, not two; the pattern is
    // static so it is compiled once.
    static const QRegularExpression breaks(QStringLiteral("\r\n|\r|\n"));
    const QStringList lines = text.split(breaks);
    if (line < 1 || line > lines.size())
        return {};
    const QString& l = lines[line - 1];
    qsizetype n = 0;
    // Only spaces and tabs count as indent.
    while (n < l.size() && (l[n] == u' ' || l[n] == u'\t'))
        ++n;
    return l.left(n);
}

// Where "Dim name" goes for a name used at a place: the first line of the procedure's body,
// else the line after "Option Explicit" (the top of the script when there is none).
QJsonObject declareEdit(const DocumentAnalysis& doc, Position at, const QString& name)
{
    // Stays 1, the top of the script, when neither a procedure nor Option Explicit is found.
    int line = 1; // 1-based line to insert before
    const Vbs::Scope& scope = doc.vbs.scopes[doc.vbs.scopeAt(at)];
    const bool inProcedure = scope.kind == Vbs::ScopeKind::Procedure;
    if (inProcedure) {
        line = scope.start.line + 1;
    } else {
        // The first Option Explicit pair wins; the i + 1 bound keeps the look-ahead inside the
        // token list, so an empty list is not scanned.
        for (size_t i = 0; i + 1 < doc.tokens.size(); ++i) {
            if (doc.tokens[i].isWord(u"Option") && doc.tokens[i + 1].isWord(u"Explicit")) {
                line = doc.tokens[i].position.line + 1;
                break;
            }
        }
    }
    // Inside a procedure the Dim copies the indent of the line it goes before, so it lines up with
    // the body; at the top level it has none.
    const QString indent = inProcedure ? indentOf(doc.text, line) : QString();
    // A zero-width range at column 1 is a pure insert, and the trailing line break pushes the old
    // line down unchanged.
    return { { "range", rangeJson({ line, 1 }, { line, 1 }) },
        { "newText", indent + QStringLiteral("Dim ") + name + lineBreakOf(doc.text) } };
}

// One preferred fix tied to the client's diagnostic, whose single edit applies to the one
// document.
QJsonObject quickFix(const QString& title, const QString& uri, const QJsonObject& diagnostic,
    const QJsonObject& edit)
{
    return { { "title", title }, { "kind", "quickfix" }, { "isPreferred", true },
        { "diagnostics", QJsonArray { diagnostic } },
        { "edit", QJsonObject { { "changes", QJsonObject { { uri, QJsonArray { edit } } } } } } };
}

} // namespace

QJsonObject positionJson(Position p)
{
    return { { "line", qMax(0, p.line - 1) }, { "character", qMax(0, p.column - 1) } };
}

QJsonObject rangeJson(Position start, Position end)
{
    return { { "start", positionJson(start) }, { "end", positionJson(end) } };
}

// The inverse of positionJson; a missing or negative field reads as 0 and so becomes 1.
Position positionFromJson(const QJsonValue& position)
{
    const QJsonObject p = position.toObject();
    return { qMax(0, p.value("line").toInt()) + 1, qMax(0, p.value("character").toInt()) + 1 };
}

QJsonArray diagnosticsJson(const DocumentAnalysis& doc)
{
    QJsonArray out;
    for (const Vbs::Diagnostic& d : doc.vbs.diagnostics) {
        // Only Fejl maps to the first severity, every other severity to the second; the code
        // string sent here is what codeActions matches when the client sends the diagnostic back.
        out.append(QJsonObject { { "range", rangeJson(d.position, d.end) },
            { "severity", d.severity == Vbs::Severity::Fejl ? 1 : 2 }, { "code", d.code },
            { "source", "ravnpen" }, { "message", d.text } });
    }
    return out;
}

// The top level lists only symbols of scope 0 that are neither implicit nor parameters; each class
// then scans every symbol for the explicit ones in its own scope as children.
QJsonArray documentSymbols(const DocumentAnalysis& doc)
{
    QJsonArray out;
    const Vbs::Analysis& a = doc.vbs;
    for (int i = 0; i < a.symbols.size(); ++i) {
        const Vbs::Symbol& s = a.symbols[i];
        if (s.scope != 0 || s.implicit || s.kind == SymbolKind::Parameter)
            continue;
        QJsonObject o = symbolJson(doc, i, false);
        if (s.kind == SymbolKind::Class) {
            const int own = doc.scopeOf(i);
            QJsonArray members;
            for (int m = 0; m < a.symbols.size(); ++m) {
                // A class without an own scope gets an empty children array.
                if (own >= 0 && a.symbols[m].scope == own && !a.symbols[m].implicit)
                    members.append(symbolJson(doc, m, true));
            }
            o.insert("children", members);
        }
        out.append(o);
    }
    return out;
}

QJsonValue definition(const DocumentAnalysis& doc, const QString& uri, Position at)
{
    const int symbol = symbolAt(doc, at);
    // Null, not an empty array, when nothing is named at the place.
    if (symbol < 0)
        return QJsonValue::Null;
    const Vbs::Symbol& s = doc.vbs.symbols[symbol];
    return location(uri, s.position, int(s.name.size()));
}

QJsonArray references(
    const DocumentAnalysis& doc, const QString& uri, Position at, bool withDefinition)
{
    QJsonArray out;
    const int symbol = symbolAt(doc, at);
    if (symbol < 0)
        return out;
    for (const Place& p : placesOf(doc, symbol)) {
        if (withDefinition || !p.definition)
            out.append(location(uri, p.position, p.length));
    }
    return out;
}

// A valid name is a letter followed by at most 254 letters, digits or underscores (255 in all);
// the failure codes are the server's InvalidParams and RequestFailed. Every place of the symbol,
// definition included, is replaced within this one document.
Answer rename(const DocumentAnalysis& doc, const QString& uri, Position at, const QString& newName)
{
    static const QRegularExpression identifier(QStringLiteral("^[A-Za-z][A-Za-z0-9_]{0,254}$"));
    if (!identifier.match(newName).hasMatch())
        return Answer::failure(
            -32602, QStringLiteral("'%1' er ikke et gyldigt navn i VBScript").arg(newName));
    const int symbol = symbolAt(doc, at);
    if (symbol < 0)
        return Answer::failure(-32803, QStringLiteral("Her er intet navn, der kan omdøbes"));
    QJsonArray edits;
    for (const Place& p : placesOf(doc, symbol)) {
        edits.append(QJsonObject {
            { "range", rangeJson(p.position, { p.position.line, p.position.column + p.length }) },
            { "newText", newName } });
    }
    return Answer(QJsonObject { { "changes", QJsonObject { { uri, edits } } } });
}

QJsonArray codeActions(
    const DocumentAnalysis& doc, const QString& uri, const QJsonArray& diagnostics)
{
    QJsonArray out;
    for (const QJsonValue& v : diagnostics) {
        const QJsonObject d = v.toObject();
        const QString code = d.value("code").toString();
        const Position at = positionFromJson(d.value("range").toObject().value("start"));
        // The token must start exactly where the diagnostic does and be a name; a diagnostic whose
        // start falls inside or outside a name gets no fix.
        const int t = doc.tokenAt(at);
        if (t < 0 || !(doc.tokens[size_t(t)].position == at)
            || doc.tokens[size_t(t)].kind != Vbs::TokenKind::Name)
            continue;
        const QString name = doc.tokens[size_t(t)].text;
        // Only these two codes have fixes; any other diagnostic is passed over.
        if (code == u"udeklareret") {
            out.append(quickFix(QStringLiteral("Erklær '%1' med Dim").arg(name), uri, d,
                declareEdit(doc, at, name)));
        } else if (code == u"mangler-set") {
            // A zero-width edit at the name's start puts "Set " in front of it.
            const QJsonObject edit { { "range", rangeJson(at, at) }, { "newText", "Set " } };
            out.append(quickFix(QStringLiteral("Tilføj Set foran '%1'").arg(name), uri, d, edit));
        }
    }
    return out;
}

// The requests answered from a document's analysis; the server sends every other method back as
// not found instead of queueing it.
bool isDocumentRequest(const QString& method)
{
    static const QStringList methods { "textDocument/documentSymbol", "textDocument/definition",
        "textDocument/references", "textDocument/rename", "textDocument/codeAction",
        "textDocument/completion", "textDocument/hover", "textDocument/signatureHelp" };
    return methods.contains(method);
}

Answer answerDocumentRequest(const QString& method, const RequestContext& c)
{
    const Position at = positionFromJson(c.params.value("position"));
    if (method == u"textDocument/documentSymbol")
        return Answer(documentSymbols(c.doc));
    if (method == u"textDocument/definition")
        return Answer(definition(c.doc, c.uri, at));
    if (method == u"textDocument/references")
        return Answer(references(c.doc, c.uri, at,
            c.params.value("context").toObject().value("includeDeclaration").toBool(true)));
    if (method == u"textDocument/rename")
        return rename(c.doc, c.uri, at, c.params.value("newName").toString());
    if (method == u"textDocument/codeAction")
        return Answer(codeActions(
            c.doc, c.uri, c.params.value("context").toObject().value("diagnostics").toArray()));
    if (method == u"textDocument/completion")
        return Answer(completion(c, at));
    if (method == u"textDocument/hover")
        return Answer(hover(c, at));
    // Any method not matched above falls through to signature help, so callers must check
    // isDocumentRequest first.
    return Answer(signatureHelp(c, at));
}

} // namespace Lsp
