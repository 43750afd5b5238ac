// SPDX-License-Identifier: GPL-3.0-or-later
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

// Neovim, headless, with its built-in LSP client against "ravnpen --lsp": a real client's
// view of diagnostics, completion, hover, definition and an edit.
class TstLspNeovim : public QObject {
    Q_OBJECT

private slots:
    // Runs Neovim headless against the server and checks its diagnostics, completion, hover and
    // definition results against "ravnpen --lint" and the script text below.
    void neovimGetsTheScriptHelp();
};

namespace {

const char kScript[] = "Option Explicit\n" // 0
                       "Dim fso\n" // 1
                       "Set fso = CreateObject(\"Scripting.FileSystemObject\")\n" // 2
                       "Sub Hilsen(navn)\n" // 3
                       "    WScript.Echo navn\n" // 4
                       "End Sub\n" // 5
                       "Hilsen \"verden\"\n" // 6
                       "Dim a, a\n" // 7
                       "Hilsen(1, 2)\n" // 8
                       "If fso.FileExists(\"x\") Then\n" // 9
                       "fso.";

// What "ravnpen --lint" prints for a file, as "line:column code text" counted from 0.
QStringList lint(const QString& file, const QProcessEnvironment& env)
{
    QProcess p;
    p.setProcessEnvironment(env);
    // Starts the binary with the same environment given to Neovim, so both runs see the same home
    // and XDG directories.
    p.start(qEnvironmentVariable("RAVN_BIN_DIR") + "/ravnpen", { "--lint", file });
    // On a two-minute timeout the single message returned cannot match the "line:column code text"
    // entries, so the later QCOMPARE fails and prints it.
    if (!p.waitForFinished(120000))
        return { "--lint did not finish" };
    // Matches "path:line:column: severity: text [code]", where severity is one of the two words in
    // the group. The static object compiles the pattern once for both calls.
    static const QRegularExpression gcc(
        QStringLiteral("^.*:(\\d+):(\\d+): (fejl|advarsel): (.*) \\[([^\\]]+)\\]$"));
    QStringList out;
    for (const QString& line :
        QString::fromUtf8(p.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts)) {
        const QRegularExpressionMatch m = gcc.match(line);
        // Any stdout line that does not fit the pattern stops the parse and returns that line, so
        // unexpected output shows up in the failing comparison.
        if (!m.hasMatch())
            return { "not a --lint line: " + line };
        // The printed line and column count from 1, and subtracting 1 makes them count from 0 like
        // the received entries. For example, ":8:5: ... [k]" becomes "7:4 k ...".
        out.append(QStringLiteral("%1:%2 %3 %4")
                       .arg(m.captured(1).toInt() - 1)
                       .arg(m.captured(2).toInt() - 1)
                       .arg(m.captured(5), m.captured(4)));
    }
    // Sorting makes the comparison independent of print order; received() sorts the same way.
    out.sort();
    return out;
}

// Builds the same "line:column code text" strings from flat line, column, code and message fields
// in the result JSON, so the two lists can be compared directly.
QStringList received(const QJsonArray& diagnostics)
{
    QStringList out;
    for (const QJsonValue& v : diagnostics) {
        const QJsonObject d = v.toObject();
        out.append(QStringLiteral("%1:%2 %3 %4")
                       .arg(d.value("line").toInt())
                       .arg(d.value("column").toInt())
                       .arg(d.value("code").toString(), d.value("message").toString()));
    }
    out.sort();
    return out;
}

} // namespace

