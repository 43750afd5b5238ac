// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A small object structure and a client that records what the server sends, for the
// language server's tests.

#include "workbench/lsp/lspserver.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>

namespace LspFixture {

// Builds a small Knowledge. In tree, a tab marks a member of the object above it. data has one
// line for each of the 16 tree lines, in the same order, giving the syntax and the Danish
// definition. The type file maps the ProgID to FileSystemObject, makes WScript a global object and
// gives GetFolder and WScript.Arguments their result types. That is what lets completion after
// "mappe." list Folder's members.
inline std::shared_ptr<const Lsp::Knowledge> knowledge()
{
    const QStringList tree { "FileSystemObject", "\tFileExists", "\tGetFolder", "\tDrives",
        "Folder", "\tFiles", "\tName", "WScript", "\tEcho", "\tArguments", "Arguments", "\tCount",
        "VBScript", "\tMsgBox", "\tDim", "\tvbOKOnly" };
    const QStringList data { "0FileSystemObject (Scripting.FileSystemObject): adgang til filer",
        "1fso.FileExists(filnavn): True når filen findes", "1fso.GetFolder(sti): mappen på stien",
        "2fso.Drives: alle drev", "0Folder: en mappe", "2folder.Files: filerne i mappen",
        "2folder.Name: mappens navn", "0WScript: scriptværten",
        "1WScript.Echo [udtryk1[, udtryk2]]: skriver udtrykkene",
        "2WScript.Arguments: argumenterne", "0Arguments: samlingen af argumenter",
        "1args.Count(): antallet", "7VBScript-sproget",
        "4MsgBox(tekst[, knapper[, titel]]): viser en beskedboks",
        "3Dim navn: erklærer en variabel", "5vbOKOnly = 0: kun OK" };
    Result<StrukturListe> s = StrukturListe::fraLinjer(tree, data);
    Vbs::TypeModel model;
    model.addStructure(s.value());
    model.addTypeFile("progid Scripting.FileSystemObject FileSystemObject\n"
                      "global WScript WScript\n"
                      "standard FileSystemObject -\n"
                      "resultat FileSystemObject.GetFolder Folder\n"
                      "resultat WScript.Arguments Arguments\n");
    return std::make_shared<const Lsp::Knowledge>(
        std::move(s.value()), std::move(model), QString());
}

// Analyses only when told to, so a test decides what is still running.
class ManualRunner : public Lsp::AnalysisRunner {
public:
    // Only queues the job; nothing runs until finish is called.
    void run(Job job, Done done) override { m_jobs.append({ std::move(job), std::move(done) }); }
    int pending() const { return int(m_jobs.size()); }
    // Takes out job number index, which must be below pending(), runs it, and passes its result to
    // its done callback. This lets a test finish jobs in any order.
    void finish(int index = 0)
    {
        auto [job, done] = m_jobs.takeAt(index);
        done(job());
    }

private:
    QList<std::pair<Job, Done>> m_jobs;
};

// Collects every message the server sends, each body parsed as one JSON object.
struct Client {
    QList<QJsonObject> received;

    // The callback captures this, so the Client must outlive the server it is given to.
    Lsp::Server::Send sink()
    {
        return [this](const QByteArray& body) {
            received.append(QJsonDocument::fromJson(body).object());
        };
    }
    // The messages sent since the last call.
    QList<QJsonObject> take() { return std::exchange(received, {}); }
};

// Adds the JSON-RPC version field and serialises in compact form, as a client would send it.
inline QByteArray message(const QJsonObject& o)
{
    QJsonObject m = o;
    m.insert("jsonrpc", "2.0");
    return QJsonDocument(m).toJson(QJsonDocument::Compact);
}

inline QByteArray request(int id, const QString& method, const QJsonObject& params = {})
{
    // Carries an id, so the server answers it; a notification has none and gets no answer.
    return message({ { "id", id }, { "method", method }, { "params", params } });
}

inline QByteArray notification(const QString& method, const QJsonObject& params = {})
{
    return message({ { "method", method }, { "params", params } });
}

inline QByteArray didOpen(const QString& uri, const QString& text, int version = 1)
{
    return notification("textDocument/didOpen",
        { { "textDocument",
            QJsonObject { { "uri", uri }, { "languageId", "vbscript" }, { "version", version },
                { "text", text } } } });
}

// Position parameters with zero-based line and character, as LSP counts them.
inline QJsonObject at(const QString& uri, int line, int character)
{
    return { { "textDocument", QJsonObject { { "uri", uri } } },
        { "position", QJsonObject { { "line", line }, { "character", character } } } };
}

} // namespace LspFixture
