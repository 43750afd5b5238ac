// SPDX-License-Identifier: GPL-3.0-or-later
#include "workbench/vbscript/vbschecks.h"
#include "workbench/vbscript/vbsparser.h"

#include <QTest>

using namespace Vbs;

namespace {

// Returns the parser's reports followed by checkProgram's, so each test sees syntax errors and
// check findings together.
Diagnostics analyse(const QString& text)
{
    const Program program = parse(text);
    return program.diagnostics + checkProgram(program);
}

// Produces "line:column text [code]" entries joined by "; ". QVERIFY2 prints this string, so a
// failed count shows every report found.
QString describe(const Diagnostics& found)
{
    QStringList out;
    for (const Diagnostic& d : found)
        out << QStringLiteral("%1:%2 %3 [%4]")
                   .arg(d.position.line)
                   .arg(d.position.column)
                   .arg(d.text, d.code);
    return out.join(QStringLiteral("; "));
}

} // namespace

// Feeds text straight to parse and checkProgram. Most rows pin the exact code, place and wording
// of a report; the remaining tests look at the tree and at the limits of the parser.
class TstVbsParser : public QObject {
    Q_OBJECT

private slots:
    void oneMistakeOneReport_data();
    void oneMistakeOneReport();
    void validScriptsGiveNoReport_data();
    void validScriptsGiveNoReport();
    void treeKeepsNamesAndPlaces();
    void blockOffsetMovesPositions();
    void deepNestingIsBounded();
};

