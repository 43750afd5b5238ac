// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target for the language server: random bytes on its input stream, and a random
// script with random well-formed requests and edits. Every message it sends must be a
// JSON-RPC message, every request gets exactly one answer, and diagnostics are only ever
// published for the version the document has.

#include "fuzzsupport.h"
#include "workbench/lsp/lspserver.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QSet>

namespace {

// The knowledge is loaded once from data/workfolder under RAVN_SOURCE_DIR and shared as const by
// every server. If loading fails, an empty Knowledge is used, so fuzzing still runs.
std::shared_ptr<const Lsp::Knowledge> knowledge()
{
    static const std::shared_ptr<const Lsp::Knowledge> k = [] {
        const QString folder = qEnvironmentVariable("RAVN_SOURCE_DIR") + "/data/workfolder";
        Result<Lsp::Knowledge> loaded = Lsp::Knowledge::load(folder, folder);
        return std::make_shared<const Lsp::Knowledge>(
            loaded ? std::move(loaded.value()) : Lsp::Knowledge());
    }();
    return k;
}

// m is taken by value, so adding "jsonrpc" does not change the caller's object.
QByteArray message(QJsonObject m)
{
    m.insert("jsonrpc", "2.0");
    return QJsonDocument(m).toJson(QJsonDocument::Compact);
}

// Receives every message the server sends through its output callback, and checks each message's
// form and the rules across messages.
struct Watcher {
    QSet<int> answered;
    // version counts up with each edit the requests mode sends, so diagnostics can be matched to
    // the newest one.
    int version = 0; // 0: the stream's own versions are not followed
    // An upper bound on the document's line count, not an exact count; diagnostic lines must fall
    // below it.
    int lines = 1;

