#include "vbslint.h"

#include "shared/textfile.h"
#include "vbsanalysis.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUrl>

namespace Vbs {

namespace {

struct FileReport {
    QString path;
    Diagnostics diagnostics;
};

struct Rule {
    const char* code;
    const char* text;
    Severity severity;
};

const Rule kRules[] = {
    { Code::Syntaks, "Scriptet kan ikke oversættes", Severity::Fejl },
    { Code::ParentesKald, "En procedure kaldt med parenteser om flere argumenter", Severity::Fejl },
    { Code::DobbeltDefinition, "Et navn defineret to gange i samme område", Severity::Fejl },
    { Code::Udeklareret, "Et navn brugt under Option Explicit uden at være erklæret", Severity::Fejl },
    { Code::UkendtMedlem, "Et medlem objektet ikke har", Severity::Advarsel },
    { Code::Argumenter, "Et kald med forkert antal argumenter", Severity::Fejl },
    { Code::ManglerSet, "Et objekt tildelt uden Set", Severity::Fejl },
};

QString level(Severity s)
{
    return s == Severity::Fejl ? QStringLiteral("error") : QStringLiteral("warning");
}

QString uriOf(const QString& path)
{
    if (QDir::isAbsolutePath(path))
        return QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded);
    return QString::fromLatin1(QUrl::toPercentEncoding(QDir::fromNativeSeparators(path), "/"));
}

void writeGcc(const QList<FileReport>& files, QTextStream& out)
{
    for (const FileReport& f : files) {
        for (const Diagnostic& d : f.diagnostics) {
            out << f.path << ':' << d.position.line << ':' << d.position.column << ": "
                << severityName(d.severity) << ": " << d.text << " [" << d.code << "]\n";
        }
    }
}

QJsonObject sarifResult(const QString& uri, const Diagnostic& d, const QHash<QString, int>& ruleIndex)
{
    const QJsonObject region { { "startLine", d.position.line },
        { "startColumn", d.position.column } };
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
    int status = 0;
    QList<FileReport> files;
    for (const QString& path : paths) {
        const auto read = TextFile::read(path);
        if (!read) {
            err << path << ": " << read.error() << '\n';
            status = 2;
            continue;
        }
        FileReport report { path, analyse(read->text, path, model).diagnostics };
        for (const Diagnostic& d : report.diagnostics) {
            if (d.severity == Severity::Fejl && status == 0)
                status = 1;
        }
        if (!sarif) // one file at a time, so a long run shows its reports as they come
            writeGcc({ report }, out);
        else
            files.append(std::move(report));
    }
    if (sarif)
        writeSarif(files, tool, out);
    return status;
}

} // namespace Vbs
