// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "lspindex.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>

// The answers to requests on one document, made from its analysis. Pure functions: the
// server picks the analysis, these read it.
namespace Lsp {

// What the client said it can take.
struct ClientOptions {
    bool snippets = false; // completion items may be snippets
    bool markdown = false; // hover and documentation may be markdown
};

struct RequestContext {
    const DocumentAnalysis& doc;
    const Knowledge& knowledge;
    const QJsonObject& params;
    const ClientOptions& client;
    QString uri;
};

// A result, or an error code with its message when code is not 0.
struct Answer {
    Answer(QJsonValue value = QJsonValue())
        : result(std::move(value))
    { }
    static Answer failure(int errorCode, QString text)
    {
        Answer a;
        a.code = errorCode;
        a.message = std::move(text);
        return a;
    }

    QJsonValue result;
    int code = 0;
    QString message;
};

// True for the requests answered from a document ("textDocument/hover", ...).
bool isDocumentRequest(const QString& method);
Answer answerDocumentRequest(const QString& method, const RequestContext& context);

// The document's diagnostics as the protocol has them.
QJsonArray diagnosticsJson(const DocumentAnalysis& doc);

// Protocol places from the parser's and back.
QJsonObject positionJson(Vbs::Position p);
QJsonObject rangeJson(Vbs::Position start, Vbs::Position end);
Vbs::Position positionFromJson(const QJsonValue& position);

// Navigation: symbols, definition, references, rename, code actions.
QJsonArray documentSymbols(const DocumentAnalysis& doc);
QJsonValue definition(const DocumentAnalysis& doc, const QString& uri, Vbs::Position at);
QJsonArray references(
    const DocumentAnalysis& doc, const QString& uri, Vbs::Position at, bool withDefinition);
Answer rename(
    const DocumentAnalysis& doc, const QString& uri, Vbs::Position at, const QString& newName);
QJsonArray codeActions(
    const DocumentAnalysis& doc, const QString& uri, const QJsonArray& diagnostics);

// Help while writing: completion, hover, signature help.
QJsonObject completion(const RequestContext& context, Vbs::Position at);
QJsonValue hover(const RequestContext& context, Vbs::Position at);
QJsonValue signatureHelp(const RequestContext& context, Vbs::Position at);

} // namespace Lsp