// Each snippet holds one mistake: exactly one report, where it is.
void TstVbsParser::oneMistakeOneReport_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("line");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("text"); // empty: not checked

    // Short names for the three report codes the rows expect.
    const QString s = QStringLiteral("syntaks");
    const QString d = QStringLiteral("dobbelt-definition");
    const QString p = QStringLiteral("parentes-kald");
    // The open If is reported at End Sub (5:1), where the Sub closes around it. Sub B after it
    // draws no further report, so the parser carries on cleanly after the error.
    QTest::newRow("If without End If in a Sub")
        << "Sub A\n  If x Then\n    y = 1\n  z = 2\nEnd Sub\nSub B\nEnd Sub\n"
        << s << 5 << 1 << "Forventede 'End If'";
    // The missing Next falls on 3:1, the line after the script's last line.
    QTest::newRow("For without Next at the end") << "For i = 1 To 3\n  x = i\n"
                                                 << s << 3 << 1 << "Forventede 'Next'";
    QTest::newRow("If inside a Do left open") << "Do\n  If a Then\n    b\nLoop\nc = 1\n"
                                              << s << 4 << 1 << "Forventede 'End If'";
    // "If x = 1" has 8 characters, so column 9 is the end of the line.
    QTest::newRow("Then missing") << "If x = 1\n  y = 2\nEnd If\n"
                                  << s << 1 << 9 << "Forventede 'Then'";
    QTest::newRow("End If nobody opened") << "x = 1\nEnd If\ny = 2\n"
                                          << s << 2 << 1 << "Forventede en sætning, ikke 'End If'";
    // "MsgBox " has 7 characters, so the report points at the opening quote in column 8.
    QTest::newRow("string not ended") << "MsgBox \"abc\nx = 1\n"
                                      << s << 1 << 8 << "Forventede '\"' før linjens slutning";
    // Column 11 is just past the ten characters of "x = (1 + 2".
    QTest::newRow("bracket not closed") << "x = (1 + 2\n" << s << 1 << 11 << "Forventede ')'";
    QTest::newRow("expression missing") << "x = \ny = 1\n" << s << 1 << 5 << "Forventede et udtryk";
    // The $ is the seventh character.
    QTest::newRow("sign the engine cannot read") << "x = 1 $ 2\n"
                                                 << s << 1 << 7 << "Ugyldigt tegn '$'";
    // fromUtf8 makes each of æ, ø and å a single character, and the tab counts as one column. The
    // line "\tæøå = 1 +" has 10 characters, so the report lands in column 11.
    QTest::newRow("columns in characters, tab one")
        << QString::fromUtf8("\tæøå = 1 +\n") << s << 1 << 11 << "Forventede et udtryk";
    QTest::newRow("continued line keeps its own line") << "x = 1 + _\n  (2\ny = 1\n"
                                                       << s << 2 << 5 << "Forventede ')'";
    // Column 8 is "For", after two spaces and "Exit ".
    QTest::newRow("Exit For outside a For")
        << "Sub A\n  Exit For\nEnd Sub\n"
        << s << 2 << 8 << "'Exit For' står uden for en For-løkke";
    QTest::newRow("Exit Sub in a Function") << "Function F\n  Exit Sub\nEnd Function\n"
                                            << s << 2 << 8 << "'Exit Sub' står uden for en Sub";
    // Column 6 is the counter; Next followed by a name is refused.
    QTest::newRow("Next with the counter") << "For i = 1 To 2\nNext i\n"
                                           << s << 2 << 6 << "Forventede slutningen af sætningen";
    QTest::newRow("Sub inside a Sub") << "Sub A\nSub B\nEnd Sub\n"
                                      << s << 2 << 1 << "Forventede 'End Sub'";
    // The mismatched End Sub is reported at 3:1, and Sub G afterwards is read without another
    // report.
    QTest::newRow("End Sub closing a Function") << "Function F\n  F = 1\nEnd Sub\nSub G\nEnd Sub\n"
                                                << s << 3 << 1 << "Forventede 'End Function'";
    // "x = 1" at 2:3 is the only report, so "Dim y" in a class body is accepted.
    QTest::newRow("statement in a class body")
        << "Class C\n  x = 1\n  Dim y\nEnd Class\n"
        << s << 2 << 3 << "Forventede en definition eller 'End Class'";
    QTest::newRow("statement before the first Case")
        << "Select Case x\n  y = 1\n  Case 1\nEnd Select\n"
        << s << 2 << 3 << "Forventede 'Case'";
    // After "On Error GoTo " only 0 is accepted; column 15 is the label.
    QTest::newRow("GoTo a label") << "On Error GoTo Fejl\n" << s << 1 << 15 << "Forventede '0'";
    QTest::newRow("Option without Explicit") << "Option Base 1\n"
                                             << s << 1 << 8 << "Forventede 'Explicit'";
    // Column 13 is the string after "Call Hilsen ": with Call, the arguments need parentheses.
    QTest::newRow("Call with arguments outside parentheses")
        << "Call Hilsen \"a\"\n"
        << s << 1 << 13 << "Forventede slutningen af sætningen";
    QTest::newRow("keyword as a variable") << "Dim Loop\n" << s << 1 << 5 << "Forventede et navn";
    QTest::newRow("two statements on a line without colon")
        << "x = 1 y = 2\n"
        << s << 1 << 7 << "Forventede slutningen af sætningen";
    // An empty text means only the code and the place are checked. Column 6 is Until, the second
    // condition.
    QTest::newRow("Do with two conditions") << "Do While a\nLoop Until b\n" << s << 2 << 6 << "";
    QTest::newRow("member name missing") << "x = o.\n"
                                         << s << 1 << 7 << "Forventede et navn efter '.'";

    QTest::newRow("variable twice") << "Dim a\nDim b, A\n"
                                    << d << 2 << 8 << "'A' er allerede defineret i linje 1";
    QTest::newRow("parameter and Dim") << "Sub S(x)\n  Dim x\nEnd Sub\n" << d << 2 << 7 << "";
    // "  Public " has 9 characters, so the duplicate N starts in column 10.
    QTest::newRow("constant and variable in a class")
        << "Class C\n  Private n\n  Public N\nEnd Class\n"
        << d << 3 << 10 << "";
    // Procedures clash across Sub and Function and regardless of case.
    QTest::newRow("procedure twice") << "Sub S\nEnd Sub\nFunction s\nEnd Function\n"
                                     << d << 3 << 10 << "";
    // "  Property Get " has 15 characters, so the second P is in column 16.
    QTest::newRow("Property Get twice") << "Class C\n  Property Get P\n  End Property\n  Property "
                                           "Get P\n  End Property\nEnd Class\n"
                                        << d << 4 << 16 << "";

    // The parentes-kald report points at the start of the statement, not at the bracket.
    QTest::newRow("Sub with two arguments in parentheses")
        << "Hilsen(\"a\", \"b\")\n"
        << p << 1 << 1
        << "Et kald af 'Hilsen' uden Call kan ikke have parenteser om flere argumenter: fjern "
           "parenteserne eller skriv Call foran";
    // A space before the bracket does not make "(\"a\", 1)" one argument in brackets. Column 3 is
    // where "o.Run" starts.
    QTest::newRow("method with parentheses, after a space") << "  o.Run (\"a\", 1)\n"
                                                            << p << 1 << 3 << "";
    // The check also covers the statement after Then, which starts in column 11.
    QTest::newRow("in a one-line If") << "If x Then Hilsen(\"a\", \"b\")\n" << p << 1 << 11 << "";
}

void TstVbsParser::oneMistakeOneReport()
{
    QFETCH(QString, script);
    QFETCH(QString, code);
    QFETCH(int, line);
    QFETCH(int, column);
    QFETCH(QString, text);
    const Diagnostics found = analyse(script);
    // Exactly one report is expected; when the count is wrong, the message lists all reports
    // found.
    QVERIFY2(found.size() == 1, qPrintable(describe(found)));
    QCOMPARE(found[0].code, code);
    QCOMPARE(found[0].position, (Position { line, column }));
    // Rows with an empty text check only the code and the place.
    if (!text.isEmpty())
        QCOMPARE(found[0].text, text);
}

