// SPDX-License-Identifier: GPL-3.0-or-later
#include "lspfixture.h"

#include <QTest>

using namespace Lsp;
using namespace LspFixture;

// Each test builds a Server on a fixture Client sink and feeds it parsed messages through
// handle(), raw framed bytes through receive(), or endOfInput(). It reads replies with
// client.take(). The runner decides when analysis ends. With InlineRunner, results show up right
// after handle(). With ManualRunner, jobs stay pending until finish(). ThreadRunner needs event
// processing.
class TstLspServer : public QObject {
    Q_OBJECT

private slots:
    void onlyInitializeBeforeInitialize();
    void brokenMessagesAreAnsweredAndServingGoesOn_data();
    void brokenMessagesAreAnsweredAndServingGoesOn();
    void exitCodes_data();
    void exitCodes();
    void oversizedMessageIsRefused();
    void resultsForAnOldVersionAreNeverSent();
    void aRequestWaitsOnlyForItsOwnDocument();
    void cancelledWaitingRequestGetsRequestCancelled();
    void closingClearsTheMarks();
    void reopenedDocumentTakesNoOldAnalysis();
    void shutdownAnswersWaitingRequestsFirst();
    void worksWithAnalysisOnThreads();

private:
    // Minimal initialize params with empty client capabilities, enough for the server to start
    // serving.
    static QJsonObject initialize() { return { { "capabilities", QJsonObject() } }; }
};

namespace {

// Returns 0 for a reply without an error object, since a missing value converts to 0.
int errorCode(const QJsonObject& reply)
{
    return reply.value("error").toObject().value("code").toInt();
}

// Keeps only the params (uri, version, diagnostics) of publishDiagnostics notifications and drops
// replies.
QList<QJsonObject> published(const QList<QJsonObject>& messages)
{
    QList<QJsonObject> out;
    for (const QJsonObject& m : messages) {
        if (m.value("method").toString() == u"textDocument/publishDiagnostics")
            out.append(m.value("params").toObject());
    }
    return out;
}

} // namespace

// Before initialize, every request (shutdown included) gets ServerNotInitialized, and
// notifications get no reply at all, so only two messages arrive.
void TstLspServer::onlyInitializeBeforeInitialize()
{
    Client client;
    InlineRunner runner;
    Server server(knowledge(), runner, client.sink());
    server.handle(request(1, "textDocument/hover", at("file:///a.vbs", 0, 0)));
    server.handle(didOpen("file:///a.vbs", "x = (")); // dropped: not initialized
    server.handle(request(2, "shutdown"));
    QList<QJsonObject> got = client.take();
    QCOMPARE(got.size(), 2);
    QCOMPARE(errorCode(got[0]), ErrorCode::ServerNotInitialized);
    QCOMPARE(got[1].value("id").toInt(), 2);
    QCOMPARE(errorCode(got[1]), ErrorCode::ServerNotInitialized);

    server.handle(request(3, "initialize", initialize()));
    got = client.take();
    QCOMPARE(got.size(), 1);
    const QJsonObject caps = got[0].value("result").toObject().value("capabilities").toObject();
    // A change value of 2 is LSP's incremental sync, so clients send ranged edits. Positions are
    // counted in UTF-16 code units.
    QCOMPARE(caps.value("textDocumentSync").toObject().value("change").toInt(), 2);
    QCOMPARE(caps.value("positionEncoding").toString(), QStringLiteral("utf-16"));
    server.handle(request(4, "initialize", initialize()));
    // A second initialize is refused with InvalidRequest.
    QCOMPARE(errorCode(client.take().value(0)), ErrorCode::InvalidRequest);
}

