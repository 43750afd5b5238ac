// SPDX-License-Identifier: GPL-3.0-or-later
#include "workbench/vbscript/vbsanalysis.h"

#include <QTest>

using namespace Vbs;

namespace {

// A small model: enough objects to follow a file system walk, a WMI query and a host
// object, each member spelt out so the test does not depend on the shipped structure.
const char kTypes[] = R"(# fixture
progid Scripting.FileSystemObject FileSystemObject
progid Scripting.Dictionary Dictionary
medlem FileSystemObject.FileExists metode
medlem FileSystemObject.GetFolder metode
resultat FileSystemObject.GetFolder Folder
argumenter FileSystemObject.FileExists 1 1
standard FileSystemObject -
medlem Folder.Files egenskab
medlem Folder.Path egenskab
resultat Folder.Files Files
standard Folder Path
medlem Files.Count egenskab
medlem Files.Item egenskab
element Files File
medlem File.Name egenskab
medlem Dictionary.Add metode
global WScript WScript
medlem WScript.Echo metode
moniker winmgmts: SWbemServices
medlem SWbemServices.ExecQuery metode
resultat SWbemServices.ExecQuery SWbemObjectSet
element SWbemObjectSet SWbemObject
medlem SWbemObjectSet.Count egenskab
medlem SWbemObject.Path_ egenskab
aaben SWbemObject
argumenter Left 2 2
)";

// Built once, on first call, as a function-local static. Any problems addTypeFile reports for the
// fixture are ignored here.
const TypeModel& model()
{
    static const TypeModel m = [] {
        TypeModel t;
        t.addTypeFile(QString::fromUtf8(kTypes));
        return t;
    }();
    return m;
}

const QString kFso = QStringLiteral("Set fso = CreateObject(\"Scripting.FileSystemObject\")\n");

// "code@line:column" for each report, in order.
QString describe(const Diagnostics& found)
{
    // Reports are joined in the order analyse gives them. No reports gives an empty string, which
    // is what rows expecting "" compare against.
    QStringList out;
    for (const Diagnostic& d : found)
        out << QStringLiteral("%1@%2:%3").arg(d.code).arg(d.position.line).arg(d.position.column);
    return out.join(QLatin1Char(' '));
}

} // namespace

class TstVbsAnalysis : public QObject {
    Q_OBJECT

private slots:
    void reports_data();
    void reports();
    void reportTexts();
    void reportsCoverTheirToken_data();
    void reportsCoverTheirToken();
    void symbolsAndScopes();
    void typesAtPositions();
    void markupFilesShareOneGlobalScope();
    void typeFileProblemsNameTheirLine();
};