// Every construct of the language as people write it: nothing to report.
void TstVbsParser::validScriptsGiveNoReport_data()
{
    QTest::addColumn<QString>("script");
    // An empty script must parse to no reports at all.
    QTest::newRow("empty") << "";
    QTest::newRow("comments only") << "' a comment\nRem another\n\n   \n";
    QTest::newRow("declarations") << "Option Explicit\nDim a, b(3), c()\nReDim Preserve c(5)\n"
                                     "ReDim d(2, 3)\nConst K = 1, L = \"x\"\nPrivate Const M = -1\n"
                                     "Private p\nPublic q(2)\nErase c\n";
    QTest::newRow("procedures")
        << "Sub A(ByVal x, ByRef y, z())\n  If x Then Exit Sub\nEnd Sub\n"
           "Function F()\n  F = 1\n  Exit Function\nEnd Function\nPublic Sub G : End Sub\n";
    QTest::newRow("class") << "Class Konto\n  Private m_saldo\n  Public Navn, Liste(3)\n"
                              "  Private Sub Class_Initialize\n    m_saldo = 0\n  End Sub\n"
                              "  Private Sub Class_Terminate()\n  End Sub\n"
                              "  Public Default Property Get Saldo\n    Saldo = m_saldo\n"
                              "  End Property\n  Public Property Let Saldo(v)\n    m_saldo = v\n"
                              "  End Property\n  Property Set Forbindelse(o)\n    Set m_o = o\n"
                              "    Exit Property\n  End Property\n"
                              "  Public Function Op(n) : Me.Saldo = Me.Saldo + n : End Function\n"
                              "End Class\nSet k = New Konto\nIf k Is Nothing Then k = Empty\n";
    // Covers one-line If with Else and colon-joined statements, ElseIf, the two-word "Else If"
    // starting a nested one-line If, and a one-line If nested in another.
    QTest::newRow("If forms")
        << "If a Then b = 1\nIf a Then b = 1 Else b = 2\n"
           "If a Then b = 1 : c = 2 Else d = 3 : e\n"
           "If a Then\n  b\nElseIf c Then\n  d\nElseIf e Then f\nElse\n  g\nEnd If\n"
           "If a Then ' a comment\n  b\nElse If c Then d\nEnd If\n"
           "If a Then If b Then c Else d\n";
    QTest::newRow("Select Case") << "Select Case x\nCase 1, 2\n  a\nCase 3 To 5: b\nCase Is > 10\n"
                                    "  c\nCase \"x\" d = 1\nCase Else\n  e\nEnd Select\n"
                                    "Select Case True : Case a : End Select\n";
    QTest::newRow("loops") << "For i = 10 To 1 Step -1\n  If i = 3 Then Exit For\nNext\n"
                              "For Each f In fso.GetFolder(\".\").Files\nNext\n"
                              "Do While x < 3\n  x = x + 1\n  If x Then Exit Do\nLoop\n"
                              "Do\nLoop Until x\nDo Until y\nLoop\nDo\n  Exit Do\nLoop While z\n"
                              "While a\n  a = a - 1\nWend\nFor i = 1 To 2 : Next\n";
    QTest::newRow("With and errors")
        << "With CreateObject(\"WScript.Shell\")\n  .Run \"cmd\", 1, True\n"
           "  x = .Environment(\"PROCESS\")(\"PATH\")\n  .Popup \"hej\"\n  .Item(1) = 2\nEnd With\n"
           "On Error Resume Next\nOn Error GoTo 0\n";
    // A single bracketed argument is accepted both with and without a space before it, unlike the
    // two-argument rows above. "Hilsen (1) + 2, 3" treats the brackets as part of the first
    // expression.
    QTest::newRow("calls") << "Call Hilsen(\"a\", \"b\")\nHilsen \"a\", \"b\"\nHilsen (\"a\")\n"
                              "Hilsen(\"a\")\nHilsen (1) + 2, 3\nx = Hilsen(\"a\", \"b\")\n"
                              "WScript.Echo\nWScript.Quit()\nf 1, , 3\nx = f(1, , 3)\n"
                              "Set o = Nothing\nExecute \"x = 1\"\nExecuteGlobal \"y = 2\"\n"
                              "z = Eval(\"1 + 1\")\nRandomize\nRandomize Timer\nStop\n"
                              "Set p = New Parser.Init(1)\no.Add New Par.Init(\"a\", 2)\n"
                              "Call o.Item(1, 2).Run\no.Item(1, 2).Run\nLet n = 3\n";
    // Keywords such as End, Step, Set, Then and Next are accepted as member names after a dot.
    QTest::newRow("literals and operators")
        << "d = #2024-01-31#\nh = &HFF + &o17 + &H10& + 1.5E3 + .5 + 2.\n"
           "s = \"sagde \"\"hej\"\"\"\n[a b] = 1 ' comment\nx = 1 : Rem also\n"
           "n = Not a And b Or c Xor d Eqv e Imp f\nm = -2 ^ 2 * 3 \\ 4 Mod 5 & \"x\"\n"
           "t = a <> b Or a <= b Or a >= b Or a < b Or a > b Or a Is b\nq = 2 ^ -1\n"
           "u = x.Item(1).Name\nv = rs.Fields(\"Type\").Value : rs.Close\n"
           "w = o.End + o.Step + o.Set + o.Then\no.Next 1\nx = s&t\n";
    QTest::newRow("continuations") << "s = \"a\" & _\n    \"b\" & _\n  \"c\"\nCall f(1, _\n  2)\n"
                                      "If a And _\n   b Then\n  c\nEnd If\n";
    QTest::newRow("words the engine lets be names")
        << "Dim Property, Step, Error, Default, Preserve, Explicit, Get\nx = Error + Step\n";
    // CRLF, a bare CR and LF each end a line.
    QTest::newRow("line ends of every system") << "x = 1\r\ny = 2\rz = 3\n";
}