    // A message with a method is a notification: after the jsonrpc check, only publishDiagnostics
    // is looked at further. Any other message is taken as an answer.
    void seen(const QByteArray& body)
    {
        const QJsonDocument doc = QJsonDocument::fromJson(body);
        Fuzz::check(doc.isObject(), "a message that is not a JSON object");
        const QJsonObject m = doc.object();
        Fuzz::check(m.value("jsonrpc").toString() == u"2.0", "a message without jsonrpc 2.0");
        if (m.contains("method")) {
            if (m.value("method").toString() != u"textDocument/publishDiagnostics")
                return;
            const QJsonObject p = m.value("params").toObject();
            // The version is only checked when the watcher follows versions and the notification
            // carries one.
            if (version > 0 && p.contains("version"))
                Fuzz::check(
                    p.value("version").toInt() == version, "diagnostics for an old version");
            for (const QJsonValue& d : p.value("diagnostics").toArray()) {
                const int line = d.toObject()
                                     .value("range")
                                     .toObject()
                                     .value("start")
                                     .toObject()
                                     .value("line")
                                     .toInt();
                Fuzz::check(
                    line >= 0 && (version == 0 || line < lines), "a diagnostic outside the text");
            }
            return;
        }
        // An answer must carry exactly one of "result" and "error".
        Fuzz::check(m.contains("result") != m.contains("error"), "an answer with both or neither");
        // Only numeric ids are tracked: a string or null id is never counted as answered.
        if (m.value("id").isDouble()) {
            const int id = m.value("id").toInt();
            Fuzz::check(!answered.contains(id), "a request answered twice");
            answered.insert(id);
        }
    }
};

// Feeds the raw input to the server as a byte stream after one initialize request, then ends the
// input; the server must then have an exit code.
void rawStream(const QByteArray& input)
{
    Watcher w;
    Lsp::InlineRunner runner;
    Lsp::Server server(
        knowledge(), runner, [&w](const QByteArray& b) { w.seen(b); }, 4096);
    // Id -1 is numeric, so the watcher records this answer too.
    server.handle(
        message({ { "id", -1 }, { "method", "initialize" }, { "params", QJsonObject() } }));
    // Cut the input into pieces whose sizes the input itself gives.
    qsizetype at = 1;
    while (at < input.size()) {
        // A piece begins at the byte that sizes it and runs 1 to 97 bytes. A byte of 200 gives 1 +
        // 200 % 97 = 7 bytes, the sizing byte included.
        const qsizetype piece = 1 + quint8(input[at]) % 97;
        server.receive(input.mid(at, piece));
        at += piece;
    }
    // Whatever arrived before, the end of input must leave the server with an exit code.
    server.endOfInput();
    Fuzz::check(server.exitCode().has_value(), "no exit code after the input ended");
}

// Eight request methods. Ops 0 to 8 pick from them by op % 8, so op 8 also sends completion; op 9
// is an edit.
const char* const methods[] = { "textDocument/completion", "textDocument/hover",
    "textDocument/signatureHelp", "textDocument/definition", "textDocument/references",
    "textDocument/rename", "textDocument/documentSymbol", "textDocument/codeAction" };

// Opens a document from the input's text, then runs up to 48 planned steps, each a request or an
// insertion, and ends with shutdown and exit.
void requests(const QByteArray& input)
{
    // Byte 0 already chose this mode and picks the file type; the rest is split into text and
    // plan.
    const QList<QByteArray> parts = Fuzz::parts(input.mid(1), 2);
    const QString text = QString::fromUtf8(parts[0]);
    // value(1) gives an empty plan when there is no second part, and then no steps run.
    const QByteArray plan = parts.value(1);
    Watcher w;
    Lsp::InlineRunner runner;
    Lsp::Server server(knowledge(), runner, [&w](const QByteArray& b) { w.seen(b); });
    server.handle(
        message({ { "id", 0 }, { "method", "initialize" }, { "params", QJsonObject() } }));
    // Bit 1 of the first byte picks the script kind; bit 0 is always set on this path.
    const QString uri = (quint8(input[0]) & 2) ? "file:///f.wsf" : "file:///f.vbs";
    // Edits only insert, so the text never has more lines than it had plus what came in
    // (CR LF counted twice: a bound, not a count).
    w.version = 1;
    // "a\r\nb" gives 1 + 1 + 1 = 3, although the text has two lines.
    w.lines = int(text.count(u'\n') + text.count(u'\r')) + 1;
    server.handle(message({ { "method", "textDocument/didOpen" },
        { "params",
            QJsonObject { { "textDocument",
                QJsonObject { { "uri", uri }, { "languageId", "vbscript" }, { "version", 1 },
                    { "text", text } } } } } }));
    // Ids start at 1 because 0 went to initialize.
    int id = 1;
    // A bounded number of requests keeps one input's run short; their variety comes from
    // the many inputs.
    for (qsizetype i = 0; i + 2 < plan.size() && i < 3 * 48; i += 3, ++id) {
        // Each three bytes of the plan give an op, a line (0 to 39) and a character (0 to 79).
        const int op = quint8(plan[i]) % 10;
        const QJsonObject pos { { "line", quint8(plan[i + 1]) % 40 },
            { "character", quint8(plan[i + 2]) % 80 } };
        const QJsonObject doc { { "uri", uri } };
        // The version is raised before sending, so the watcher already expects it when the
        // diagnostics arrive.
        if (op == 9) {
            ++w.version;
            const QJsonObject range { { "start", pos }, { "end", pos } };
            // The inserted piece is a slice of the opened text. With text size 10 and plan byte
            // 25, it starts at 25 % 11 = 3 and runs 0 to 8 characters; mid clips it at the end.
            const QString piece
                = text.mid(quint8(plan[i + 1]) % (text.size() + 1), quint8(plan[i + 2]) % 9);
            // Each newline character inserted can add at most one line.
            w.lines += int(piece.count(u'\n') + piece.count(u'\r'));
            server.handle(message({ { "method", "textDocument/didChange" },
                { "params",
                    QJsonObject { { "textDocument",
                                      QJsonObject { { "uri", uri }, { "version", w.version } } },
                        { "contentChanges",
                            QJsonArray {
                                QJsonObject { { "range", range }, { "text", piece } } } } } } }));
            continue;
        }
        // One params object serves every method. newName is for rename and context for references
        // and codeAction; a method ignores the fields it does not use.
        QJsonObject params {
            { "textDocument", doc }, { "position", pos }, { "newName", "nyt" },
            { "context",
                QJsonObject { { "includeDeclaration", true },
                    { "diagnostics",
                        QJsonArray { QJsonObject { { "code", "udeklareret" },
                            { "range", QJsonObject { { "start", pos }, { "end", pos } } } } } } } }
        };
        server.handle(
            message({ { "id", id }, { "method", methods[op % 8] }, { "params", params } }));
        // The check comes right after handle, so the answer must have been sent while handle ran.
        Fuzz::check(w.answered.contains(id), "a request left unanswered");
    }
    // 100000 lies above every request id, which is at most 49, so it cannot collide with an
    // answered one.
    server.handle(message({ { "id", 100000 }, { "method", "shutdown" } }));
    server.handle(message({ { "method", "exit" } }));
    // Shutdown followed by exit must give exit code 0.
    Fuzz::check(server.exitCode() == std::optional<int>(0), "shutdown and exit did not give 0");
}

} // namespace

// The shipped structure is read once, before the first input is timed.
extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    knowledge();
    return 0;
}

// An empty input returns at once. Bit 0 of the first byte chooses the raw stream or the planned
// requests.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray input = Fuzz::bytes(data, size);
    if (input.isEmpty())
        return 0;
    if (quint8(input[0]) & 1)
        requests(input);
    else
        rawStream(input);
    return 0;
}
