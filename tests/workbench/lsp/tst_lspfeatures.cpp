// SPDX-License-Identifier: GPL-3.0-or-later
#include "lspfixture.h"
#include "workbench/vbscript/vbsanalysis.h"

#include <QTest>

using namespace Lsp;
using namespace LspFixture;

// Each test analyses a document against the fixture's knowledge and calls a feature function
// directly, without a server or a client connection.
class TstLspFeatures : public QObject {
    Q_OBJECT

private slots:
    void diagnosticsAreTheCheckersOwn_data();
    void diagnosticsAreTheCheckersOwn();
    void membersAfterADot_data();
    void membersAfterADot();
    void membersInsideWith_data();
    void membersInsideWith();
    void namesInScopeKeywordsAndSnippets();
    void hover_data();
    void hover();
    void definitionAndReferences_data();
    void definitionAndReferences();
    void renameWithinTheDocument();
    void symbolsShowClassesWithTheirMembers();
    void signatureHelp_data();
    void signatureHelp();
    void certainFixes();
    void shippedStructureAndHelpPages();
};

namespace {

const char kScript[] = "Option Explicit\n" // 0
                       "Dim fso, mappe\n" // 1
                       "Set fso = CreateObject(\"Scripting.FileSystemObject\")\n" // 2
                       "Set mappe = fso.GetFolder(\"C:\\\")\n" // 3
                       "Class Konto\n" // 4
                       "    Private saldo\n" // 5
                       "    Public Sub Indsaet(beloeb)\n" // 6
                       "        saldo = saldo + beloeb\n" // 7
                       "    End Sub\n" // 8
                       "    Public Function Saldo2()\n" // 9
                       "        Saldo2 = saldo\n" // 10
                       "    End Function\n" // 11
                       "End Class\n" // 12
                       "Sub Hilsen(navn, tekst)\n" // 13
                       "    WScript.Echo navn, tekst\n" // 14
                       "End Sub\n" // 15
                       "Dim k\n" // 16
                       "Set k = New Konto\n" // 17
                       "k.Indsaet 5\n" // 18
                       "Hilsen \"a\", \"b\"\n" // 19
                       "x = MsgBox(\"hej\", vbOKOnly)\n"; // 20

// knowledge is declared before analysis so that it is already built when the initializer list
// passes it to analyseDocument. Members initialise in declaration order, and swapping the two
// would hand over an empty pointer.
struct Doc {
    std::shared_ptr<const Knowledge> knowledge = LspFixture::knowledge();
    AnalysisPtr analysis;
    ClientOptions client;
    QJsonObject params;

    explicit Doc(const QString& text, const QString& fileName = QStringLiteral("/t/a.vbs"))
        : analysis(analyseDocument(text, fileName, 1, knowledge))
    { }
    // The context refers to this Doc's members, so the Doc must outlive it.
    RequestContext context()
    {
        return { *analysis, *knowledge, params, client, "file:///t/a.vbs" };
    }
    // Converts LSP's zero-based position to the analysis's one-based one: (21, 4) becomes { 22, 5
    // }.
    Vbs::Position place(int line, int character) const { return { line + 1, character + 1 }; }
};

QStringList labels(const QJsonObject& completion)
{
    QStringList out;
    for (const QJsonValue& item : completion.value("items").toArray())
        out.append(item.toObject().value("label").toString());
    return out;
}

// Returns an empty object when no item has the label, so checks on its fields fail instead of
// crashing.
QJsonObject item(const QJsonObject& completion, const QString& label)
{
    for (const QJsonValue& i : completion.value("items").toArray()) {
        if (i.toObject().value("label").toString() == label)
            return i.toObject();
    }
    return {};
}

QString hoverText(const QJsonValue& hover)
{
    return hover.toObject().value("contents").toObject().value("value").toString();
}

// The start line of a range or location, zero-based; 0 when the fields are missing.
int lineOf(const QJsonValue& location)
{
    return location.toObject()
        .value("range")
        .toObject()
        .value("start")
        .toObject()
        .value("line")
        .toInt();
}

} // namespace

void TstLspFeatures::diagnosticsAreTheCheckersOwn_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("text");

    // The appended lines make the text give reports, and the test requires at least one for every
    // row.
    QTest::newRow("script") << "a.vbs" << QString::fromUtf8(kScript) + "If x Then\nf(1, 2)\n";
    QTest::newRow("defined twice") << "a.vbs"
                                   << "Dim a\nDim a\nSub s\nEnd Sub\nDim s\n";
    QTest::newRow("string with quotes") << "a.vbs"
                                        << "x = \"a\"\"b\" +\n";
    QTest::newRow("script file blocks")
        << "job.wsf"
        << "<job>\n<script language=\"VBScript\">\n  Dim a\n  a = (1 +\n</script>\n</job>\n";
}

