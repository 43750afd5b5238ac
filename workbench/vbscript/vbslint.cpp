// SPDX-License-Identifier: GPL-3.0-or-later
#include "vbslint.h"

#include "shared/linjelaeser.h"
#include "shared/textfile.h"
#include "vbsanalysis.h"
#include "vbschecks.h"
#include "vbsparser.h"
#include "vbsscriptfile.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QUrl>

namespace Vbs {

namespace {

// The path and findings of one file, kept until the SARIF output is written.
struct FileReport {
    QString path;
    Diagnostics diagnostics;
};

struct Rule {
    const char* code;
    const char* text;
    Severity severity;
};

// The rules of the SARIF output. A rule's position in this list becomes the ruleIndex of its
// results, and codes not in the list get no ruleIndex.
const Rule kRules[] = {
    { Code::Syntaks, "Scriptet kan ikke oversættes", Severity::Fejl },
    { Code::ParentesKald, "En procedure kaldt med parenteser om flere argumenter", Severity::Fejl },
    { Code::DobbeltDefinition, "Et navn defineret to gange i samme område", Severity::Fejl },
    { Code::Udeklareret, "Et navn brugt under Option Explicit uden at være erklæret",
        Severity::Fejl },
    { Code::UkendtMedlem, "Et medlem objektet ikke har", Severity::Advarsel },
    { Code::Argumenter, "Et kald med forkert antal argumenter", Severity::Fejl },
    { Code::ManglerSet, "Et objekt tildelt uden Set", Severity::Fejl },
};

// A place between two procedures or classes at the script's top level: the only place a
// piece may end without cutting a block in two.
class PieceBoundary {
public:
    // True when a piece may end before this line.
    bool before(const QString& line)
    {
        // Matches a line that opens a procedure or class, after an optional Public or Private and
        // an optional Default. White space must follow the keyword.
        static const QRegularExpression start(
            QStringLiteral(
                R"(^\s*(?:(?:public|private)\s+)?(?:default\s+)?(sub|function|class|property)\s)"),
            QRegularExpression::CaseInsensitiveOption);
        static const QRegularExpression end(
            QStringLiteral(R"(^\s*end\s+(sub|function|class|property)\b)"),
            QRegularExpression::CaseInsensitiveOption);
        const QRegularExpressionMatch opens = start.match(line);
        // A cut is allowed only when the last line that was not blank or a comment closed a block
        // and no class is open, so a class is never split.
        const bool cut = opens.hasMatch() && m_afterEnd && !m_inClass;
        if (opens.hasMatch() && opens.captured(1).compare(u"class", Qt::CaseInsensitive) == 0)
            m_inClass = true;
        const QRegularExpressionMatch closes = end.match(line);
        if (closes.hasMatch()) {
            m_afterEnd = true;
            if (closes.captured(1).compare(u"class", Qt::CaseInsensitive) == 0)
                m_inClass = false;
        } else if (!line.trimmed().isEmpty() && !line.trimmed().startsWith(u'\'')) {
            m_afterEnd = false;
        }
        return cut;
    }

private:
    bool m_afterEnd = false;
    bool m_inClass = false;
};

// A plain script too large to hold whole: read line by line and parsed in pieces cut
// between top-level procedures, each piece with the file's own line numbers. Only what one
// piece shows for certain is reported (syntax and the parser's checks): names and types
// reach across pieces, so the checks that follow them stay silent here.
Result<Diagnostics> lintInPieces(const QString& path, int pieceLines)
{
    LinjeLaeser reader(path);
    if (const Status opened = reader.open(); !opened)
        return Result<Diagnostics>::failure(opened.error());
    Diagnostics found;
    QString piece;
    int lines = 0;
    int pieceStart = 1;
    PieceBoundary boundary;
    const auto flush = [&] {
        const Program program = parse(piece, { pieceStart, 1 });
        found += program.diagnostics;
        found += checkProgram(program);
        // pieceStart moves on by the lines just parsed, so each line of the file falls in exactly
        // one piece.
        pieceStart += lines;
        piece.clear();
        lines = 0;
    };
    QString line;
    while (reader.next(line)) {
        // before() is called first on every line, so the boundary's state follows the whole file.
        // A piece ends only at a boundary and only once it has pieceLines lines, so without
        // boundaries it keeps growing.
        if (boundary.before(line) && lines >= pieceLines)
            flush();
        piece += line;
        piece += u'\n';
        ++lines;
    }
    if (!reader.error().isEmpty())
        return Result<Diagnostics>::failure(reader.error());
    // The last piece is always parsed, even an empty one.
    flush();
    return found;
}

Result<Diagnostics> lintFile(const QString& path, const TypeModel& model, const LintTool& tool)
{
    // Files above wholeFileBytes are linted in pieces unless isMarkupFile(path) holds. All other
    // files are read whole and get the full analysis.
    if (QFileInfo(path).size() > tool.wholeFileBytes && !isMarkupFile(path))
        return lintInPieces(path, tool.pieceLines);
    const auto read = TextFile::read(path);
    if (!read)
        return Result<Diagnostics>::failure(read.error());
    return analyse(read->text, path, model).diagnostics;
}

QString level(Severity s)
{
    return s == Severity::Fejl ? QStringLiteral("error") : QStringLiteral("warning");
}

QString uriOf(const QString& path)
{
    // A relative path stays relative: its separators become '/', which is kept, and the rest is
    // percent-encoded, so "scripts/a b.vbs" gives "scripts/a%20b.vbs".
    if (QDir::isAbsolutePath(path))
        return QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded);
    return QString::fromLatin1(QUrl::toPercentEncoding(QDir::fromNativeSeparators(path), "/"));
}

void writeGcc(const QList<FileReport>& files, QTextStream& out)
{
    for (const FileReport& f : files) {
        for (const Diagnostic& d : f.diagnostics) {
            // Writes lines such as "a.vbs:3:5: fejl: text [syntaks]".
            out << f.path << ':' << d.position.line << ':' << d.position.column << ": "
                << severityName(d.severity) << ": " << d.text << " [" << d.code << "]\n";
        }
    }
}

QJsonObject sarifResult(
    const QString& uri, const Diagnostic& d, const QHash<QString, int>& ruleIndex)
{
    // The end column is the one just after the region, as the format counts it.
    const QJsonObject region { { "startLine", d.position.line },
        { "startColumn", d.position.column }, { "endLine", d.end.line },
        { "endColumn", d.end.column } };
    const QJsonObject physical { { "artifactLocation", QJsonObject { { "uri", uri } } },
        { "region", region } };
    QJsonObject result { { "ruleId", d.code }, { "level", level(d.severity) },
        { "message", QJsonObject { { "text", d.text } } },
        { "locations", QJsonArray { QJsonObject { { "physicalLocation", physical } } } } };
    if (ruleIndex.contains(d.code))
        result.insert("ruleIndex", ruleIndex.value(d.code));
    return result;
}

void writeSarif(const QList<FileReport>& files, const LintTool& tool, QTextStream& out)
{
    QJsonArray rules;
    QHash<QString, int> ruleIndex;
    for (const Rule& r : kRules) {
        ruleIndex.insert(QString::fromLatin1(r.code), int(rules.size()));
        rules.append(QJsonObject { { "id", QString::fromLatin1(r.code) },
            { "shortDescription", QJsonObject { { "text", QString::fromUtf8(r.text) } } },
            { "defaultConfiguration", QJsonObject { { "level", level(r.severity) } } } });
    }
    QJsonArray results;
    for (const FileReport& f : files) {
        const QString uri = uriOf(f.path);
        for (const Diagnostic& d : f.diagnostics)
            results.append(sarifResult(uri, d, ruleIndex));
    }
    const QJsonObject driver { { "name", tool.name }, { "version", tool.version },
        { "rules", rules } };
    const QJsonObject run { { "tool", QJsonObject { { "driver", driver } } },
        { "columnKind", "utf16CodeUnits" }, { "results", results } };
    const QJsonObject log { { "version", "2.1.0" },
        { "$schema", "https://json.schemastore.org/sarif-2.1.0.json" },
        { "runs", QJsonArray { run } } };
    out << QString::fromUtf8(QJsonDocument(log).toJson(QJsonDocument::Indented));
}

} // namespace