void TstVbsAnalysis::reports_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("expected");

    QTest::newRow("undeclared under Option Explicit, once per scope")
        << "Option Explicit\nDim a\na = 1\nb = 2\nb = 3\n"
        << "udeklareret@4:1";
    // The same undeclared name is reported once in the Sub's scope and once at top level.
    QTest::newRow("undeclared in a procedure and at the top")
        << "Option Explicit\nSub S\n  t = 1\nEnd Sub\nt = 2\n"
        << "udeklareret@3:3 udeklareret@5:1";
    // Main is called and g and K are used before they are declared, so declarations count wherever
    // they stand in the script.
    QTest::newRow("declared anywhere, hoisted: procedures, classes, globals, builtins")
        << "Option Explicit\nMain\nSub Main\n  Dim o : Set o = New K\n  o.Go\n  g = Len(vbCrLf)\n"
           "  WScript.Echo Err.Number\nEnd Sub\nClass K\n  Private m\n  Sub Go\n    m = g\n"
           "  End Sub\nEnd Class\nDim g\nReDim arr(2)\n"
        << "";
    QTest::newRow("no Option Explicit: nothing undeclared") << "b = 2\n"
                                                            << "";
    // ExecuteGlobal anywhere turns the undeclared check off.
    QTest::newRow("ExecuteGlobal can declare: silent")
        << "Option Explicit\nExecuteGlobal \"Dim b\"\nb = 2\n"
        << "";
    QTest::newRow("a page's script: its element ids are names nobody here knows")
        << "Option Explicit\nSub Window_OnLoad\n  document.title = output.value\nEnd Sub\n"
        << "";
    // The syntax report points just past the "2", at the end of the unclosed bracket's line, and
    // no undeclared report follows.
    QTest::newRow("a syntax error silences undeclared") << "Option Explicit\nb = (2\n"
                                                        << "syntaks@2:7";
    QTest::newRow("For counter must be declared too") << "Option Explicit\nFor i = 1 To 2 : Next\n"
                                                      << "udeklareret@2:5";

    // "If " takes columns 1 to 3, "fso." takes 4 to 7, so the member name starts at column 8.
    QTest::newRow("unknown member, with its place")
        << kFso + "If fso.FileExist(\"a\") Then WScript.Echo 1\n"
        << "ukendt-medlem@2:8";
    // Folder has no Filez, so the report lands on that member at column 34 and the chain is not
    // followed to Count.
    QTest::newRow("unknown member down a chain")
        << kFso + "WScript.Echo fso.GetFolder(\"c:\").Filez.Count\n"
        << "ukendt-medlem@2:34";
    // Files has element type File, so f is a File and Nam (column 18) is not one of its members.
    QTest::newRow("For Each gives the element type")
        << kFso + "For Each f In fso.GetFolder(\"c\").Files\n  WScript.Echo f.Nam\nNext\n"
        << "ukendt-medlem@3:18";
    // Inside With, ".FileExist" is checked against fso's type; the dot is at column 3 and the name
    // at 4.
    QTest::newRow("With subject") << kFso + "With fso\n  .FileExist \"a\"\nEnd With\n"
                                  << "ukendt-medlem@3:4";
    // SWbemObject is marked open and takes any member, but the object set is not, so Cnt at column
    // 33 is reported.
    QTest::newRow("open WMI object: any member")
        << "Set svc = GetObject(\"winmgmts:\\\\.\\root\\cimv2\")\n"
           "For Each p In svc.ExecQuery(\"q\")\n  WScript.Echo p.Caption, p.Path_\nNext\n"
           "WScript.Echo svc.ExecQuery(\"q\").Cnt\n"
        << "ukendt-medlem@5:33";
    // A moniker with an object path after the namespace does not get the moniker's SWbemServices
    // type.
    QTest::newRow("a moniker naming an object is no namespace")
        << "Set reg = GetObject(\"winmgmts:root\\default:StdRegProv\")\nreg.GetStringValue 1\n"
        << "";
    QTest::newRow("New of a class from elsewhere is not the model's object of that name")
        << "Set f = New File\nf.Whatever\n"
        << "";
    QTest::newRow("unknown ProgID: silent") << "Set o = CreateObject(\"Foo.Bar\")\no.Anything\n"
                                            << "";
    // A variable Set to two different types gets no type, so its members are not checked.
    QTest::newRow("two types for one variable: silent")
        << kFso + "Set fso = CreateObject(\"Scripting.Dictionary\")\nfso.Whatever\n"
        << "";
    QTest::newRow("a parameter holds anything: silent") << "Sub S(fso)\n  fso.Whatever\nEnd Sub\n"
                                                        << "";
    QTest::newRow("passed ByRef to a procedure of the script: silent")
        << kFso + "Change fso\nfso.Whatever\nSub Change(o)\nEnd Sub\n"
        << "";
    // A plain assignment anywhere takes the variable out of typing, even when a later Set would
    // give it a type.
    QTest::newRow("assigned without Set: no object type") << "fso = 1\n" + kFso + "fso.Whatever\n"
                                                          << "";

    // Script classes are checked both for their members and for each method's parameter count.
    QTest::newRow("script class: unknown member and argument count")
        << "Class Foo\n  Sub Bar(a)\n  End Sub\nEnd Class\nSet o = New Foo\no.Baz\no.Bar 1, 2\n"
        << "ukendt-medlem@6:3 argumenter@7:3";
    // "Hilsen 1, 2" has too many arguments and the bare "Hilsen" has none; "Call Hilsen(1)" is
    // right and is not reported.
    QTest::newRow("Sub: too many, none, Call with the right count")
        << "Sub Hilsen(a)\nEnd Sub\nHilsen 1, 2\nCall Hilsen(1)\nHilsen\n"
        << "argumenter@3:1 argumenter@5:1";
    QTest::newRow("Function in an expression") << "Function F(a, b)\nEnd Function\nx = F(1)\n"
                                               << "argumenter@3:5";
    // The fixture's "argumenter Left 2 2" gives both minimum and maximum, so one argument is
    // reported at Left.
    QTest::newRow("language function") << "x = Left(\"abc\")\n"
                                       << "argumenter@1:5";
    // The column points at FileExists (9), which needs exactly one argument.
    QTest::newRow("member with known counts") << kFso + "x = fso.FileExists()\n"
                                              << "argumenter@2:9";
    QTest::newRow("an array index is no call") << "Dim a(3, 3)\nx = a(1, 2)\n"
                                               << "";
    // A local array named Left shadows the model's function, so its index is not counted as
    // arguments.
    QTest::newRow("a local array hides a language function")
        << "Sub S\n  Dim Left(2)\n  x = Left(1)\nEnd Sub\n"
        << "";

    // FileSystemObject's default member is "-", meaning none, so leaving out Set is reported.
    QTest::newRow("missing Set: an object without a default member")
        << "fso2 = CreateObject(\"Scripting.FileSystemObject\")\n"
        << "mangler-set@1:1";
    // Folder's default member is Path, so an assignment without Set reads a value and is not
    // reported.
    QTest::newRow("missing Set: an object with a default member is a value")
        << kFso + "p = fso.GetFolder(\"c\")\n"
        << "";
    QTest::newRow("missing Set: a class of the script without Default")
        << "Class K\nEnd Class\nx = New K\n"
        << "mangler-set@3:1";
    QTest::newRow("missing Set: a class with Default")
        << "Class K\n  Public Default Property Get V\n  End Property\nEnd Class\nx = New K\n"
        << "";
    QTest::newRow("missing Set: unknown type is silent") << "x = CreateObject(\"Foo.Bar\")\n"
                                                         << "";
}