// The editor shows what "--lint" prints for the same text: each report once, at its place,
// with its code, severity and text.
void TstLspFeatures::diagnosticsAreTheCheckersOwn()
{
    QFETCH(QString, fileName);
    QFETCH(QString, text);
    // The expected reports come from Vbs::analyse on the same text and type model. Both lists must
    // match one to one and in order, each one-based position turned zero-based, and Fejl mapped to
    // LSP severity 1 (error) and everything else to 2 (warning).
    Doc doc(text, fileName);
    const Vbs::Diagnostics expected
        = Vbs::analyse(text, fileName, doc.knowledge->typeModel()).diagnostics;
    const QJsonArray got = diagnosticsJson(*doc.analysis);
    QVERIFY(!expected.isEmpty());
    QCOMPARE(got.size(), expected.size());
    for (qsizetype i = 0; i < expected.size(); ++i) {
        const QJsonObject d = got[i].toObject();
        const QJsonObject start = d.value("range").toObject().value("start").toObject();
        const QJsonObject end = d.value("range").toObject().value("end").toObject();
        QCOMPARE(d.value("code").toString(), expected[i].code);
        QCOMPARE(d.value("message").toString(), expected[i].text);
        QCOMPARE(d.value("severity").toInt(), expected[i].severity == Vbs::Severity::Fejl ? 1 : 2);
        QCOMPARE(start.value("line").toInt(), expected[i].position.line - 1);
        QCOMPARE(start.value("character").toInt(), expected[i].position.column - 1);
        // Each range covers at least one character and stays on one line.
        QCOMPARE(end.value("line").toInt(), start.value("line").toInt());
        QVERIFY(end.value("character").toInt() > start.value("character").toInt());
    }
}

void TstLspFeatures::membersAfterADot_data()
{
    QTest::addColumn<QString>("line"); // typed on a new last line, the caret at its end
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<QStringList>("absent");

    QTest::newRow("created object")
        << "fso." << QStringList { "FileExists", "GetFolder", "Drives" } << QStringList { "Files" };
    QTest::newRow("part of a member typed")
        << "fso.Fil" << QStringList { "FileExists" } << QStringList();
    QTest::newRow("object a member gave")
        << "mappe." << QStringList { "Files", "Name" } << QStringList { "FileExists" };
    QTest::newRow("a call's result")
        << "x = fso.GetFolder(\"c:\\\\\").N" << QStringList { "Files", "Name" } << QStringList();
    QTest::newRow("an object every script has")
        << "WScript.Arguments." << QStringList { "Count" } << QStringList();
    QTest::newRow("own class, private left out")
        << "k." << QStringList { "Indsaet", "Saldo2" } << QStringList { "saldo", "beloeb" };
    QTest::newRow("inside a comment")
        << "x = 1 ' se fso." << QStringList() << QStringList { "FileExists", "Dim" };
    QTest::newRow("inside a string")
        << "x = \"fso." << QStringList() << QStringList { "FileExists", "Dim" };
    QTest::newRow("after a string with a quote in it")
        << "x = \"it's\" & fso." << QStringList { "FileExists" } << QStringList();
    QTest::newRow("unknown type gives nothing")
        << "ukendt." << QStringList() << QStringList { "FileExists", "Dim" };
}

void TstLspFeatures::membersAfterADot()
{
    QFETCH(QString, line);
    QFETCH(QStringList, expected);
    QFETCH(QStringList, absent);
    Doc doc(QString::fromUtf8(kScript) + line);
    const QJsonObject got = completion(doc.context(), doc.place(21, int(line.size())));
    const QStringList names = labels(got);
    for (const QString& e : expected)
        QVERIFY2(names.contains(e), qPrintable(e + " missing from " + names.join(',')));
    for (const QString& a : absent)
        QVERIFY2(!names.contains(a), qPrintable(a));
    // When no name is expected, the list must be empty, not merely lack the absent ones.
    if (expected.isEmpty())
        QVERIFY(names.isEmpty());
}