void TstLspServer::brokenMessagesAreAnsweredAndServingGoesOn_data()
{
    QTest::addColumn<QByteArray>("body");
    // The id column is the id the error reply must carry, and it is null when the message's id
    // cannot be read or used.
    QTest::addColumn<int>("code"); // 0: no answer at all
    QTest::addColumn<QJsonValue>("id");

    // Truncated JSON gives ParseError, and no id can be read from it.
    QTest::newRow("not JSON") << QByteArray("{\"jsonrpc\": \"2.0\", ") << ErrorCode::ParseError
                              << QJsonValue(QJsonValue::Null);
    QTest::newRow("an array") << QByteArray("[1, 2]") << ErrorCode::InvalidRequest
                              << QJsonValue(QJsonValue::Null);
    QTest::newRow("no method") << QByteArray("{\"jsonrpc\":\"2.0\",\"id\":5}")
                               << ErrorCode::InvalidRequest << QJsonValue(5);
    QTest::newRow("wrong version")
        << QByteArray("{\"jsonrpc\":\"1.0\",\"id\":\"s\",\"method\":\"x\"}")
        << ErrorCode::InvalidRequest << QJsonValue("s");
    // An object is not a valid id, so the reply's id is null even though a method is present.
    QTest::newRow("id that is an object")
        << QByteArray("{\"jsonrpc\":\"2.0\",\"id\":{},\"method\":\"shutdown\"}")
        << ErrorCode::InvalidRequest << QJsonValue(QJsonValue::Null);
    QTest::newRow("unknown method")
        << request(6, "workspace/executeCommand") << ErrorCode::MethodNotFound << QJsonValue(6);
    // Notifications are never answered, even unknown ones.
    QTest::newRow("unknown notification") << notification("$/setTrace") << 0 << QJsonValue();
    // A response whose id matches no request of ours is ignored without a reply.
    QTest::newRow("an answer to nothing we asked")
        << QByteArray("{\"jsonrpc\":\"2.0\",\"id\":9,\"result\":null}") << 0 << QJsonValue();
}

void TstLspServer::brokenMessagesAreAnsweredAndServingGoesOn()
{
    QFETCH(QByteArray, body);
    QFETCH(int, code);
    QFETCH(QJsonValue, id);
    Client client;
    InlineRunner runner;
    Server server(knowledge(), runner, client.sink());
    server.handle(request(1, "initialize", initialize()));
    client.take();
    // Both frames go in one receive() call, and the answered shutdown shows the reader went on
    // past the broken message.
    server.receive(frame(body) + frame(request(2, "shutdown")));
    const QList<QJsonObject> got = client.take();
    // There are two replies when an error is expected and only the shutdown's reply otherwise.
    QCOMPARE(got.size(), code ? 2 : 1);
    if (code) {
        QCOMPARE(errorCode(got[0]), code);
        QCOMPARE(got[0].value("id"), id);
        QVERIFY(!got[0].value("error").toObject().value("message").toString().isEmpty());
    }
    QCOMPARE(got.last().value("id").toInt(), 2);
    QVERIFY(got.last().contains("result"));
}

void TstLspServer::exitCodes_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<int>("code");

    // Exit code 0 only when shutdown came first; exit or end of input without it gives 1.
    QTest::newRow("shutdown, exit") << QStringList { "shutdown", "exit" } << 0;
    QTest::newRow("exit alone") << QStringList { "exit" } << 1;
    QTest::newRow("input ends after shutdown") << QStringList { "shutdown", "eof" } << 0;
    QTest::newRow("input ends") << QStringList { "eof" } << 1;
    // "-init" is only a marker that skips initialize; the step loop ignores it.
    QTest::newRow("exit before initialize") << QStringList { "-init", "exit" } << 1;
}

void TstLspServer::exitCodes()
{
    QFETCH(QStringList, steps);
    QFETCH(int, code);
    Client client;
    InlineRunner runner;
    Server server(knowledge(), runner, client.sink());
    if (!steps.contains("-init"))
        server.handle(request(1, "initialize", initialize()));
    for (const QString& step : steps) {
        // exitCode() stays empty until the final step, and it is checked before every step.
        QVERIFY(!server.exitCode());
        if (step == u"shutdown")
            server.handle(request(2, "shutdown"));
        else if (step == u"exit")
            server.handle(notification("exit"));
        else if (step == u"eof")
            server.endOfInput();
    }
    QCOMPARE(server.exitCode(), std::optional<int>(code));
}

