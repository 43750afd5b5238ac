// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "lspfeatures.h"
#include "lspframing.h"
#include "lsprunner.h"

#include <functional>
#include <optional>
#include <QHash>
#include <QJsonObject>
#include <QJsonValue>

// A VBScript language server: JSON-RPC 2.0 messages in, messages out, with the protocol's
// lifecycle. It keeps the open documents, has each version analysed once by the runner and
// answers requests from the analysis of the document's current version: a request that
// arrives before that analysis is ready waits for it (and can be cancelled meanwhile), while
// requests on other documents are answered at once. Diagnostics are published only for the
// version they were made from; results for a version already replaced are dropped.
namespace Lsp {

namespace ErrorCode {
inline constexpr int ParseError = -32700;
inline constexpr int InvalidRequest = -32600;
inline constexpr int MethodNotFound = -32601;
inline constexpr int InvalidParams = -32602;
inline constexpr int ServerNotInitialized = -32002;
inline constexpr int RequestCancelled = -32800;
inline constexpr int RequestFailed = -32803;
} // namespace ErrorCode

class Server {
public:
    using Send = std::function<void(const QByteArray& body)>;

    Server(std::shared_ptr<const Knowledge> knowledge, AnalysisRunner& runner, Send send,
        qint64 maxMessage = 32 * 1024 * 1024);

    // Bytes as they arrive on the stream, in pieces of any size.
    void receive(const QByteArray& bytes);
    // One message's body.
    void handle(const QByteArray& body);
    // The stream has ended.
    void endOfInput();

    // Set once the server is done: 0 after shutdown and exit, 1 for an exit (or the end of
    // the stream) without shutdown.
    std::optional<int> exitCode() const { return m_exitCode; }

private:
    struct Request {
        QJsonValue id;
        QString method;
        QJsonObject params;
    };
    struct Document {
        QString uri;
        QString fileName;
        QString text;
        int version = 0;
        int generation = 0; // which opening of the uri this is
        bool analysing = false;
        AnalysisPtr analysis; // of the current version, or null while it is being made
        QList<Request> waiting; // requests for the analysis of the current version
    };

    void dispatch(const QJsonObject& message);
    void request(const Request& r);
    void notification(const QString& method, const QJsonObject& params);
    void initialize(const Request& r);
    void open(const QJsonObject& params);
    void change(const QJsonObject& params);
    void close(const QJsonObject& params);
    void cancel(const QJsonObject& params);
    void analyse(Document& doc);
    void analysed(const QString& uri, int generation, AnalysisPtr analysis);
    void publish(const Document& doc);
    void finishShutdown();
    void answerFromDocument(const Request& r);
    void answerWith(const Request& r, const DocumentAnalysis& analysis);

    void reply(const QJsonValue& id, const QJsonValue& result);
    void replyError(const QJsonValue& id, int code, const QString& message);
    void sendNotification(const QString& method, const QJsonObject& params);
    void write(const QJsonObject& message);

    std::shared_ptr<const Knowledge> m_knowledge;
    AnalysisRunner& m_runner;
    Send m_send;
    FrameReader m_reader;
    qint64 m_maxMessage;
    QHash<QString, Document> m_documents;
    ClientOptions m_client;
    int m_openings = 0;
    bool m_initialized = false;
    bool m_shutdown = false;
    std::optional<QJsonValue> m_shutdownId; // answered once no request waits any more
    std::optional<int> m_exitCode;
    // Guards the runner's callbacks against a server that is gone.
    std::shared_ptr<Server*> m_self;
};

} // namespace Lsp