void TstLspFeatures::membersInsideWith_data()
{
    QTest::addColumn<QString>("lines"); // after the script, from its line 21; the caret at
                                        // the end of the second
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<QStringList>("absent");

    QTest::newRow("a bare dot") << "With fso\n    .\nEnd With\n"
                                << QStringList { "FileExists", "GetFolder" } << QStringList();
    QTest::newRow("part of a member typed") << "With fso\n    x = .Fil\nEnd With\n"
                                            << QStringList { "FileExists" } << QStringList();
    QTest::newRow("the inner With wins") << "With fso\nWith mappe: x = .\nEnd With\nEnd With\n"
                                         << QStringList { "Files" } << QStringList { "FileExists" };
    // After End With there is no With object, so a bare dot gives nothing.
    QTest::newRow("after the With is none") << "With fso\nEnd With: x = .\n"
                                            << QStringList() << QStringList { "FileExists" };
}

void TstLspFeatures::membersInsideWith()
{
    QFETCH(QString, lines);
    QFETCH(QStringList, expected);
    QFETCH(QStringList, absent);
    Doc doc(QString::fromUtf8(kScript) + lines);
    const QString second = lines.section(u'\n', 1, 1);
    const QStringList names = labels(completion(doc.context(), doc.place(22, int(second.size()))));
    for (const QString& e : expected)
        QVERIFY2(names.contains(e), qPrintable(e + " missing from " + names.join(',')));
    for (const QString& a : absent)
        QVERIFY2(!names.contains(a), qPrintable(a));
}

void TstLspFeatures::namesInScopeKeywordsAndSnippets()
{
    Doc doc(QString::fromUtf8(kScript));
    // Inside Hilsen: its parameters, the script's names, the language's words.
    QStringList names = labels(completion(doc.context(), doc.place(14, 4)));
    for (const char* e :
        { "navn", "tekst", "fso", "Hilsen", "Konto", "MsgBox", "vbOKOnly", "WScript" })
        QVERIFY2(names.contains(QLatin1String(e)), e);
    // beloeb is Indsaet's parameter and out of scope here. Snippets appear only once
    // client.snippets is set further down.
    QVERIFY(!names.contains("beloeb"));
    QVERIFY(!names.contains("If … End If"));
    // The member's type is the detail, its Danish definition the documentation.
    const QJsonObject fsoItem = item(completion(doc.context(), doc.place(14, 4)), "fso");
    QCOMPARE(fsoItem.value("detail").toString(), QStringLiteral("FileSystemObject"));

    doc.client.snippets = true;
    const QJsonObject snippet = item(completion(doc.context(), doc.place(16, 0)), "If … End If");
    // In LSP, insertTextFormat 2 means the text is a snippet with placeholders.
    QCOMPARE(snippet.value("insertTextFormat").toInt(), 2);
    QVERIFY(snippet.value("insertText").toString().endsWith("End If"));

    const QJsonObject member = item(completion(doc.context(), doc.place(3, 16)), "GetFolder");
    QCOMPARE(member.value("detail").toString(), QStringLiteral("Folder"));
    QVERIFY(member.value("documentation")
                .toObject()
                .value("value")
                .toString()
                .contains(QStringLiteral("mappen på stien")));
}

void TstLspFeatures::hover_data()
{
    QTest::addColumn<int>("line");
    QTest::addColumn<int>("character");
    QTest::addColumn<QStringList>("expected"); // empty: no hover

    QTest::newRow("variable with a type")
        << 2 << 5 << QStringList { "Dim fso", "FileSystemObject" };
    QTest::newRow("member: syntax and definition")
        << 3 << 17 << QStringList { "fso.GetFolder(sti)", "mappen på stien", "Folder" };
    QTest::newRow("language function") << 20 << 5 << QStringList { "MsgBox(tekst", "beskedboks" };
    QTest::newRow("procedure") << 19 << 2 << QStringList { "Sub Hilsen(navn, tekst)" };
    QTest::newRow("own class's member") << 18 << 3 << QStringList { "Sub Indsaet(beloeb)" };
    QTest::newRow("object every script has") << 14 << 6 << QStringList { "scriptværten" };
    QTest::newRow("a string") << 2 << 30 << QStringList();
    QTest::newRow("a name never declared") << 20 << 0 << QStringList { "x (ikke erklæret)" };
}

void TstLspFeatures::hover()
{
    QFETCH(int, line);
    QFETCH(int, character);
    QFETCH(QStringList, expected);
    Doc doc(QString::fromUtf8(kScript));
    const QJsonValue got = Lsp::hover(doc.context(), doc.place(line, character));
    // An empty row means the hover result must be null.
    if (expected.isEmpty()) {
        QVERIFY(got.isNull());
        return;
    }
    const QString text = hoverText(got);
    for (const QString& e : expected)
        QVERIFY2(text.contains(e), qPrintable(text));
}

