// SPDX-License-Identifier: GPL-3.0-or-later
// The editor's VBScript marks on a long script: the time from a keystroke to refreshed
// marks (the pause the marks wait for, then analysis and marking), the analysis alone, and
// what a keystroke costs with the marks on and off.
//
//   QT_QPA_PLATFORM=offscreen bench_vbsmarks [lines] [keystrokes]

#include "tests/support/fakeprompter.h"
#include "workbench/editor/document.h"
#include "workbench/editor/documenteditor.h"
#include "workbench/editor/documenthost.h"
#include "workbench/editor/tmdichild.h"
#include "workbench/editor/vbsmarks.h"

#include <cstdio>
#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <Qsci/qsciscintilla.h>
#include <QTimer>

namespace {

class Host : public DocumentHost, public DocumentOwner {
public:
    QFont documentFont() const override { return QFont(QStringLiteral("Monospace"), 10); }
    QString scriptMappe() const override { return QString(); }
    QString objektdir() const override { return QString(); }
    ScriptSwitches scriptSwitches() const override { return {}; }
    void setScriptSwitches(const ScriptSwitches&) override { }
    QAction* hostAction(HostAction) override { return nullptr; }
    Prompter& prompter() override { return m_prompter; }
    void setStatusPanel(int, const QString&) override { }
    void showDocumentFont(const QFont&) override { }
    bool saveBeforeClose(TMDIChild*) override { return true; }
    void cancelClosing() override { }
    void windowActivated(TMDIChild*) override { }
    void windowClosing(TMDIChild*) override { }

private:
    FakePrompter m_prompter;
};

// A script of our own making in the shape of administration scripts: procedures that walk
// folders, a class, loops and conditions, one mistake in every hundred lines.
QString script(int lines)
{
    QStringList out { "Option Explicit", "Dim fso, shell, total",
        "Set fso = "
        "CreateObject(\"Scripting.FileSystemObject\")" };
    for (int n = 0; int(out.size()) < lines; ++n) {
        const QString p = QString::number(n);
        out << "Sub Walk" + p + "(path)"
            << "    Dim folder, f, count" + p << "    Set folder = fso.GetFolder(path)"
            << "    For Each f In folder.Files"
            << "        If LCase(fso.GetExtensionName(f.Name)) = \"log\" Then"
            << "            count" + p + " = count" + p + " + 1"
            << "        ElseIf f.Size > 0 Then"
            << "            total = total + f.Size"
            << "        End If"
            << "    Next"
            << "    WScript.Echo \"Mappe \" & path & \": \" & count" + p << "End Sub"
            << "Function Size" + p + "(a, b)"
            << "    Size" + p + " = a * b + Len(\"x\")"
            << "End Function"
            << "Walk" + p + " \"C:\\Temp\""
            << "x = Size" + p + "(1, 2)"
            << "Select Case total"
            << "    Case 0, 1: WScript.Echo \"lidt\""
            << "    Case Else: WScript.Echo total"
            << "End Select";
        if (n % 4 == 0)
            out << "fso.FileExist \"a\"";
    }
    return out.mid(0, lines).join(u'\n') + u'\n';
}

// Waits for the marks' next refresh; returns the time from `from` to it, in ms. stall gets
// the longest time the window's thread did not get round to a 1 ms timer meanwhile: what a
// keystroke typed then would have waited.
double waitForMarks(VbsMarks& marks, const QElapsedTimer& from, double& stall)
{
    QEventLoop loop;
    QObject::connect(&marks, &VbsMarks::updated, &loop, &QEventLoop::quit);
    QTimer tick;
    QElapsedTimer since;
    since.start();
    QObject::connect(&tick, &QTimer::timeout, &loop, [&] {
        stall = std::max(stall, double(since.nsecsElapsed()) / 1e6);
        since.restart();
    });
    tick.start(1);
    loop.exec();
    return double(from.nsecsElapsed()) / 1e6;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    const int lines = args.size() > 1 ? args[1].toInt() : 10000;
    const int keystrokes = args.size() > 2 ? args[2].toInt() : 20;
    QStringList problems;
    const auto model = std::make_shared<const Vbs::TypeModel>(Vbs::loadTypeModel(
        QStringLiteral(RAVN_SOURCE_DIR "/data/workfolder"), QString(), &problems));
    for (const QString& p : problems)
        std::fprintf(stderr, "%s\n", qPrintable(p));

    Host host;
    auto document = std::make_unique<Document>(1, QString(), host.prompter());
    document->nameNew(QStringLiteral(".vbs"));
    TMDIChild window(std::move(document), host, host);
    window.Edit()->setPlainText(script(lines));
    auto* edit = qobject_cast<QsciScintilla*>(window.Edit()->widget());
    window.resize(900, 700);
    window.show();
    VbsMarks marks(window, [model] { return model; });
    marks.refresh();
    std::printf("lines %d, reports %lld\n", edit->lines(), qlonglong(marks.diagnostics().size()));

    double total = 0;
    double analysis = 0;
    double worst = 0;
    double stall = 0;
    for (int i = 0; i < keystrokes; ++i) {
        QElapsedTimer clock;
        clock.start();
        edit->insertAt(QStringLiteral(" "), 5000 + i, 0);
        const double ms = waitForMarks(marks, clock, stall);
        total += ms;
        QElapsedTimer alone;
        alone.start();
        marks.refresh();
        const double a = double(alone.nsecsElapsed()) / 1e6;
        analysis += a;
        worst = std::max(worst, a);
    }
    QElapsedTimer parts;
    parts.start();
    const QString text = window.Edit()->text();
    const double reading = double(parts.nsecsElapsed()) / 1e6;
    parts.restart();
    const qsizetype reports
        = Vbs::analyse(text, QStringLiteral("x.vbs"), *model).diagnostics.size();
    std::printf("of which: the editor's text %.1f ms, the analysis %.1f ms (%lld reports)\n",
        reading, double(parts.nsecsElapsed()) / 1e6, qlonglong(reports));
    std::printf("keystroke to refreshed marks: %.1f ms mean (pause %d ms); the window's thread "
                "stalled at most %.1f ms meanwhile\n",
        total / keystrokes, VbsMarks::kDelayMs, stall);
    std::printf("analysis and marking on the window's thread (refresh()): %.1f ms mean, %.1f ms "
                "worst\n",
        analysis / keystrokes, worst);

    // The same wait with the marks off: what the window does after a keystroke anyway.
    marks.setEnabled(false);
    double quiet = 0;
    for (int i = 0; i < 3; ++i) {
        QElapsedTimer clock;
        clock.start();
        edit->insertAt(QStringLiteral(" "), 5000 + i, 0);
        QTimer::singleShot(VbsMarks::kDelayMs + 150, &marks, [&marks] { emit marks.updated(); });
        waitForMarks(marks, clock, quiet);
    }
    std::printf(
        "with the marks off the window's thread stalls at most %.1f ms after a keystroke\n", quiet);

    // What typing costs: 200 characters with the marks on, then off.
    for (bool on : { true, false }) {
        marks.setEnabled(on);
        QElapsedTimer clock;
        clock.start();
        for (int i = 0; i < 200; ++i)
            edit->insertAt(QStringLiteral("x"), 5000, 0);
        std::printf("a keystroke with marks %s: %.3f ms\n", on ? "on" : "off",
            double(clock.nsecsElapsed()) / 1e6 / 200);
    }
    return 0;
}
