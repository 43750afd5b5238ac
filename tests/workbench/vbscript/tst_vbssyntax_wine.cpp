// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/winetestsupport.h"
#include "workbench/vbscript/vbschecks.h"
#include "workbench/vbscript/vbsparser.h"

#include <QFile>
#include <QTest>

// Wine's own VBScript compiler as a second judge of what compiles: each snippet goes through
// the script control's AddCode. A snippet whose first statement raises error 9999 compiled
// when that error comes back; any other error is the compiler's refusal. Our parser must
// refuse exactly the snippets Wine refuses.
namespace {

// Reads the snippets (separated by lines of "----") and prints "n ok" or "n fejl NUMBER".
const char kDriver[] = R"(Set fso = CreateObject("Scripting.FileSystemObject")
folder = fso.GetParentFolderName(WScript.ScriptFullName)
Set ts = fso.OpenTextFile(folder & "\snippets.txt", 1)
n = 0 : code = ""
Do Until ts.AtEndOfStream
    line = ts.ReadLine
    If line = "----" Then
        Judge n, code
        n = n + 1 : code = ""
    Else
        code = code & line & vbCrLf
    End If
Loop
ts.Close
Sub Judge(n, code)
    Set sc = CreateObject("MSScriptControl.ScriptControl")
    sc.Language = "VBScript"
    On Error Resume Next
    sc.AddCode code
    number = Err.Number
    On Error GoTo 0
    If number = 9999 Then
        WScript.Echo n & " ok"
    Else
        WScript.Echo n & " fejl " & number
    End If
End Sub
)";

// The statement that stops a compiled snippet before it does anything.
const char kStop[] = "Err.Raise 9999\n";

// One compile case. The same text goes to Wine's compiler and to the parser, and both results are
// compared with compiles.
struct Snippet {
    const char* name;
    const char* code; // kStop goes first, or right after a first Option Explicit line
    bool compiles;
};

// Order matters: the driver numbers snippets from 0 in file order, and output line i is matched
// with entry i.
const Snippet kSnippets[] = {
    { "If without End If", "If x Then\n  y = 1\n", false },
    { "For without Next", "For i = 1 To 3\n  x = i\n", false },
    { "Then missing", "If x = 1\n  y = 2\nEnd If\n", false },
    { "End If nobody opened", "x = 1\nEnd If\n", false },
    { "string not ended", "MsgBox \"abc\nx = 1\n", false },
    { "bracket not closed", "x = (1 + 2\n", false },
    { "expression missing", "x = \ny = 1\n", false },
    { "Exit For outside a For", "Sub A\n  Exit For\nEnd Sub\n", false },
    { "Sub inside a Sub", "Sub A\nSub B\nEnd Sub\nEnd Sub\n", false },
    { "statement in a class body", "Class C\n  x = 1\nEnd Class\n", false },
    { "GoTo a label", "On Error GoTo Fejl\n", false },
    { "keyword as a variable", "Dim Loop\n", false },
    { "two statements without a colon", "x = 1 y = 2\n", false },
    { "member name missing", "x = o.\n", false },
    { "variable twice", "Dim a\nDim b, A\n", false },
    { "Sub with two arguments in parentheses", "Sub H(a, b)\nEnd Sub\nH(1, 2)\n", false },

    { "Option Explicit and Dim", "Option Explicit\nDim a, b(3)\na = 1\n", true },
    { "one-line If with Else", "If a Then b = 1 Else b = 2\n", true },
    { "block If, ElseIf", "If a Then\n b = 1\nElseIf c Then\n b = 2\nElse\n b = 3\nEnd If\n",
        true },
    { "Select Case with lists", "Select Case x\nCase 1, 2\nCase Else\nEnd Select\n", true },
    { "Case Is", "Select Case x\nCase Is > 5\nEnd Select\n", true },
    { "loops", "Do While a\nLoop\nDo\nLoop Until b\nWhile c\nWend\nFor Each e In d\nNext\n", true },
    { "class with properties",
        "Class K\n  Private m\n  Public Default Property Get V\n    V = m\n"
        "  End Property\n  Property Let V(x)\n    m = x\n  End Property\n"
        "  Sub Class_Initialize\n  End Sub\nEnd Class\nSet o = New K\n",
        true },
    { "With and member calls", "With o\n  .Run \"a\", 1\n  x = .Item(2).Name\nEnd With\n", true },
    { "hex and exponent", "x = &HFF + 1.5E3\n", true },
    { "octal", "x = &O17\n", true },
    { "date", "y = #12/13/2026#\n", true },
    { "bracketed name", "[a b] = 1\n", true },
    { "continuation and colon", "x = 1 + _\n  2 : y = 3 ' rem\nRem more\n", true },
    { "Sub called with one argument in parentheses", "Sub H(a)\nEnd Sub\nH (1)\nCall H(1)\n",
        true },
    { "ReDim Preserve and Erase", "Dim a()\nReDim Preserve a(3)\nErase a\n", true },
    { "procedures with ByVal and Exit",
        "Function F(ByVal a, ByRef b)\n  Exit Function\nEnd Function\n", true },
};

