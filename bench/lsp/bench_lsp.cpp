// SPDX-License-Identifier: GPL-3.0-or-later
// Starts "ravnpen --lsp" and measures what an editor waits for: the answer to initialize,
// the time from didOpen to the published diagnostics of a generated script of 10,000 and
// 25,000 lines, and completion, hover and definition (median and 95th percentile over many
// requests at places spread through the 10,000-line script).
//
//   bench_lsp [PATH/TO/ravnpen [requests]]     ravnpen beside bench_lsp when not given
//
// Besides the readable lines it prints the rows bench/run puts in its table (no peer: no
// other VBScript server on Debian knows the scripting objects).

#include "workbench/lsp/lspframing.h"

#include <algorithm>
#include <cstdio>
#include <functional>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRandomGenerator>

namespace {

// One unit of the generated script: 12 lines with a procedure, objects and a loop.
QString unit(int n)
{
    return QStringLiteral("' Del %1\n"
                          "Sub Behandl%1(sti)\n"
                          "    Dim fil, tekst\n"
                          "    Set fil = fso.GetFile(sti)\n"
                          "    If fil.Size > %1 Then\n"
                          "        tekst = \"fil \" & fil.Name\n"
                          "        Hilsen tekst\n"
                          "    End If\n"
                          "    For Each f In fso.GetFolder(sti).Files\n"
                          "        Hilsen f.Name\n"
                          "    Next\n"
                          "End Sub\n")
        .arg(n);
}

constexpr int kHeader = 6; // lines before the first unit
constexpr int kUnitLines = 12;

QString script(int lines)
{
    QString text = "Dim fso\n"
                   "Set fso = CreateObject(\"Scripting.FileSystemObject\")\n"
                   "Sub Hilsen(tekst)\n"
                   "    WScript.Echo tekst\n"
                   "End Sub\n"
                   "\n";
    for (int n = 0; kHeader + (n + 1) * kUnitLines <= lines; ++n)
        text += unit(n);
    return text;
}

class Client {
public:
    explicit Client(const QString& program)
    {
        m_process.setProgram(program);
        m_process.setArguments({ "--lsp" });
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.start();
        m_process.waitForStarted();
    }
    ~Client()
    {
        m_process.closeWriteChannel();
        m_process.waitForFinished(10000);
    }

