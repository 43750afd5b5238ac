// SPDX-License-Identifier: GPL-3.0-or-later
#include "workbench/vbscript/vbslint.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

using namespace Vbs;

// Drives runLint as a command line would: each test writes a script into a fresh temporary folder,
// runs the tool with standard output and error captured in strings, and checks the exit status and
// the printed text.
class TstVbsLint : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this before every test function, so each test starts with a new empty folder,
    // a model that knows only Left, and empty captured text; without the reset, one test's output
    // would spill into the next test's comparisons.
    void init();
    void gccLinesAndExitCodes_data();
    void gccLinesAndExitCodes();
    void sarifLog();
    void largeFilesInPieces();

private:
    // Returns the full path, or an empty string when the file cannot be opened or not every byte
    // is written.
    QString write(const QString& name, const QByteArray& content);
    // The tool is taken by value, so size settings a caller sets on it survive while name and
    // version are overwritten below.
    int lint(const QStringList& arguments, LintTool tool = {});

    // Held by pointer so init can replace it; destroying the old QTemporaryDir also removes its
    // folder.
    std::unique_ptr<QTemporaryDir> m_dir;
    TypeModel m_model;
    QString m_out;
    QString m_err;
};

void TstVbsLint::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_model = TypeModel();
    // With Left in the model, the one-argument call in the "an error" row draws the [argumenter]
    // warning, and the two-argument call in "clean" draws nothing.
    m_model.addTypeFile(QStringLiteral("argumenter Left 2 2\n"));
    m_out.clear();
    m_err.clear();
}

QString TstVbsLint::write(const QString& name, const QByteArray& content)
{
    const QString path = m_dir->filePath(name);
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(content) != content.size())
        return QString();
    return path;
}

int TstVbsLint::lint(const QStringList& arguments, LintTool tool)
{
    // QTextStream buffers its writes and flushes when destroyed, so both strings are complete once
    // this function returns.
    QTextStream out(&m_out);
    QTextStream err(&m_err);
    // A fixed name and version give sarifLog known values to find in the driver object.
    tool.name = QStringLiteral("ravnpen");
    tool.version = QStringLiteral("9.9");
    return runLint(arguments, m_model, tool, out, err);
}

void TstVbsLint::gccLinesAndExitCodes_data()
{
    QTest::addColumn<QByteArray>("script");
    QTest::addColumn<QString>("output"); // with FILE for the path
    QTest::addColumn<int>("status");

    // Left gets the two arguments the model expects, so nothing is printed and the status is 0.
    QTest::newRow("clean") << QByteArray("x = Left(\"ab\", 1)\n") << QString() << 0;
    // A warning alone leaves the status at 0. Column 10 is the name after the nine characters of
    // "Function ".
    QTest::newRow("a warning only") << QByteArray("Sub A\nEnd Sub\nFunction A\nEnd Function\n")
                                    << "FILE:3:10: advarsel: 'A' er allerede defineret i linje 1 "
                                       "[dobbelt-definition]\n"
                                    << 0;
    // "  y = Left(1)" puts Left at column 7. The open If is reported at 3:1, the line after the
    // script's last line, and the error raises the status to 1.
    QTest::newRow("an error")
        << QByteArray("If x Then\n  y = Left(1)\n")
        << "FILE:2:7: advarsel: 'Left' tager 2 argumenter, ikke 1 [argumenter]\n"
           "FILE:3:1: fejl: Forventede 'End If' [syntaks]\n"
        << 1;
}

void TstVbsLint::gccLinesAndExitCodes()
{
    QFETCH(QByteArray, script);
    QFETCH(QString, output);
    QFETCH(int, status);
    const QString path = write(QStringLiteral("a.vbs"), script);
    QCOMPARE(lint({ path }), status);
    // The expected text uses the gcc form path:line:column: severity: text [code].
    QCOMPARE(m_out, QString(output).replace(QLatin1String("FILE"), path));
    QCOMPARE(m_err, QString());
}

