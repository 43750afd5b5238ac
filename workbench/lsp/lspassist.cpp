// SPDX-License-Identifier: GPL-3.0-or-later
#include "lspfeatures.h"
#include "lsptext.h"

#include <QRegularExpression>

namespace Lsp {

using Vbs::Position;
using Vbs::Token;

namespace {

// LSP completion item kinds.
enum ItemKind {
    // The numbers are the protocol's own, since clients choose icons by them, and only the kinds
    // this file hands out are listed.
    Method = 2,
    Function = 3,
    Field = 5,
    Variable = 6,
    Class = 7,
    Property = 10,
    Keyword = 14,
    Snippet = 15,
    Constant = 21,
    Event = 23
};

// A structure definition "syntax: text" split in its two halves.
std::pair<QString, QString> splitDefinition(const QString& definition)
{
    // The split is at the first ": ", so any later colons stay in the text. "MsgBox(tekst): Viser
    // en besked" gives "MsgBox(tekst)" and "Viser en besked"; with no ": " the whole string is the
    // syntax and the text is empty.
    const qsizetype colon = definition.indexOf(QLatin1String(": "));
    if (colon < 0)
        return { definition, QString() };
    return { definition.left(colon), definition.mid(colon + 2) };
}

// Markdown clients get the code fenced as vbscript and each text as its own paragraph, with the
// whole trimmed. Other clients get plain lines with the code first.
QJsonValue markup(const RequestContext& c, const QString& code, const QStringList& text)
{
    QString value;
    if (c.client.markdown) {
        if (!code.isEmpty())
            value = QStringLiteral("```vbscript\n") + code + QStringLiteral("\n```\n");
        for (const QString& t : text)
            value += u'\n' + t + u'\n';
        return QJsonObject { { "kind", "markdown" }, { "value", value.trimmed() } };
    }
    QStringList all = text;
    if (!code.isEmpty())
        all.prepend(code);
    return QJsonObject { { "kind", "plaintext" }, { "value", all.join(u'\n') } };
}

// Icon 1 reads as a method and 6 as an event, and every other icon as a property, the same split
// memberItems uses for the item kind.
QString kindWord(int icon)
{
    switch (icon) {
    case 1:
        return QStringLiteral("metode");
    case 6:
        return QStringLiteral("hændelse");
    default:
        return QStringLiteral("egenskab");
    }
}

using Vbs::SymbolKind;

// Subs and functions inside a class are methods, and its variables are fields; outside a class
// they are functions and variables.
int itemKindOf(const Vbs::Symbol& s, bool inClass)
{
    switch (s.kind) {
    case SymbolKind::Sub:
    case SymbolKind::Function:
        return inClass ? Method : Function;
    case SymbolKind::Property:
        return Property;
    case SymbolKind::Class:
        return Class;
    case SymbolKind::Constant:
        return Constant;
    default:
        return inClass ? Field : Variable;
    }
}

// How a symbol is written where it is defined, for hover and signatures.
QString symbolLine(const Vbs::Symbol& s)
{
    // A symbol that is used but never declared has no definition line, so it is shown by name with
    // a marker.
    if (s.implicit)
        return s.name + QStringLiteral(" (ikke erklæret)");
    const QString parameters = s.parameters.join(QStringLiteral(", "));
    switch (s.kind) {
    case SymbolKind::Sub:
        return QStringLiteral("Sub %1(%2)").arg(s.name, parameters);
    case SymbolKind::Function:
        return QStringLiteral("Function %1(%2)").arg(s.name, parameters);
    case SymbolKind::Property:
        return QStringLiteral("Property %1(%2)").arg(s.name, parameters);
    case SymbolKind::Class:
        return QStringLiteral("Class ") + s.name;
    case SymbolKind::Constant:
        return QStringLiteral("Const ") + s.name;
    case SymbolKind::Parameter:
        return QStringLiteral("(parameter) ") + s.name;
    default:
        return QStringLiteral("Dim ") + s.name;
    }
}

bool inClass(const DocumentAnalysis& doc, const Vbs::Symbol& s)
{
    return doc.vbs.scopes[s.scope].kind == Vbs::ScopeKind::Class;
}

// A language word of the structure: function, constant, statement or keyword.
QJsonObject wordItem(const RequestContext& c, int node)
{
    // Icon 4 becomes a function and 5 a constant, and any other icon a keyword; the syntax half
    // goes to detail and the text half to documentation.
    const ObjektStruktur& s = c.knowledge.structure();
    const int icon = s.ikon(node);
    const auto [syntax, text] = splitDefinition(s.definition(node));
    return { { "label", s.tekst(node) },
        { "kind",
            icon == 4       ? Function
                : icon == 5 ? Constant
                            : Keyword },
        { "detail", syntax }, { "documentation", markup(c, QString(), { text }) } };
}

// The '.' whose members are being completed at a place, -1 when the place is no member.
int memberDot(const DocumentAnalysis& doc, Position at)
{
    // Two places count as a member. One is right after a '.' ("obj.|"); the other is inside or at
    // the end of a name after a '.' ("obj.Na|": Na at column 5 with length 2 allows columns up to
    // 7). Both must be on the same line, so a dot on an earlier line completes nothing.
    const int t = doc.tokenBefore(at);
    if (t < 0)
        return -1;
    const Token& token = doc.tokens[size_t(t)];
    if (token.isSymbol(u".") && token.position.line == at.line)
        return t;
    if (token.kind == Vbs::TokenKind::Name && t > 0 && doc.tokens[size_t(t - 1)].isSymbol(u".")
        && token.position.line == at.line
        && at.column <= token.position.column + int(token.text.size()))
        return t - 1;
    return -1;
}

// A member's items: its type as detail (or what it is), its Danish definition as
// documentation.
QJsonArray memberItems(const RequestContext& c, const QString& type)
{
    QJsonArray items;
    const ObjektStruktur& s = c.knowledge.structure();
    for (const Vbs::MemberInfo& m : c.doc.vbs.membersOf(type)) {
        const int node = c.knowledge.memberNode(type, m.name);
        // Without a structure node the icon falls back to 1 for methods and 2 otherwise, which
        // kindWord and the kind choice read as a property.
        const int icon = node >= 0 ? s.ikon(node) : (m.method ? 1 : 2);
        QJsonObject item { { "label", m.name },
            { "kind",
                icon == 1       ? Method
                    : icon == 6 ? Event
                                : Property },
            { "detail", m.result.isEmpty() ? kindWord(icon) : m.result } };
        if (node >= 0)
            item.insert("documentation", markup(c, QString(), { s.definition(node) }));
        items.append(item);
    }
    return items;
}

struct Block {
    const char* label;
    const char* snippet;
};

// The blocks a script is built of, written out whole.
const Block blocks[] = {
    { "If … End If", "If ${1:betingelse} Then\n\t$0\nEnd If" },
    { "For … Next", "For ${1:i} = ${2:1} To ${3:10}\n\t$0\nNext" },
    { "For Each … Next", "For Each ${1:element} In ${2:samling}\n\t$0\nNext" },
    { "Do While … Loop", "Do While ${1:betingelse}\n\t$0\nLoop" },
    { "Select Case … End Select",
        "Select Case ${1:udtryk}\n\tCase ${2:værdi}\n\t\t$0\nEnd Select" },
    { "Sub … End Sub", "Sub ${1:Navn}(${2})\n\t$0\nEnd Sub" },
    { "Function … End Function", "Function ${1:Navn}(${2})\n\t$0\nEnd Function" },
    { "Class … End Class", "Class ${1:Navn}\n\t$0\nEnd Class" },
    { "With … End With", "With ${1:objekt}\n\t$0\nEnd With" },
};

// Items come in a fixed order: the script's visible symbols, then the type model's global objects,
// then the language words, then the blocks. No name is removed as a duplicate across the groups.
QJsonArray scopeItems(const RequestContext& c, Position at)
{
    QJsonArray items;
    for (int i : c.doc.vbs.visibleAt(at)) {
        const Vbs::Symbol& s = c.doc.vbs.symbols[i];
        items.append(
            QJsonObject { { "label", s.name }, { "kind", itemKindOf(s, inClass(c.doc, s)) },
                { "detail", s.type.isEmpty() ? symbolLine(s) : s.type } });
    }
    const Vbs::TypeModel& model = c.knowledge.typeModel();
    for (const QString& name : model.globalObjects())
        items.append(QJsonObject {
            { "label", name }, { "kind", Variable }, { "detail", model.globalObject(name) } });
    for (int node : c.knowledge.languageWords())
        items.append(wordItem(c, node));
    if (c.client.snippets) {
        for (const Block& b : blocks)
            items.append(QJsonObject { { "label", b.label }, { "kind", Snippet },
                { "insertText", b.snippet }, { "insertTextFormat", 2 } });
    }
    return items;
}

// True when the place is inside a string or a comment of its line, where nothing is
// completed. Continued lines start afresh, as their strings cannot run over a line end.
bool inTextOrComment(const QString& text, Position at)
{
    // Line and column are each lowered by one before offsetAt, and the scan covers the place's
    // line from its start up to the place.
    const qsizetype lineStart = offsetAt(text, { at.line - 1, 0 });
    const qsizetype end = offsetAt(text, { at.line - 1, at.column - 1 });
    bool inString = false;
    for (qsizetype i = lineStart; i < end; ++i) {
        // A doubled quote inside a string toggles twice, so "a""b" leaves the state as it was. An
        // apostrophe outside a string starts a comment.
        if (text[i] == u'"')
            inString = !inString;
        else if (text[i] == u'\'' && !inString)
            return true;
    }
    // A place after an unclosed quote is inside a string.
    return inString;
}

} // namespace

QJsonObject completion(const RequestContext& c, Position at)
{
    if (inTextOrComment(c.doc.text, at))
        return { { "isIncomplete", false }, { "items", QJsonArray() } };
    const int dot = memberDot(c.doc, at);
    QJsonArray items;
    if (dot >= 0) {
        // When no type is known before the dot, the answer is an empty list, not the scope's
        // names.
        const QString type = c.doc.typeBeforeDot(dot);
        if (!type.isEmpty())
            items = memberItems(c, type);
    } else {
        items = scopeItems(c, at);
    }
    return { { "isIncomplete", false }, { "items", items } };
}

namespace {

// Hover on a structure node: its syntax, its definition, the first lines of its help page.
QJsonValue nodeHover(const RequestContext& c, int node, const QString& resultType)
{
    // The syntax goes in as code, followed by the text and the result type. After them come the
    // help summary lines, leaving out any that repeat the syntax, the text or an earlier line.
    const ObjektStruktur& s = c.knowledge.structure();
    const auto [syntax, text] = splitDefinition(s.definition(node));
    QStringList lines;
    if (!text.isEmpty())
        lines.append(text);
    if (!resultType.isEmpty())
        lines.append(QStringLiteral("Giver: ") + resultType);
    for (const QString& h : c.knowledge.helpSummary(node)) {
        if (h != syntax && h != text && !lines.contains(h))
            lines.append(h);
    }
    return QJsonObject { { "contents", markup(c, syntax, lines) } };
}

QJsonValue symbolHover(const RequestContext& c, const Vbs::Symbol& s)
{
    QStringList lines;
    // A class's type is left out because symbolLine already reads "Class name".
    if (!s.type.isEmpty() && s.kind != SymbolKind::Class)
        lines.append(QStringLiteral("Type: ") + s.type);
    return QJsonObject { { "contents", markup(c, symbolLine(s), lines) } };
}

QJsonValue memberHover(const RequestContext& c, int dot, const QString& member)
{
    const QString type = c.doc.typeBeforeDot(dot);
    if (type.isEmpty())
        return QJsonValue::Null;
    // The member info only supplies the result type; whether there is a hover at all depends on
    // the structure node.
    const Vbs::MemberInfo* info = c.knowledge.typeModel().member(type, member);
    const int node = c.knowledge.memberNode(type, member);
    return node < 0 ? QJsonValue(QJsonValue::Null)
                    : nodeHover(c, node, info ? info->result : QString());
}

} // namespace

QJsonValue hover(const RequestContext& c, Position at)
{
    const int t = c.doc.tokenAt(at);
    if (t < 0 || c.doc.tokens[size_t(t)].kind != Vbs::TokenKind::Name)
        return QJsonValue::Null;
    const QString name = c.doc.tokens[size_t(t)].text;
    // A member of one of the script's classes is a symbol; any other member is the model's.
    if (const int r = c.doc.vbs.referenceAt(at); r >= 0)
        return symbolHover(c, c.doc.vbs.symbols[c.doc.vbs.references[r].symbol]);
    if (t > 0 && c.doc.tokens[size_t(t - 1)].isSymbol(u"."))
        return memberHover(c, t - 1, name);
    const Vbs::TypeModel& model = c.knowledge.typeModel();
    // A global object's hover is that of its type's structure node.
    if (const QString type = model.globalObject(name); !type.isEmpty()) {
        const int node = c.knowledge.objectNode(type);
        if (node >= 0)
            return nodeHover(c, node, QString());
    }
    if (const int word = c.knowledge.languageWord(name); word >= 0)
        return nodeHover(c, word, QString());
    return QJsonValue::Null;
}

namespace {

// The parameter names of a syntax line: "MsgBox(tekst[, knapper])" gives tekst, knapper;
// "WScript.Echo [a[, b]]" gives a, b.
QStringList parameterNames(const QString& syntax)
{
    // Parentheses are used when both are present and in order; otherwise the part after the first
    // space runs to the end. "WScript.Echo [a[, b]]" splits into "[a[" and " b]]", and once the
    // brackets are stripped these give a and b; pieces left empty are dropped.
    qsizetype open = syntax.indexOf(u'(');
    qsizetype close = syntax.lastIndexOf(u')');
    if (open < 0 || close < open) {
        open = syntax.indexOf(u' ');
        close = syntax.size();
    }
    if (open < 0)
        return {};
    QStringList names;
    for (QString p : syntax.mid(open + 1, close - open - 1).split(u',')) {
        p.remove(u'[').remove(u']');
        p = p.trimmed();
        if (!p.isEmpty() && syntax.contains(p))
            names.append(p);
    }
    return names;
}

// callee is -1 when the place is in no call.
struct CallSite {
    int callee = -1; // the token naming what is called
    int argument = 0; // the argument the place is in
};

// The call around a place: the innermost open "(" before it on its statement, else the
// statement's leading name when it is a call without parentheses ("WScript.Echo a, b").
CallSite callAt(const DocumentAnalysis& doc, Position at)
{
    // Tokens are walked back to the statement's start: ')' deepens, a '(' at depth 0 is the open
    // call, and commas at depth 0 count the argument. In "MsgBox(a, f(b), |" the callee is MsgBox
    // and the argument is 2.
    int commas = 0;
    int depth = 0;
    int i = doc.tokenBefore(at);
    for (; i >= 0 && !doc.tokens[size_t(i)].endsStatement(); --i) {
        const Token& t = doc.tokens[size_t(i)];
        if (t.isSymbol(u")")) {
            ++depth;
        } else if (t.isSymbol(u"(")) {
            if (depth == 0) {
                if (i > 0 && doc.tokens[size_t(i - 1)].kind == Vbs::TokenKind::Name)
                    return { i - 1, commas };
                // A '(' with no name before it is a grouping, not a call.
                return {};
            }
            --depth;
        } else if (t.isSymbol(u",") && depth == 0) {
            ++commas;
        }
    }
    // A statement "a.b.c x, y": the chain's last name is called.
    int callee = i + 1;
    if (size_t(callee) >= doc.tokens.size()
        || doc.tokens[size_t(callee)].kind != Vbs::TokenKind::Name
        || doc.tokens[size_t(callee)].isWord(u"Call"))
        return {};
    while (size_t(callee + 2) < doc.tokens.size() && doc.tokens[size_t(callee + 1)].isSymbol(u".")
        && doc.tokens[size_t(callee + 2)].kind == Vbs::TokenKind::Name)
        callee += 2;
    const Token& last = doc.tokens[size_t(callee)];
    // The place must lie after the callee's end; the end itself counts. With Echo at column 9,
    // columns 13 and later are accepted and column 11 is not, and a callee on a later line is
    // refused.
    if (!(Position { last.position.line, last.position.column + int(last.text.size()) } == at)
        && (last.position.line > at.line
            || (last.position.line == at.line
                && last.position.column + int(last.text.size()) >= at.column)))
        return {};
    return { callee, commas };
}

// Exactly one signature is offered, with its parameters taken from its label and the active
// parameter being the comma count from callAt.
QJsonValue signature(const QString& label, const QString& documentation, int argument)
{
    QJsonArray parameters;
    for (const QString& p : parameterNames(label))
        parameters.append(QJsonObject { { "label", p } });
    QJsonObject sig { { "label", label }, { "parameters", parameters } };
    if (!documentation.isEmpty())
        sig.insert("documentation", documentation);
    return QJsonObject { { "signatures", QJsonArray { sig } }, { "activeSignature", 0 },
        { "activeParameter", argument } };
}

} // namespace

QJsonValue signatureHelp(const RequestContext& c, Position at)
{
    const CallSite call = callAt(c.doc, at);
    if (call.callee < 0)
        return QJsonValue::Null;
    const QString name = c.doc.tokens[size_t(call.callee)].text;
    const Position namePlace = c.doc.tokens[size_t(call.callee)].position;
    int node = -1;
    int symbol = -1;
    // The callee is resolved in this order: a script reference at the name, then a member of the
    // type before a dot, then a name resolved at the place, with a language word only when no
    // symbol matches.
    if (const int r = c.doc.vbs.referenceAt(namePlace); r >= 0) {
        symbol = c.doc.vbs.references[r].symbol;
    } else if (call.callee > 0 && c.doc.tokens[size_t(call.callee - 1)].isSymbol(u".")) {
        node = c.knowledge.memberNode(c.doc.typeBeforeDot(call.callee - 1), name);
    } else {
        symbol = c.doc.vbs.resolve(name, at);
        node = symbol >= 0 ? -1 : c.knowledge.languageWord(name);
    }
    if (symbol >= 0) {
        const Vbs::Symbol& s = c.doc.vbs.symbols[symbol];
        // Only subs, functions and properties have signatures; a variable or a constant gives
        // none.
        if (s.kind != SymbolKind::Sub && s.kind != SymbolKind::Function
            && s.kind != SymbolKind::Property)
            return QJsonValue::Null;
        // Script symbols carry no documentation; only their definition line is shown.
        return signature(symbolLine(s), QString(), call.argument);
    }
    if (node < 0)
        return QJsonValue::Null;
    const auto [syntax, text] = splitDefinition(c.knowledge.structure().definition(node));
    return signature(syntax, text, call.argument);
}

} // namespace Lsp