void TstLspNeovim::neovimGetsTheScriptHelp()
{
    const QString nvim = QStandardPaths::findExecutable("nvim");
    // Without nvim on PATH the test is skipped rather than failed.
    if (nvim.isEmpty())
        QSKIP("Neovim (nvim) is not installed");
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // The file name has a non-ASCII letter, which tests the path-to-URI round trip that the
    // definition check at the end compares.
    const QString script = dir.filePath("prøve.vbs");
    QFile f(script);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(kScript);
    f.close();

    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The server binary, the script and the result file reach the Lua script only through these
    // variables.
    env.insert("LSP_RAVNPEN", qEnvironmentVariable("RAVN_BIN_DIR") + "/ravnpen");
    env.insert("LSP_SCRIPT", script);
    env.insert("LSP_RESULT", dir.filePath("result.json"));
    env.insert("RAVNPEN_HOME", dir.filePath("home")); // none there: the shipped structure
    // The XDG directories are pointed into the temporary directory, so Neovim reads and writes no
    // state, data, cache or config outside it.
    env.insert("XDG_STATE_HOME", dir.filePath("state"));
    env.insert("XDG_DATA_HOME", dir.filePath("data"));
    env.insert("XDG_CACHE_HOME", dir.filePath("cache")); // Neovim's lsp.log
    env.insert("XDG_CONFIG_HOME", dir.filePath("config"));
    p.setProcessEnvironment(env);
    p.setWorkingDirectory(dir.path());
    // --clean skips user config and plugins, -n turns off the swap file, and -i NONE turns off the
    // shada file. The Lua file then drives the session.
    p.start(nvim,
        { "--headless", "--clean", "-n", "-i", "NONE", "-c",
            "luafile " + qEnvironmentVariable("RAVN_SOURCE_DIR")
                + "/tests/workbench/lsp/neovim.lua" });
    QVERIFY(p.waitForFinished(280000));
    QFile resultFile(dir.filePath("result.json"));
    // If Neovim wrote no result file, its stderr becomes the failure message.
    QVERIFY2(resultFile.open(QIODevice::ReadOnly), p.readAllStandardError().constData());
    const QJsonObject result = QJsonDocument::fromJson(resultFile.readAll()).object();
    // The result object carries an "error" string when the Lua side reports a failure, and its
    // text is shown.
    QVERIFY2(!result.contains("error"), qPrintable(result.value("error").toString()));
    QVERIFY(result.value("attached").toBool());

    // The diagnostics are what --lint prints for the same text, before and after the edit.
    const QStringList before = lint(script, env);
    // At least three diagnostics must be present before the edit, so that a drop of one is
    // meaningful.
    QVERIFY(before.size() >= 3);
    QCOMPARE(received(result.value("before").toArray()), before);
    QFile edited(dir.filePath("rettet.vbs"));
    QVERIFY(edited.open(QIODevice::WriteOnly));
    // The buffer text after the edit is written to its own file so --lint can judge exactly what
    // the server saw.
    edited.write(result.value("afterText").toString().toUtf8());
    edited.close();
    const QStringList after = lint(edited.fileName(), env);
    QCOMPARE(received(result.value("after").toArray()), after);
    // The edit must remove exactly one diagnostic.
    QCOMPARE(after.size(), before.size() - 1);

    bool fileExists = false;
    // Completion after "fso." must offer FileExists, and its documentation must contain the
    // expected word.
    for (const QJsonValue& v : result.value("completion").toArray()) {
        const QJsonObject item = v.toObject();
        if (item.value("label").toString() == u"FileExists") {
            fileExists = true;
            QVERIFY(item.value("documentation").toString().contains(QStringLiteral("filen")));
        }
    }
    QVERIFY(fileExists);

    // Hover contents are read as a markup object with a "value" string.
    const QString hover
        = result.value("hover").toObject().value("contents").toObject().value("value").toString();
    QVERIFY2(hover.contains("FileSystemObject"), qPrintable(hover));

    const QJsonValue definition = result.value("definition");
    // LSP allows a single Location or an array of them, and the first entry is taken in the array
    // case.
    const QJsonObject location
        = definition.isArray() ? definition.toArray().at(0).toObject() : definition.toObject();
    QCOMPARE(location.value("range").toObject().value("start").toObject().value("line").toInt(), 3);
    const QString uri = location.value("uri").toString();
    // The URI must map back to the exact local path, non-ASCII letter included.
    QVERIFY2(QUrl(uri).toLocalFile() == script, qPrintable(uri));
}

QTEST_GUILESS_MAIN(TstLspNeovim)
#include "tst_lspneovim.moc"