void TstLspServer::oversizedMessageIsRefused()
{
    Client client;
    InlineRunner runner;
    // The fourth argument caps the message size at 200 bytes, so the didOpen with 500 characters
    // is over it.
    Server server(knowledge(), runner, client.sink(), 200);
    server.handle(request(1, "initialize", initialize()));
    client.take();
    const QByteArray big = didOpen("file:///stor.vbs", QString(500, u'x'));
    server.receive(frame(big) + frame(request(2, "shutdown")));
    const QList<QJsonObject> got = client.take();
    QCOMPARE(got.size(), 2);
    // The oversized message is answered with InvalidRequest, and the shutdown behind it is still
    // served.
    QCOMPARE(errorCode(got[0]), ErrorCode::InvalidRequest);
    QCOMPARE(got[1].value("id").toInt(), 2);
}

void TstLspServer::resultsForAnOldVersionAreNeverSent()
{
    Client client;
    ManualRunner runner;
    Server server(knowledge(), runner, client.sink());
    server.handle(request(1, "initialize", initialize()));
    // With ManualRunner, version 1's analysis stays running until finish().
    server.handle(didOpen("file:///a.vbs", "If x Then\n", 1));
    server.handle(notification("textDocument/didChange",
        { { "textDocument", QJsonObject { { "uri", "file:///a.vbs" }, { "version", 2 } } },
            { "contentChanges",
                QJsonArray { QJsonObject {
                    { "range",
                        QJsonObject {
                            { "start", QJsonObject { { "line", 1 }, { "character", 0 } } },
                            { "end", QJsonObject { { "line", 1 }, { "character", 0 } } } } },
                    { "text", "End If\n" } } } } }));
    client.take();
    QCOMPARE(runner.pending(), 1); // version 1 is being analysed; 2 waits for it
    runner.finish();
    // Version 1's result is outdated by the time it finishes, so nothing is published for it.
    QVERIFY(published(client.take()).isEmpty());
    QCOMPARE(runner.pending(), 1);
    runner.finish();
    const QList<QJsonObject> marks = published(client.take());
    QCOMPARE(marks.size(), 1);
    // Only version 2's diagnostics go out.
    QCOMPARE(marks[0].value("version").toInt(), 2);
    QCOMPARE(marks[0].value("diagnostics").toArray().size(), 0); // "End If" closed the If
    QCOMPARE(runner.pending(), 0);
}

// Two documents are analysed separately. A hover on the unfinished one is held, while a hover on
// the finished one is answered at once.
void TstLspServer::aRequestWaitsOnlyForItsOwnDocument()
{
    Client client;
    ManualRunner runner;
    Server server(knowledge(), runner, client.sink());
    server.handle(request(1, "initialize", initialize()));
    server.handle(didOpen("file:///stor.vbs", "Dim a\na = 1\n"));
    server.handle(didOpen("file:///lille.vbs", "Dim b\n"));
    runner.finish(1); // the small one is done, the large one still runs
    client.take();
    server.handle(request(2, "textDocument/hover", at("file:///stor.vbs", 1, 0)));
    server.handle(request(3, "textDocument/hover", at("file:///lille.vbs", 0, 4)));
    QList<QJsonObject> got = client.take();
    QCOMPARE(got.size(), 1);
    QCOMPARE(got[0].value("id").toInt(), 3);
    QVERIFY(got[0].value("result").isObject());
    runner.finish();
    got = client.take();
    QCOMPARE(got.size(), 2); // the marks, then the answer that waited
    QCOMPARE(got[1].value("id").toInt(), 2);
    QVERIFY(got[1].value("result").isObject());
}

// A request held for analysis is answered with RequestCancelled as soon as its cancel arrives.
// When the analysis later finishes, no second answer for id 7 is sent.
void TstLspServer::cancelledWaitingRequestGetsRequestCancelled()
{
    Client client;
    ManualRunner runner;
    Server server(knowledge(), runner, client.sink());
    server.handle(request(1, "initialize", initialize()));
    server.handle(didOpen("file:///a.vbs", "Dim a\n"));
    server.handle(request(7, "textDocument/documentSymbol", at("file:///a.vbs", 0, 0)));
    client.take();
    server.handle(notification("$/cancelRequest", { { "id", 7 } }));
    QList<QJsonObject> got = client.take();
    QCOMPARE(got.size(), 1);
    QCOMPARE(got[0].value("id").toInt(), 7);
    QCOMPARE(errorCode(got[0]), ErrorCode::RequestCancelled);
    runner.finish();
    got = client.take();
    QCOMPARE(got.size(), 1); // only the marks
    QCOMPARE(got[0].value("method").toString(), QStringLiteral("textDocument/publishDiagnostics"));
}