// Names of the snippets whose Wine result is expected to differ from compiles, in kSnippets order,
// because the two lists are compared as joined strings.
const QStringList kWineLacks { QStringLiteral("Case Is"), QStringLiteral("octal") };

// Returns the snippet with the stop statement added. 16 is the length of "Option Explicit\n"; the
// stop goes after that line because VBScript requires Option Explicit before any other statement.
QString withStop(const char* code)
{
    QString text = QString::fromLatin1(code);
    if (text.startsWith(QLatin1String("Option Explicit\n")))
        return text.insert(16, QLatin1String(kStop));
    return QLatin1String(kStop) + text;
}

// Only fejl reports count as refusal, so warnings do not turn a compiling snippet into a refused
// one.
bool parserRefuses(const QString& code)
{
    const Vbs::Program program = Vbs::parse(code);
    Vbs::Diagnostics all = program.diagnostics + Vbs::checkProgram(program);
    for (const Vbs::Diagnostic& d : all) {
        if (d.severity == Vbs::Severity::Fejl)
            return true;
    }
    return false;
}

} // namespace

class TstVbsSyntaxWine : public QObject {
    Q_OBJECT

private slots:
    void compilerAndParserAgree()
    {
        // Turns off Wine's debug channels while the driver runs.
        qputenv("WINEDEBUG", "-all");
        WineFixture wine;
        // A machine without Wine skips this test instead of failing it.
        if (!wine.available())
            QSKIP("Wine is not installed");
        // An empty string means Wine is ready; any other text fails the test and is shown.
        QCOMPARE(wine.prepare(), QString());
        QFile driver(wine.folder() + "/judge.vbs");
        QVERIFY(driver.open(QIODevice::WriteOnly));
        // The driver is written with CRLF line ends into the folder where it looks for
        // snippets.txt.
        driver.write(QByteArray(kDriver).replace("\n", "\r\n"));
        driver.close();
        QFile snippets(wine.folder() + "/snippets.txt");
        QVERIFY(snippets.open(QIODevice::WriteOnly));
        for (const Snippet& s : kSnippets)
            snippets.write((withStop(s.code) + "----\n").toLatin1().replace("\n", "\r\n"));
        snippets.close();

        const auto outcome
            = WineFixture::run(wine.host().captured(driver.fileName(), {}, wine.folder()));
        // SkipEmptyParts drops the empty piece after the final newline, leaving one verdict line
        // per snippet.
        const QStringList lines = outcome.output.split(u'\n', Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), int(std::size(kSnippets)));
        QStringList wineDiffers;
        for (int i = 0; i < lines.size(); ++i) {
            const Snippet& s = kSnippets[i];
            // Differences from Wine are collected and checked as a whole at the end, not failed
            // one by one.
            if (lines[i].endsWith(QLatin1String(" ok")) != s.compiles)
                wineDiffers << QString::fromLatin1(s.name);
            // The parser must match compiles on every snippet, including those where Wine's
            // verdict differs.
            QVERIFY2(parserRefuses(withStop(s.code)) == !s.compiles,
                qPrintable(QStringLiteral("parser on '%1'").arg(s.name)));
        }
        // Where Wine's compiler lacks a construct the real engine has; a Wine that learns it
        // makes this list shorter.
        QCOMPARE(wineDiffers.join(u';'), kWineLacks.join(u';'));
    }
};

QTEST_GUILESS_MAIN(TstVbsSyntaxWine)
#include "tst_vbssyntax_wine.moc"