void TstVbsLint::sarifLog()
{
    const QString broken = write(QStringLiteral("b.vbs"), "For i = 1 To 2\n");
    // none.vbs is never written. An unreadable file makes the status 2, although the syntax error
    // in b.vbs would give only 1 on its own.
    QCOMPARE(lint({ QStringLiteral("--format=sarif"), broken, m_dir->filePath("none.vbs") }), 2);
    // The unreadable file is reported on the error stream and adds no result to the log.
    QVERIFY(m_err.contains(QLatin1String("none.vbs")));

    QJsonParseError parsed;
    const QJsonObject log = QJsonDocument::fromJson(m_out.toUtf8(), &parsed).object();
    QCOMPARE(parsed.error, QJsonParseError::NoError);
    QCOMPARE(log.value("version").toString(), QStringLiteral("2.1.0"));
    const QJsonObject run = log.value("runs").toArray().at(0).toObject();
    const QJsonObject driver = run.value("tool").toObject().value("driver").toObject();
    QCOMPARE(driver.value("name").toString(), QStringLiteral("ravnpen"));
    QCOMPARE(driver.value("version").toString(), QStringLiteral("9.9"));
    // Kept so the result's ruleIndex can be resolved against this array below.
    const QJsonArray rules = driver.value("rules").toArray();

    const QJsonArray results = run.value("results").toArray();
    QCOMPARE(results.size(), 1);
    const QJsonObject r = results.at(0).toObject();
    QCOMPARE(r.value("ruleId").toString(), QStringLiteral("syntaks"));
    // ruleIndex has to point at the rules entry whose id equals the result's ruleId.
    QCOMPARE(rules.at(r.value("ruleIndex").toInt()).toObject().value("id").toString(),
        QStringLiteral("syntaks"));
    // A fejl report becomes SARIF level "error".
    QCOMPARE(r.value("level").toString(), QStringLiteral("error"));
    QCOMPARE(r.value("message").toObject().value("text").toString(),
        QStringLiteral("Forventede 'Next'"));
    const QJsonObject location
        = r.value("locations").toArray().at(0).toObject().value("physicalLocation").toObject();
    // Only the suffix is checked, so the test does not depend on how the rest of the path is
    // written in the URI.
    QVERIFY(location.value("artifactLocation")
                .toObject()
                .value("uri")
                .toString()
                .endsWith(QLatin1String("/b.vbs")));
    const QJsonObject region = location.value("region").toObject();
    // The missing Next is placed at 2:1, the line after the one-line script.
    QCOMPARE(region.value("startLine").toInt(), 2);
    QCOMPARE(region.value("startColumn").toInt(), 1);
}

// A script above the size limit is parsed in pieces cut between top-level procedures: a
// class is never cut, the reports keep the file's lines, and the checks that need the whole
// script (here a call with too many arguments) are left out.
void TstVbsLint::largeFilesInPieces()
{
    QByteArray script;
    // Each Sub is top level, which gives the cut points the pieces need.
    for (int i = 0; i < 6; ++i)
        script += "Sub S" + QByteArray::number(i) + "\n  x = 1\nEnd Sub\n"; // lines 1-18
    script += "Class K\n  Sub A\n  End Sub\n  Sub B\n  End Sub\nEnd Class\n"; // 19-24
    script += "Sub T\n  If x Then\nEnd Sub\nS1 1, 2\n"; // 25-28
    const QString path = write(QStringLiteral("big.vbs"), script);
    LintTool small;
    // Ten bytes puts the 28-line script over the limit. Four lines per piece is smaller than the
    // six lines of Class K, so the class is still kept in one piece.
    small.wholeFileBytes = 10;
    small.pieceLines = 4;
    QCOMPARE(lint({ path }, small), 1);
    QCOMPARE(m_out, path + ":27:1: fejl: Forventede 'End If' [syntaks]\n");
}

QTEST_GUILESS_MAIN(TstVbsLint)
#include "tst_vbslint.moc"