// With InlineRunner, "x = (" yields one diagnostic on open. Closing must publish an empty list so
// the client drops its marks. After that, a hover on the closed URI returns a null result.
void TstLspServer::closingClearsTheMarks()
{
    Client client;
    InlineRunner runner;
    Server server(knowledge(), runner, client.sink());
    server.handle(request(1, "initialize", initialize()));
    server.handle(didOpen("file:///a.vbs", "x = (\n"));
    QCOMPARE(published(client.take()).value(0).value("diagnostics").toArray().size(), 1);
    server.handle(notification("textDocument/didClose",
        { { "textDocument", QJsonObject { { "uri", "file:///a.vbs" } } } }));
    const QList<QJsonObject> marks = published(client.take());
    QCOMPARE(marks.size(), 1);
    QVERIFY(marks[0].value("diagnostics").toArray().isEmpty());
    server.handle(request(2, "textDocument/hover", at("file:///a.vbs", 0, 0)));
    QCOMPARE(client.take().value(0).value("result"), QJsonValue(QJsonValue::Null));
}

// Open, close and reopen with the same text queue two analyses for one URI. Only the reopened
// document's analysis may publish.
void TstLspServer::reopenedDocumentTakesNoOldAnalysis()
{
    Client client;
    ManualRunner runner;
    Server server(knowledge(), runner, client.sink());
    server.handle(request(1, "initialize", initialize()));
    server.handle(didOpen("file:///a.vbs", "x = (\n"));
    server.handle(notification("textDocument/didClose",
        { { "textDocument", QJsonObject { { "uri", "file:///a.vbs" } } } }));
    server.handle(didOpen("file:///a.vbs", "x = (\n"));
    client.take();
    QCOMPARE(runner.pending(), 2);
    runner.finish(); // the first opening's: no longer wanted
    QVERIFY(published(client.take()).isEmpty());
    runner.finish();
    QCOMPARE(published(client.take()).size(), 1);
}

// The shutdown reply is held until the documentSymbol request that waits on analysis is answered.
// Its result holds one symbol, for "Dim a".
void TstLspServer::shutdownAnswersWaitingRequestsFirst()
{
    Client client;
    ManualRunner runner;
    Server server(knowledge(), runner, client.sink());
    server.handle(request(1, "initialize", initialize()));
    server.handle(didOpen("file:///a.vbs", "Dim a\n"));
    server.handle(request(2, "textDocument/documentSymbol", at("file:///a.vbs", 0, 0)));
    server.handle(request(3, "shutdown"));
    client.take();
    runner.finish();
    const QList<QJsonObject> got = client.take();
    QCOMPARE(got.size(), 3); // the marks, the waiting answer, then the shutdown
    QCOMPARE(got[1].value("id").toInt(), 2);
    QCOMPARE(got[1].value("result").toArray().size(), 1);
    QCOMPARE(got[2].value("id").toInt(), 3);
}

// With ThreadRunner, replies arrive through the event loop. QTRY processes events for up to 20 s
// until three messages are in: the initialize reply, the diagnostics, then the completion reply.
void TstLspServer::worksWithAnalysisOnThreads()
{
    Client client;
    ThreadRunner runner;
    Server server(knowledge(), runner, client.sink());
    server.handle(request(1, "initialize", initialize()));
    server.handle(
        didOpen("file:///a.vbs", "Set fso = CreateObject(\"Scripting.FileSystemObject\")\n"));
    server.handle(request(2, "textDocument/completion", at("file:///a.vbs", 1, 0)));
    QTRY_COMPARE_WITH_TIMEOUT(client.received.size(), 3, 20000);
    QCOMPARE(client.received[1].value("method").toString(),
        QStringLiteral("textDocument/publishDiagnostics"));
    QCOMPARE(client.received[2].value("id").toInt(), 2);
}

QTEST_GUILESS_MAIN(TstLspServer)
#include "tst_lspserver.moc"