void TstVbsAnalysis::reports()
{
    QFETCH(QString, script);
    QFETCH(QString, expected);
    QCOMPARE(describe(analyse(script, QStringLiteral("t.vbs"), model()).diagnostics), expected);
}

// The member report suggests the nearest known name and is a warning; the count report names the
// expected and actual counts.
void TstVbsAnalysis::reportTexts()
{
    const Diagnostics found
        = analyse(kFso + "fso.FileExist \"a\"\nx = Left(\"a\")\n", QStringLiteral("t.vbs"), model())
              .diagnostics;
    QCOMPARE(found.size(), 2);
    QCOMPARE(found[0].text,
        QStringLiteral("FileSystemObject har intet medlem 'FileExist': mente "
                       "du 'FileExists'?"));
    QCOMPARE(found[0].severity, Severity::Advarsel);
    QCOMPARE(found[1].text, QStringLiteral("'Left' tager 2 argumenter, ikke 1"));
}

// The end is one past the token's last column. For example, FileExist starts at 2:5 and has 9
// letters, so it ends at 2:14.
void TstVbsAnalysis::reportsCoverTheirToken_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<Position>("start");
    QTest::addColumn<Position>("end");

    QTest::newRow("a member") << kFso + "fso.FileExist \"a\"\n"
                              << Position { 2, 5 } << Position { 2, 14 };
    // The doubled quote is part of the string, so the token runs from column 7 to 12 and ends at
    // 13.
    QTest::newRow("a string, quotes included")
        << QStringLiteral("x = 1 \"a\"\"b\"\n") << Position { 1, 7 } << Position { 1, 13 };
    QTest::newRow("a bracketed name")
        << QStringLiteral("x = 1 [a b]\r\ny = 2\r\n") << Position { 1, 7 } << Position { 1, 12 };
    // The unclosed If is reported at the start of the line after the last newline.
    QTest::newRow("the end of the text")
        << QStringLiteral("If x Then\n") << Position { 2, 1 } << Position { 2, 2 };
    QTest::newRow("a .wsf counts the file's lines")
        << QStringLiteral("<job>\n<script language=\"VBScript\">\nx = 1 Foo\n</script>\n</job>\n")
        << Position { 3, 7 } << Position { 3, 10 };
}

