// SPDX-License-Identifier: GPL-3.0-or-later
#include "lspserver.h"

#include "lsptext.h"
#include "platform/paths.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QUrl>

namespace Lsp {

namespace {

bool isScriptFile(const QString& fileName)
{
    // The extension is lower-cased first, so ".VBS" counts too.
    const QString ext = Paths::extension(fileName).toLower();
    return ext == u".vbs" || ext == u".wsf" || ext == u".hta" || ext == u".wsc";
}

// The file a document's address names; an address without a path keeps its whole text,
// so an unnamed buffer is read as a plain script.
QString fileNameOf(const QString& uri)
{
    const QUrl url(uri);
    const QString path = url.isLocalFile() ? url.toLocalFile() : url.path();
    return path.isEmpty() ? uri : path;
}

QJsonObject capabilities()
{
    // Positions are in UTF-16 units, the same units QString indexes, so protocol characters map
    // straight to string positions; change() accepts both ranged and whole-text edits.
    return {
        { "positionEncoding", "utf-16" },
        { "textDocumentSync",
            QJsonObject { { "openClose", true }, { "change", 2 },
                { "save", QJsonObject { { "includeText", false } } } } },
        { "completionProvider", QJsonObject { { "triggerCharacters", QJsonArray { "." } } } },
        { "hoverProvider", true },
        { "signatureHelpProvider",
            QJsonObject { { "triggerCharacters", QJsonArray { "(", "," } },
                { "retriggerCharacters", QJsonArray { "," } } } },
        { "definitionProvider", true },
        { "referencesProvider", true },
        { "renameProvider", true },
        { "documentSymbolProvider", true },
        { "codeActionProvider", QJsonObject { { "codeActionKinds", QJsonArray { "quickfix" } } } },
    };
}

} // namespace

// m_self holds this; runner callbacks keep only a weak pointer to it, so once the server is
// destroyed their results find nothing and are dropped.
Server::Server(std::shared_ptr<const Knowledge> knowledge, AnalysisRunner& runner, Send send,
    qint64 maxMessage)
    : m_knowledge(std::move(knowledge))
    , m_runner(runner)
    , m_send(std::move(send))
    , m_reader(maxMessage)
    , m_maxMessage(maxMessage)
    , m_self(std::make_shared<Server*>(this))
{ }

void Server::receive(const QByteArray& bytes)
{
    // Frames are handled in order; once an exit code is set, the rest of the frames in the same
    // chunk are ignored.
    for (const Frame& f : m_reader.feed(bytes)) {
        if (m_exitCode)
            return;
        if (f.kind == Frame::Message)
            handle(f.body);
        else if (f.kind == Frame::TooLarge)
            replyError(QJsonValue::Null, ErrorCode::InvalidRequest,
                QStringLiteral("Beskeden på %1 byte er for stor; grænsen er %2 byte")
                    .arg(f.size)
                    .arg(m_maxMessage));
        else
            replyError(QJsonValue::Null, ErrorCode::ParseError,
                QStringLiteral("Beskedens hoved har ingen gyldig Content-Length"));
    }
}

void Server::handle(const QByteArray& body)
{
    if (m_exitCode)
        return;
    QJsonParseError error;
    const QJsonDocument json = QJsonDocument::fromJson(body, &error);
    if (error.error != QJsonParseError::NoError) {
        replyError(QJsonValue::Null, ErrorCode::ParseError,
            QStringLiteral("Beskeden er ikke gyldig JSON: %1").arg(error.errorString()));
        return;
    }
    // object() of a top-level array is empty; the isObject check below still rejects it.
    const QJsonObject message = json.object();
    const QJsonValue id = message.value("id");
    // An id may be absent (a notification), a string or a number; a null, object or array id makes
    // the message invalid.
    const bool idOk = id.isUndefined() || id.isString() || id.isDouble();
    if (!json.isObject() || message.value("jsonrpc").toString() != u"2.0"
        || !message.value("method").isString() || !idOk) {
        // Answers to requests we never send are passed over; anything else is no request.
        if (json.isObject() && message.contains("id")
            && (message.contains("result") || message.contains("error")))
            return;
        // The id is echoed only when it was of a valid kind, else null.
        replyError(idOk && !id.isUndefined() ? id : QJsonValue(QJsonValue::Null),
            ErrorCode::InvalidRequest, QStringLiteral("Beskeden er ikke en JSON-RPC-forespørgsel"));
        return;
    }
    dispatch(message);
}

void Server::endOfInput()
{
    // An exit code already set by exit is kept; otherwise 0 only if shutdown was requested.
    if (!m_exitCode)
        m_exitCode = m_shutdown ? 0 : 1;
}

void Server::dispatch(const QJsonObject& message)
{
    const QString method = message.value("method").toString();
    const QJsonObject params = message.value("params").toObject();
    // Without an id it is a notification and never gets a reply.
    if (!message.contains("id")) {
        notification(method, params);
        return;
    }
    request({ message.value("id"), method, params });
}

void Server::request(const Request& r)
{
    // initialize is checked before everything, so a second one reaches initialize() and is refused
    // there.
    if (r.method == u"initialize") {
        initialize(r);
        return;
    }
    if (!m_initialized) {
        replyError(r.id, ErrorCode::ServerNotInitialized,
            QStringLiteral("Serveren er ikke startet: send initialize først"));
        return;
    }
    // After shutdown every request, another shutdown included, is refused.
    if (m_shutdown) {
        replyError(r.id, ErrorCode::InvalidRequest,
            QStringLiteral("Serveren er lukket ned: kun exit modtages"));
        return;
    }
    if (r.method == u"shutdown") {
        // Requests still waiting for an analysis are answered first, then the shutdown.
        m_shutdown = true;
        m_shutdownId = r.id;
        // Answers at once when nothing waits; otherwise the last waiting request to be answered,
        // cancelled or closed triggers the reply.
        finishShutdown();
        return;
    }
    if (!isDocumentRequest(r.method)) {
        replyError(r.id, ErrorCode::MethodNotFound,
            QStringLiteral("Metoden %1 findes ikke her").arg(r.method));
        return;
    }
    answerFromDocument(r);
}

void Server::initialize(const Request& r)
{
    if (m_initialized) {
        replyError(r.id, ErrorCode::InvalidRequest, QStringLiteral("initialize er allerede sendt"));
        return;
    }
    const QJsonObject text
        = r.params.value("capabilities").toObject().value("textDocument").toObject();
    // A missing field anywhere along this path reads as false.
    m_client.snippets = text.value("completion")
                            .toObject()
                            .value("completionItem")
                            .toObject()
                            .value("snippetSupport")
                            .toBool();
    const QJsonArray formats = text.value("hover").toObject().value("contentFormat").toArray();
    m_client.markdown = formats.contains(QStringLiteral("markdown"));
    m_initialized = true;
    reply(r.id,
        QJsonObject { { "capabilities", capabilities() },
            { "serverInfo", QJsonObject { { "name", "ravnpen" } } } });
}

void Server::notification(const QString& method, const QJsonObject& params)
{
    if (method == u"exit") {
        // Honoured in any state, even before initialize; from then on receive() and handle() drop
        // everything.
        m_exitCode = m_shutdown ? 0 : 1;
        return;
    }
    if (method == u"$/cancelRequest" && m_initialized) {
        cancel(params);
        return;
    }
    // Before initialize, notifications are dropped; after shutdown only exit counts.
    if (!m_initialized || m_shutdown)
        return;
    if (method == u"textDocument/didOpen")
        open(params);
    else if (method == u"textDocument/didChange")
        change(params);
    else if (method == u"textDocument/didClose")
        close(params);
    // initialized, didSave and the rest need nothing: the text is known already.
}

void Server::open(const QJsonObject& params)
{
    const QJsonObject item = params.value("textDocument").toObject();
    const QString uri = item.value("uri").toString();
    const QString fileName = fileNameOf(uri);
    // A document is taken when the client calls it vbscript or its file has a script extension;
    // anything else is never stored, so requests on it get a null answer.
    if (uri.isEmpty()
        || (item.value("languageId").toString() != u"vbscript" && !isScriptFile(fileName)))
        return;
    // A document opened again is a new one: what is still being analysed for the old one
    // must not count for it.
    Document& doc = m_documents[uri];
    // The server-wide counter gives each opening a new generation, so analysed() drops a result
    // made for an earlier opening; clearing analysing lets a new analysis start even while the old
    // one still runs.
    doc.generation = ++m_openings;
    doc.analysing = false;
    doc.uri = uri;
    doc.fileName = fileName;
    doc.text = item.value("text").toString();
    doc.version = item.value("version").toInt();
    doc.analysis.reset();
    analyse(doc);
}

void Server::change(const QJsonObject& params)
{
    const QJsonObject item = params.value("textDocument").toObject();
    const auto it = m_documents.find(item.value("uri").toString());
    if (it == m_documents.end())
        return;
    Document& doc = it.value();
    // Edits apply in order, each to the text left by the one before; one without a range replaces
    // the whole text.
    for (const QJsonValue& c : params.value("contentChanges").toArray()) {
        const QJsonObject edit = c.toObject();
        const QString text = edit.value("text").toString();
        if (!edit.contains("range")) {
            doc.text = text;
            continue;
        }
        const QJsonObject range = edit.value("range").toObject();
        const Vbs::Position from = positionFromJson(range.value("start"));
        const Vbs::Position to = positionFromJson(range.value("end"));
        replaceRange(
            doc.text, { { from.line - 1, from.column - 1 }, { to.line - 1, to.column - 1 } }, text);
    }
    // Without a version the previous one plus 1 is taken.
    doc.version = item.value("version").toInt(doc.version + 1);
    // Clearing the analysis makes new requests wait for the edited text instead of using the old
    // result.
    doc.analysis.reset();
    analyse(doc);
}

void Server::close(const QJsonObject& params)
{
    const QString uri = params.value("textDocument").toObject().value("uri").toString();
    const auto it = m_documents.find(uri);
    if (it == m_documents.end())
        return;
    // Requests still waiting on a closed document get a null result rather than no answer.
    for (const Request& r : it->waiting)
        reply(r.id, QJsonValue::Null);
    m_documents.erase(it);
    // A pending shutdown may have been held up only by this document.
    finishShutdown();
    // The closed document's marks go with it.
    sendNotification(
        "textDocument/publishDiagnostics", { { "uri", uri }, { "diagnostics", QJsonArray() } });
}

void Server::cancel(const QJsonObject& params)
{
    const QJsonValue id = params.value("id");
    // Only requests still waiting can be cancelled; ids compare as JSON values, so 1 and "1"
    // differ, and only the first match is removed.
    for (Document& doc : m_documents) {
        for (qsizetype i = 0; i < doc.waiting.size(); ++i) {
            if (doc.waiting[i].id == id) {
                replyError(
                    id, ErrorCode::RequestCancelled, QStringLiteral("Forespørgslen blev afbrudt"));
                doc.waiting.removeAt(i);
                finishShutdown();
                return;
            }
        }
    }
}

// Starts an analysis of the document's current text, unless one is running: that one's
// result will be found stale and the current text analysed then. So each version is
// analysed at most once, and a burst of edits costs one analysis after the one running.
void Server::analyse(Document& doc)
{
    if (doc.analysing)
        return;
    doc.analysing = true;
    std::shared_ptr<const Knowledge> knowledge = m_knowledge;
    // The job gets its own copies, so the worker never reads the Document, which the server thread
    // keeps changing and can erase.
    const QString text = doc.text;
    const QString fileName = doc.fileName;
    const int version = doc.version;
    const QString uri = doc.uri;
    const int generation = doc.generation;
    std::weak_ptr<Server*> self = m_self;
    m_runner.run([knowledge, text, fileName,
                     version]() { return analyseDocument(text, fileName, version, knowledge); },
        [self, uri, generation](AnalysisPtr result) {
            // A server that is gone leaves lock() empty, and the result is dropped.
            if (const std::shared_ptr<Server*> server = self.lock())
                (*server)->analysed(uri, generation, std::move(result));
        });
}

void Server::analysed(const QString& uri, int generation, AnalysisPtr analysis)
{
    const auto it = m_documents.find(uri);
    // Results for a closed document, an earlier opening or a server that has exited are dropped.
    if (it == m_documents.end() || it->generation != generation || m_exitCode)
        return;
    Document& doc = it.value();
    doc.analysing = false;
    // Both are compared, so an edit that kept the version number but changed the text is still
    // caught; the result is then not stored, and waiting requests keep waiting for the new run.
    if (analysis->version != doc.version || analysis->text != doc.text) {
        analyse(doc);
        return;
    }
    doc.analysis = std::move(analysis);
    publish(doc);
    // The list is emptied before answering, so the requests are answered once, in the order they
    // arrived.
    const QList<Request> waiting = std::exchange(doc.waiting, {});
    for (const Request& r : waiting)
        answerWith(r, *doc.analysis);
    finishShutdown();
}

void Server::finishShutdown()
{
    // Does nothing unless a shutdown is pending; any single waiting request holds it up.
    if (!m_shutdownId)
        return;
    for (const Document& doc : std::as_const(m_documents)) {
        if (!doc.waiting.isEmpty())
            return;
    }
    reply(*m_shutdownId, QJsonValue::Null);
    m_shutdownId.reset();
}

void Server::publish(const Document& doc)
{
    // The version lets the client match the diagnostics to the text they were made from.
    sendNotification("textDocument/publishDiagnostics",
        { { "uri", doc.uri }, { "version", doc.version },
            { "diagnostics", diagnosticsJson(*doc.analysis) } });
}

void Server::answerFromDocument(const Request& r)
{
    const QString uri = r.params.value("textDocument").toObject().value("uri").toString();
    const auto it = m_documents.find(uri);
    if (it == m_documents.end()) {
        // A document that is not open gets a null result at once instead of waiting.
        reply(r.id, QJsonValue::Null);
        return;
    }
    if (!it->analysis) {
        it->waiting.append(r);
        return;
    }
    answerWith(r, *it->analysis);
}

void Server::answerWith(const Request& r, const DocumentAnalysis& analysis)
{
    const QString uri = r.params.value("textDocument").toObject().value("uri").toString();
    const Answer a
        = answerDocumentRequest(r.method, { analysis, *m_knowledge, r.params, m_client, uri });
    // A nonzero code from the feature becomes an error reply with its message.
    if (a.code != 0)
        replyError(r.id, a.code, a.message);
    else
        reply(r.id, a.result);
}

void Server::reply(const QJsonValue& id, const QJsonValue& result)
{
    write({ { "jsonrpc", "2.0" }, { "id", id }, { "result", result } });
}

void Server::replyError(const QJsonValue& id, int code, const QString& message)
{
    write({ { "jsonrpc", "2.0" }, { "id", id },
        { "error", QJsonObject { { "code", code }, { "message", message } } } });
}

void Server::sendNotification(const QString& method, const QJsonObject& params)
{
    write({ { "jsonrpc", "2.0" }, { "method", method }, { "params", params } });
}

void Server::write(const QJsonObject& message)
{
    // The body handed to m_send is the message as compact JSON.
    m_send(QJsonDocument(message).toJson(QJsonDocument::Compact));
}

} // namespace Lsp