void TstVbsParser::validScriptsGiveNoReport()
{
    QFETCH(QString, script);
    const Diagnostics found = analyse(script);
    // Any report fails the row, and the message lists the reports.
    QVERIFY2(found.isEmpty(), qPrintable(describe(found)));
}

void TstVbsParser::treeKeepsNamesAndPlaces()
{
    // The Sub is indented by two spaces, so its positions below start at column 3.
    const Program p = parse(QStringLiteral("x = f(1, , 2)\n  Sub Hej(ByVal b, c())\n"
                                           "    If b Then c(0) = 1\n  End Sub\n"));
    QVERIFY(p.diagnostics.isEmpty());
    QCOMPARE(p.body.size(), size_t(2));
    const Stmt& assign = *p.body[0];
    QCOMPARE(assign.kind, Stmt::Assign);
    // exprs[1] is the right-hand side of the assignment.
    const Expr& call = *assign.exprs[1];
    QCOMPARE(call.kind, Expr::Call);
    // The four children are the callee plus three argument slots, and the empty middle argument is
    // stored as a null child.
    QCOMPARE(call.children.size(), size_t(4));
    QVERIFY(!call.children[2]); // the left-out argument

    const Stmt& sub = *p.body[1];
    QCOMPARE(sub.kind, Stmt::Sub);
    QCOMPARE(sub.name, QStringLiteral("Hej"));
    // position is the Sub keyword (2:3) and namePosition is Hej (2:7).
    QCOMPARE(sub.position, (Position { 2, 3 }));
    QCOMPARE(sub.namePosition, (Position { 2, 7 }));
    QCOMPARE(sub.declarations.size(), size_t(2));
    QVERIFY(sub.declarations[0].byVal);
    QVERIFY(sub.declarations[1].array);
    // The Sub's statements sit in its first branch.
    const Stmt& inner = *sub.branches[0].body[0];
    QCOMPARE(inner.kind, Stmt::If);
    QVERIFY(inner.has(Stmt::SingleLine));
    // "    If b Then " has 14 characters, so the single-line If's assignment starts in column 15.
    QCOMPARE(inner.branches[0].body[0]->position, (Position { 3, 15 }));
}

// A block that starts inside a file reports the file's lines and, on its first line, the
// file's columns.
void TstVbsParser::blockOffsetMovesPositions()
{
    const Program p = parse(QStringLiteral("x = (\nz = 1\ny = )"), Position { 10, 21 });
    QCOMPARE(p.diagnostics.size(), 2);
    QCOMPARE(p.diagnostics[0].position, (Position { 10, 26 }));
    QCOMPARE(p.diagnostics[1].position, (Position { 12, 5 }));
}

void TstVbsParser::deepNestingIsBounded()
{
    // 100000 unclosed brackets. The test passes only if parse returns, and with at least one
    // report.
    const QString deep = QString(100000, u'(') + QStringLiteral("1");
    const Program a = parse(QStringLiteral("x = ") + deep);
    QVERIFY(!a.diagnostics.isEmpty());
    QString blocks;
    // 20000 nested If blocks, none of them closed.
    for (int i = 0; i < 20000; ++i)
        blocks += QStringLiteral("If a Then\n");
    const Program b = parse(blocks);
    QVERIFY(!b.diagnostics.isEmpty());
}

QTEST_GUILESS_MAIN(TstVbsParser)
#include "tst_vbsparser.moc"