void TstVbsAnalysis::reportsCoverTheirToken()
{
    QFETCH(QString, script);
    QFETCH(Position, start);
    QFETCH(Position, end);
    // A script starting with '<' is given a .wsf name, so it is analysed as markup and positions
    // count lines of the whole file.
    const QString name
        = script.startsWith(u'<') ? QStringLiteral("t.wsf") : QStringLiteral("t.vbs");
    const Analysis a = analyse(script, name, model());
    QCOMPARE(a.diagnostics.size(), 1);
    QCOMPARE(a.diagnostics[0].position, start);
    QCOMPARE(a.diagnostics[0].end, end);
}

void TstVbsAnalysis::symbolsAndScopes()
{
    const QString script = QStringLiteral("Dim total\n" // 1
                                          "Sub Add(n)\n" // 2
                                          "  Dim step\n" // 3
                                          "  total = total + n\n" // 4
                                          "End Sub\n" // 5
                                          "Add 2\n"); // 6
    const Analysis a = analyse(script, QStringLiteral("t.vbs"), model());
    QVERIFY(a.diagnostics.isEmpty());

    // The lookup ignores case, and total lives in scope 0, the top level.
    const int total = a.resolve(QStringLiteral("TOTAL"), { 4, 3 });
    QVERIFY(total >= 0);
    QCOMPARE(a.symbols[total].scope, 0);
    QList<Position> places;
    QList<bool> writes;
    for (int r : a.referencesTo(total)) {
        places << a.references[r].position;
        writes << a.references[r].write;
    }
    QCOMPARE(places, (QList<Position> { { 1, 5 }, { 4, 3 }, { 4, 11 } }));
    QCOMPARE(writes, (QList<bool> { false, true, false }));

    const int inSub = a.scopeAt({ 3, 3 });
    QCOMPARE(a.scopes[inSub].kind, ScopeKind::Procedure);
    QCOMPARE(a.scopes[inSub].name, QStringLiteral("Add"));
    QCOMPARE(a.scopeAt({ 6, 1 }), 0);
    QCOMPARE(a.resolve(QStringLiteral("step"), { 6, 1 }), -1);

    QStringList visible;
    for (int s : a.visibleAt({ 4, 1 }))
        visible << a.symbols[s].name;
    visible.sort();
    // Inside the Sub, the globals total and Add are visible together with the parameter n and the
    // local step.
    QCOMPARE(visible, (QStringList { "Add", "n", "step", "total" }));

    const int add = a.references[a.referenceAt({ 6, 2 })].symbol;
    QCOMPARE(a.symbols[add].kind, SymbolKind::Sub);
    QCOMPARE(a.symbols[add].parameters, QStringList { "n" });
}