    void send(const QJsonObject& m)
    {
        QJsonObject full = m;
        full.insert("jsonrpc", "2.0");
        m_process.write(Lsp::frame(QJsonDocument(full).toJson(QJsonDocument::Compact)));
    }
    // Reads until a message satisfies the test and returns it.
    QJsonObject until(const std::function<bool(const QJsonObject&)>& fits)
    {
        for (;;) {
            while (!m_ready.isEmpty()) {
                const QJsonObject m = m_ready.takeFirst();
                if (fits(m))
                    return m;
            }
            if (!m_process.waitForReadyRead(60000))
                return {};
            for (const Lsp::Frame& f : m_reader.feed(m_process.readAllStandardOutput()))
                m_ready.append(QJsonDocument::fromJson(f.body).object());
        }
    }
    QJsonObject answer(int id)
    {
        return until([id](const QJsonObject& m) { return m.value("id").toInt() == id; });
    }

private:
    QProcess m_process;
    Lsp::FrameReader m_reader;
    QList<QJsonObject> m_ready;
};

double ms(qint64 ns)
{
    return double(ns) / 1e6;
}

// A row of bench/run's table.
void row(const QString& what, double value)
{
    std::printf("bench\t%s\t%.2f\t-\t-\tms\n", qPrintable(what), value);
}

void figures(const char* what, QList<qint64> times)
{
    std::sort(times.begin(), times.end());
    const qint64 median = times[times.size() / 2];
    const qint64 p95 = times[qMin(times.size() - 1, qsizetype(times.size() * 95 / 100))];
    std::printf("%s: median %.2f ms, p95 %.2f ms (%lld requests)\n", what, ms(median), ms(p95),
        qlonglong(times.size()));
    row(QStringLiteral("ravnpen --lsp: %1, p95").arg(QString::fromUtf8(what)), ms(p95));
}

QJsonObject open(const QString& uri, const QString& text)
{
    return { { "method", "textDocument/didOpen" },
        { "params",
            QJsonObject { { "textDocument",
                QJsonObject { { "uri", uri }, { "languageId", "vbscript" }, { "version", 1 },
                    { "text", text } } } } } };
}

void diagnosticsAfterOpen(Client& c, int lines)
{
    const QString uri = QStringLiteral("file:///bench/%1.vbs").arg(lines);
    const QString text = script(lines);
    QElapsedTimer t;
    t.start();
    c.send(open(uri, text));
    const QJsonObject m = c.until([&uri](const QJsonObject& x) {
        return x.value("method").toString() == u"textDocument/publishDiagnostics"
            && x.value("params").toObject().value("uri").toString() == uri;
    });
    std::printf("didOpen -> diagnostics, %d lines: %.1f ms (%lld reports)\n", lines,
        ms(t.nsecsElapsed()),
        qlonglong(m.value("params").toObject().value("diagnostics").toArray().size()));
    row(QStringLiteral("ravnpen --lsp: didOpen to diagnostics, %1 lines").arg(lines),
        ms(t.nsecsElapsed()));
}

// A hover on a small document sent right after an edit of the 25,000-line one: answered
// while the large one is analysed again (each edit starts an analysis of about 0.4 s).
void smallWhileLargeIsRead(Client& c, int& id)
{
    c.send(open("file:///bench/lille.vbs", script(100)));
    c.until([](const QJsonObject& x) {
        return x.value("params").toObject().value("uri").toString() == u"file:///bench/lille.vbs";
    });
    QList<qint64> times;
    // A line typed at the top, as an editor sends it: only the change.
    const QJsonObject start { { "line", 0 }, { "character", 0 } };
    for (int round = 2; round < 42; ++round) {
        c.send({ { "method", "textDocument/didChange" },
            { "params",
                QJsonObject { { "textDocument",
                                  QJsonObject { { "uri", "file:///bench/25000.vbs" },
                                      { "version", round } } },
                    { "contentChanges",
                        QJsonArray { QJsonObject {
                            { "range", QJsonObject { { "start", start }, { "end", start } } },
                            { "text", "' rettelse\n" } } } } } } });
        QElapsedTimer t;
        t.start();
        c.send({ { "id", ++id }, { "method", "textDocument/hover" },
            { "params",
                QJsonObject {
                    { "textDocument", QJsonObject { { "uri", "file:///bench/lille.vbs" } } },
                    { "position",
                        QJsonObject { { "line", kHeader + 3 }, { "character", 15 } } } } } });
        c.answer(id);
        times.append(t.nsecsElapsed());
    }
    figures("hover, small document while 25,000 lines are re-read", times);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QString program = argc > 1 ? QString::fromLocal8Bit(argv[1])
                                     : QCoreApplication::applicationDirPath() + "/ravnpen";
    const int requests = argc > 2 ? std::max(20, QString(argv[2]).toInt()) : 1000;
    QElapsedTimer t;
    t.start();
    Client c(program);
    c.send({ { "id", 1 }, { "method", "initialize" },
        { "params", QJsonObject { { "capabilities", QJsonObject() } } } });
    c.answer(1);
    std::printf("initialize: %.1f ms (from the process's start)\n", ms(t.nsecsElapsed()));
    row(QStringLiteral("ravnpen --lsp: initialize answered, from start"), ms(t.nsecsElapsed()));
    c.send({ { "method", "initialized" }, { "params", QJsonObject() } });

    diagnosticsAfterOpen(c, 10000);
    diagnosticsAfterOpen(c, 25000);

    const QString uri = "file:///bench/10000.vbs";
    const int units = (10000 - kHeader) / kUnitLines;
    QRandomGenerator random(29);
    struct Kind {
        const char* name;
        const char* method;
        int lineInUnit;
        int character;
    };
    // After "fil." in "    If fil.Size", on "fso" in "Set fil = fso.GetFile", on "Hilsen".
    const Kind kinds[] = { { "completion", "textDocument/completion", 4, 11 },
        { "hover", "textDocument/hover", 3, 15 },
        { "definition", "textDocument/definition", 6, 10 } };
    int id = 10;
    for (const Kind& k : kinds) {
        QList<qint64> times;
        for (int i = 0; i < requests; ++i) {
            const int line = kHeader + random.bounded(units) * kUnitLines + k.lineInUnit;
            t.restart();
            c.send({ { "id", ++id }, { "method", k.method },
                { "params",
                    QJsonObject { { "textDocument", QJsonObject { { "uri", uri } } },
                        { "position",
                            QJsonObject { { "line", line }, { "character", k.character } } } } } });
            const QJsonObject a = c.answer(id);
            times.append(t.nsecsElapsed());
            const QJsonValue r = a.value("result");
            if (r.isNull() || r.isUndefined()
                || (r.toObject().contains("items")
                    && r.toObject().value("items").toArray().isEmpty())) {
                std::fprintf(stderr, "%s at line %d gave no result\n", k.name, line);
                return 1;
            }
        }
        figures(k.name, times);
    }
    smallWhileLargeIsRead(c, id);
    c.send({ { "id", 2 }, { "method", "shutdown" } });
    c.answer(2);
    c.send({ { "method", "exit" } });
    return 0;
}