void TstLspFeatures::definitionAndReferences_data()
{
    QTest::addColumn<int>("line");
    QTest::addColumn<int>("character");
    QTest::addColumn<int>("definitionLine");
    QTest::addColumn<int>("references"); // the definition included

    // references counts the definition; asking without it must give one fewer.
    QTest::newRow("a Sub called") << 19 << 1 << 13 << 2;
    QTest::newRow("a class field") << 7 << 10 << 5 << 4;
    QTest::newRow("a member of an own class") << 18 << 4 << 6 << 2;
    QTest::newRow("a parameter") << 14 << 18 << 13 << 2;
    QTest::newRow("a variable used twice") << 3 << 13 << 1 << 3;
    QTest::newRow("a class made with New") << 17 << 14 << 4 << 2;
    QTest::newRow("the definition itself") << 13 << 5 << 13 << 2;
}

void TstLspFeatures::definitionAndReferences()
{
    QFETCH(int, line);
    QFETCH(int, character);
    QFETCH(int, definitionLine);
    QFETCH(int, references);
    Doc doc(QString::fromUtf8(kScript));
    const QJsonValue def = definition(*doc.analysis, "u", doc.place(line, character));
    QCOMPARE(lineOf(def), definitionLine);
    QCOMPARE(
        Lsp::references(*doc.analysis, "u", doc.place(line, character), true).size(), references);
    QCOMPARE(Lsp::references(*doc.analysis, "u", doc.place(line, character), false).size(),
        references - 1);
}

void TstLspFeatures::renameWithinTheDocument()
{
    Doc doc(QString::fromUtf8(kScript));
    const Answer a = rename(*doc.analysis, "u", doc.place(14, 18), "person");
    QCOMPARE(a.code, 0);
    const QJsonArray edits = a.result.toObject().value("changes").toObject().value("u").toArray();
    QCOMPARE(edits.size(), 2);
    QSet<int> lines;
    for (const QJsonValue& e : edits) {
        QCOMPARE(e.toObject().value("newText").toString(), QStringLiteral("person"));
        lines.insert(lineOf(e));
    }
    QCOMPARE(lines, (QSet<int> { 13, 14 }));
    // Names that are not identifiers give InvalidParams; a position inside a string, where nothing
    // can be renamed, gives RequestFailed.
    QCOMPARE(rename(*doc.analysis, "u", doc.place(14, 18), "1navn").code, ErrorCode::InvalidParams);
    QCOMPARE(
        rename(*doc.analysis, "u", doc.place(14, 18), "to ord").code, ErrorCode::InvalidParams);
    QCOMPARE(rename(*doc.analysis, "u", doc.place(2, 30), "y").code, ErrorCode::RequestFailed);
}

void TstLspFeatures::symbolsShowClassesWithTheirMembers()
{
    Doc doc(QString::fromUtf8(kScript));
    const QJsonArray symbols = documentSymbols(*doc.analysis);
    QStringList top;
    QJsonObject konto;
    for (const QJsonValue& s : symbols) {
        top.append(s.toObject().value("name").toString());
        if (top.last() == u"Konto")
            konto = s.toObject();
    }
    // Top-level symbols come in source order. x is never declared and is not listed.
    QCOMPARE(top, (QStringList { "fso", "mappe", "Konto", "Hilsen", "k" }));
    QCOMPARE(konto.value("kind").toInt(), 5);
    QCOMPARE(konto.value("range").toObject().value("end").toObject().value("line").toInt(), 12);
    QStringList members;
    for (const QJsonValue& m : konto.value("children").toArray())
        members.append(m.toObject().value("name").toString());
    QCOMPARE(members, (QStringList { "saldo", "Indsaet", "Saldo2" }));
}

void TstLspFeatures::signatureHelp_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("label"); // empty: no help
    QTest::addColumn<int>("parameter");

    // activeParameter counts the commas before the caret, from zero. The nested row counts 2
    // because the comma inside Left(...) belongs to Left.
    QTest::newRow("own Sub without parentheses") << "Hilsen \"a\", "
                                                 << "Sub Hilsen(navn, tekst)" << 1;
    QTest::newRow("language function") << "y = MsgBox(\"hej\", "
                                       << "MsgBox(tekst[, knapper[, titel]])" << 1;
    QTest::newRow("nested call counts its own commas") << "y = MsgBox(Left(\"a\", 1), vbOKOnly, "
                                                       << "MsgBox(tekst[, knapper[, titel]])" << 2;
    QTest::newRow("member of an object") << "fso.FileExists("
                                         << "fso.FileExists(filnavn)" << 0;
    QTest::newRow("member without parentheses") << "WScript.Echo 1, "
                                                << "WScript.Echo [udtryk1[, udtryk2]]" << 1;
    QTest::newRow("not in a call") << "y = 1 + " << QString() << 0;
}