int runLint(const QStringList& arguments, const TypeModel& model, const LintTool& tool,
    QTextStream& out, QTextStream& err)
{
    // Flags may come anywhere among the paths, and the last --format given wins.
    bool sarif = false;
    QStringList paths;
    for (const QString& a : arguments) {
        if (a == u"--format=gcc") {
            sarif = false;
        } else if (a == u"--format=sarif") {
            sarif = true;
        } else if (a.startsWith(u"--")) {
            err << "Ukendt flag \"" << a << "\": brug --format=gcc eller --format=sarif\n";
            return 2;
        } else {
            paths.append(a);
        }
    }
    if (paths.isEmpty()) {
        err << "Brug: " << tool.name << " --lint [--format=gcc|sarif] FIL...\n";
        return 2;
    }
    // The exit status is 0 when nothing is found, 1 when any Fejl is found and 2 when a file
    // fails. 1 is only set from 0, so a 2 is never lowered.
    int status = 0;
    QList<FileReport> files;
    for (const QString& path : paths) {
        const Result<Diagnostics> found = lintFile(path, model, tool);
        // A file that fails is reported on err, and the remaining files are still linted.
        if (!found) {
            err << path << ": " << found.error() << '\n';
            status = 2;
            continue;
        }
        FileReport report { path, *found };
        for (const Diagnostic& d : report.diagnostics) {
            if (d.severity == Severity::Fejl && status == 0)
                status = 1;
        }
        if (!sarif) // one file at a time, so a long run shows its reports as they come
            writeGcc({ report }, out);
        else
            files.append(std::move(report));
    }
    // SARIF is written once, after every file, as one log; files that failed do not appear in it.
    if (sarif)
        writeSarif(files, tool, out);
    return status;
}

} // namespace Vbs