void TstVbsAnalysis::typesAtPositions()
{
    const QString script = kFso // 1
        + "Set d = fso.GetFolder(\"c\")\n" // 2
        + "Class Box\n  Public Sub Open\n  End Sub\nEnd Class\n" // 3-6
        + "Set b = New Box\n" // 7
        + "b.Open\n"; // 8
    const Analysis a = analyse(script, QStringLiteral("t.vbs"), model());
    QCOMPARE(a.typeAt({ 1, 6 }), QStringLiteral("FileSystemObject"));
    QCOMPARE(a.typeAt({ 2, 14 }), QStringLiteral("Folder"));
    QCOMPARE(a.symbols[a.resolve(QStringLiteral("d"), { 8, 1 })].type, QStringLiteral("Folder"));
    // typeOf follows member results through an expression's text, ignoring its arguments; the
    // malformed "fso.(" gives empty.
    QCOMPARE(a.typeOf(QStringLiteral("fso.GetFolder(x).Files"), { 8, 1 }), QStringLiteral("Files"));
    QCOMPARE(a.typeOf(QStringLiteral("b"), { 8, 1 }), QStringLiteral("Box"));
    QCOMPARE(a.typeOf(QStringLiteral("fso.("), { 8, 1 }), QString());

    // The use of a class member through a variable is a reference to the member.
    const int open = a.references[a.referenceAt({ 8, 3 })].symbol;
    QCOMPARE(a.symbols[open].name, QStringLiteral("Open"));
    // The two references are the member's declaration and the use "b.Open".
    QCOMPARE(a.referencesTo(open).size(), 2);

    // So is the class's name after New, and the search finds a name by any of its letters
    // and just after it, not before it or in the space beside it.
    const int box = a.resolve(QStringLiteral("Box"), { 8, 1 });
    QCOMPARE(a.symbols[box].kind, SymbolKind::Class);
    // The class's references are its declaration and the name after New.
    QCOMPARE(a.referencesTo(box).size(), 2);
    const QList<std::pair<Position, int>> lookups { { { 7, 13 }, box }, { { 7, 15 }, box },
        { { 7, 16 }, box }, { { 7, 12 }, -1 }, { { 7, 9 }, -1 }, { { 7, 4 }, -1 },
        { { 7, 5 }, a.resolve(QStringLiteral("b"), { 8, 1 }) }, { { 9, 1 }, -1 } };
    for (const auto& [at, symbol] : lookups) {
        const int r = a.referenceAt(at);
        QCOMPARE(r < 0 ? -1 : a.references[r].symbol, symbol);
    }

    QStringList members;
    for (const MemberInfo& m : a.membersOf(QStringLiteral("Folder")))
        members << m.name;
    // Members come back in the order the type model lists them.
    QCOMPARE(members, (QStringList { "Files", "Path" }));
    QCOMPARE(a.membersOf(QStringLiteral("Box")).size(), 1);
}

void TstVbsAnalysis::markupFilesShareOneGlobalScope()
{
    // The call in the first block uses the Sub from the second, so both blocks share one global
    // scope.
    const QString wsf = QStringLiteral("<job>\n<script language=\"VBScript\">\nOption Explicit\n"
                                       "Hilsen 1, 2\n</script>\n<script language=\"VBScript\">\n"
                                       "Sub Hilsen(a)\nEnd Sub\n</script>\n</job>\n");
    const Analysis a = analyse(wsf, QStringLiteral("job.wsf"), model());
    // The Sub of the second block is known in the first; undeclared is not judged in a job.
    QCOMPARE(describe(a.diagnostics), QStringLiteral("argumenter@4:1"));
}

void TstVbsAnalysis::typeFileProblemsNameTheirLine()
{
    TypeModel m;
    const QStringList problems = m.addTypeFile(
        QStringLiteral("progid A.B Thing\nprogid only-two\nfoo x y\n\nargumenter F 2 1\n"));
    QCOMPARE(problems,
        (QStringList { QStringLiteral("linje 2: 'progid' skal have 2 ord efter sig"),
            QStringLiteral("linje 3: ukendt ord 'foo'"),
            QStringLiteral(
                "linje 5: antallet af argumenter skal være to tal (eller * for flest)") }));
    // The bad lines do not stop the valid first line from being used, and the ProgID lookup
    // ignores case.
    QCOMPARE(m.progIdType(u"a.b"), QStringLiteral("Thing"));
}

QTEST_GUILESS_MAIN(TstVbsAnalysis)
#include "tst_vbsanalysis.moc"