void TstLspFeatures::signatureHelp()
{
    QFETCH(QString, line);
    QFETCH(QString, label);
    QFETCH(int, parameter);
    Doc doc(QString::fromUtf8(kScript) + line);
    const QJsonValue got = Lsp::signatureHelp(doc.context(), doc.place(21, int(line.size())));
    if (label.isEmpty()) {
        QVERIFY(got.isNull());
        return;
    }
    const QJsonObject sig = got.toObject().value("signatures").toArray().at(0).toObject();
    QCOMPARE(sig.value("label").toString(), label);
    QCOMPARE(got.toObject().value("activeParameter").toInt(), parameter);
    // Every parameter label must be a part of the signature label.
    for (const QJsonValue& p : sig.value("parameters").toArray())
        QVERIFY(label.contains(p.toObject().value("label").toString()));
}

// The two fixes that are always right: Dim for an undeclared name (after Option Explicit,
// or at the top of the procedure that uses it) and Set before an object assignment.
void TstLspFeatures::certainFixes()
{
    // The engine's own reports, as the client hands them back.
    Doc doc("Option Explicit\n" // 0
            "Dim fso\n" // 1
            "fso = CreateObject(\"Scripting.FileSystemObject\")\n" // 2
            "Sub Tael()\n" // 3
            "    n = 1\n" // 4
            "End Sub\n" // 5
            "x = 2\n"); // 6
    QJsonArray diagnostics = diagnosticsJson(*doc.analysis);
    QCOMPARE(diagnostics.size(), 3);
    diagnostics.append(QJsonObject {
        { "code", "syntaks" }, { "range", diagnostics[0].toObject().value("range") } });
    const QJsonArray actions = codeActions(*doc.analysis, "u", diagnostics);
    QCOMPARE(actions.size(), 3);
    QMap<int, QJsonObject> byLine; // the diagnostic's line -> its fix's edit
    for (const QJsonValue& a : actions) {
        QCOMPARE(a.toObject().value("kind").toString(), QStringLiteral("quickfix"));
        const QJsonObject d = a.toObject().value("diagnostics").toArray().at(0).toObject();
        byLine.insert(lineOf(d),
            a.toObject()
                .value("edit")
                .toObject()
                .value("changes")
                .toObject()
                .value("u")
                .toArray()
                .at(0)
                .toObject());
    }
    QCOMPARE(byLine[2].value("newText").toString(), QStringLiteral("Set "));
    QCOMPARE(lineOf(byLine[2]), 2);
    QCOMPARE(byLine[4].value("newText").toString(), QStringLiteral("    Dim n\n"));
    QCOMPARE(lineOf(byLine[4]), 4); // the procedure's first line
    QCOMPARE(byLine[6].value("newText").toString(), QStringLiteral("Dim x\n"));
    QCOMPARE(lineOf(byLine[6]), 1); // right after Option Explicit
}

void TstLspFeatures::shippedStructureAndHelpPages()
{
    // Loads the shipped knowledge from RAVN_SOURCE_DIR and fails with the loader's error text.
    const QString folder = qEnvironmentVariable("RAVN_SOURCE_DIR") + "/data/workfolder";
    Result<Knowledge> loaded = Knowledge::load(folder, folder);
    QVERIFY2(loaded.ok(), qPrintable(loaded.error()));
    const auto shipped = std::make_shared<const Knowledge>(std::move(loaded.value()));
    const QString text
        = "Set fso = CreateObject(\"Scripting.FileSystemObject\")\nfso.FileExists \"a\"\nfso.";
    const AnalysisPtr a = analyseDocument(text, "a.vbs", 1, shipped);
    const QJsonObject params;
    const ClientOptions client { false, true };
    const RequestContext c { *a, *shipped, params, client, "u" };
    // Positions here are already one-based: { 3, 5 } is right after "fso." on the third line, and
    // { 2, 6 } is inside FileExists.
    const QStringList names = labels(completion(c, { 3, 5 }));
    QVERIFY(names.contains("FileExists"));
    QVERIFY(names.contains("OpenTextFile"));
    const QString text2 = hoverText(Lsp::hover(c, { 2, 6 }));
    // The hover text shows the syntax in a vbscript code block, followed by the Danish definition.
    QVERIFY2(text2.contains("```vbscript"), qPrintable(text2));
    QVERIFY2(text2.contains(QStringLiteral("True når filen findes")), qPrintable(text2));
}

// Runs without a GUI application, since these tests build no widgets.
QTEST_GUILESS_MAIN(TstLspFeatures)
#include "tst_lspfeatures.moc"
