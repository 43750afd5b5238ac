// SPDX-License-Identifier: GPL-3.0-or-later
#include "scriptrunner.h"

#include "errorinfo.h"
#include "platform/paths.h"
#include "platform/scripthost.h"
#include "shared/prompter.h"

#include <QFileInfo>

namespace {

// The verb for every start except Ago, whose caller chooses one.
const QString openVerb = QStringLiteral("open");

bool isBatch(const QString& path)
{
    // The extension is lowercased before the compare with ".bat", so "RUN.BAT" counts as a batch
    // file.
    return Paths::extension(path).toLower() == QLatin1String(".bat");
}

// The folder a console command for this file runs in: the file's own folder, so that the
// bare file name the command uses is found there.
QString folderOf(const QString& path)
{
    const QFileInfo info(path);
    // A relative path gives an empty folder, which shell() then fills from the current-folder
    // provider.
    return info.isAbsolute() ? Paths::withoutTrailingSeparator(Paths::folderPart(path)) : QString();
}

} // namespace

ScriptRunner::ScriptRunner(
    ShellStart& shell, ScriptHost& host, Prompter& prompter, QString programDir)
    : m_shell(shell)
    , m_host(host)
    , m_prompter(prompter)
    , m_programDir(std::move(programDir))
{ }

int ScriptRunner::shell(ShellRequest request)
{
    // The provider is consulted only when the request names no folder, and its answer is used only
    // if it is an existing directory.
    if (request.workingFolder.isEmpty() && m_currentFolder) {
        const QString folder = m_currentFolder();
        if (!folder.isEmpty() && QFileInfo(folder).isDir())
            request.workingFolder = folder;
    }
    // Every start routed through here shows the error box itself, so callers need not.
    const int code = m_shell.execute(request);
    ErrorInfo(code);
    return code;
}

void ScriptRunner::ErrorInfo(int code)
{
    // Codes of 32 or less show the box, and the box's caption and text come from the ErrorInfo
    // namespace.
    if (ErrorInfo::isError(code))
        m_prompter.captionedInformation(ErrorInfo::caption(), ErrorInfo::text(code));
}

int ScriptRunner::Ago(RunnableDocument& document, const QString& verb)
{
    // An unnamed document is saved, through the dialog, but not started even when the save
    // succeeds. The user must start it again.
    if (document.fileName().isEmpty()) {
        document.save();
        return NotStarted;
    }
    // An unmodified document is not saved again; a modified one whose save fails is not started.
    if (document.isModified() && !document.save())
        return NotStarted;
    const QString path = document.fileName();
    // A file without an extension is never handed to the shell.
    if (Paths::extension(path).isEmpty())
        return NotStarted;
    return shell({ verb, path, {}, {} });
}

int ScriptRunner::AktiverFil(const QString& path)
{
    // The bare file name plus the file's own folder lets "cmd /K" find it, and the console stays
    // open afterwards.
    if (isBatch(path))
        return shell({ openVerb, QStringLiteral("cmd"),
            { QStringLiteral("/K"), Paths::fileName(path) }, folderOf(path) });
    return shell({ openVerb, path, {}, {} });
}

int ScriptRunner::openIn(const QString& file, const QStringList& arguments, const QString& folder)
{
    return shell({ openVerb, file, arguments, folder });
}

int ScriptRunner::aktiverScript(const FileSelection& selection)
{
    const QString path = selection.selectedFile();
    return path.isEmpty() ? NotStarted : AktiverFil(path);
}

int ScriptRunner::korSomCscript(const FileSelection& selection)
{
    const QString path = selection.selectedFile();
    if (path.isEmpty())
        return NotStarted;
    const QString name = Paths::fileName(path);
    QStringList arguments { QStringLiteral("/K") };
    // "/K" is the first argument in both branches. For a batch file, the name loses its last four
    // characters, so "run.bat" becomes "run".
    if (isBatch(path))
        arguments << name.left(name.size() - 4);
    else
        arguments << m_host.consoleScriptWords(name);
    return shell({ openVerb, QStringLiteral("cmd"), arguments, folderOf(path) });
}

int ScriptRunner::runCommand(const QString& command, const QString& parameters)
{
    // A command made only of whitespace also becomes "CMD"; otherwise the trimmed command is used.
    const QString program = command.trimmed().isEmpty() ? QStringLiteral("CMD") : command.trimmed();
    return shell({ openVerb, program, ShellStart::splitParameters(parameters), {} });
}

// The checks run in this order: a name, an extension, then the file exists. The first failure
// shows its message and returns NotStarted without calling the shell.
int ScriptRunner::goScript(const QString& Fname)
{
    if (Fname.isEmpty()) {
        m_prompter.captionedInformation(
            ErrorInfo::caption(), QStringLiteral("Der mangler et filnavn!"));
        return NotStarted;
    }
    if (Paths::extension(Fname).isEmpty()) {
        m_prompter.captionedInformation(
            ErrorInfo::caption(), QStringLiteral("Der mangler et filefternavn!"));
        return NotStarted;
    }
    QString path = Fname;
#ifndef Q_OS_WIN
    // Sibling programs are Linux programs here: "tavlebygger.exe" is "tavlebygger".
    if (!QFileInfo::exists(path) && Paths::extension(path).toLower() == QLatin1String(".exe")
        && QFileInfo(path.chopped(4)).isFile())
        path.chop(4);
#endif
    // Existence is checked after the ".exe" fallback, so a renamed sibling passes.
    if (!QFileInfo::exists(path)) {
        m_prompter.captionedInformation(
            ErrorInfo::caption(), QStringLiteral("Filen blev ikke fundet!"));
        return NotStarted;
    }
    if (isBatch(path))
        return shell({ openVerb, QStringLiteral("cmd"),
            { QStringLiteral("/K"), Paths::fileName(path) }, folderOf(path) });
    return shell({ openVerb, path, {}, {} });
}

int ScriptRunner::openProgram(const QString& fName)
{
    // Going through goScript means a missing sibling gets the "Filen blev ikke fundet!" message.
    return goScript(Paths::join(m_programDir, fName));
}

// A missing program returns 2, the code text() words as "file not found", without asking the
// shell. The start calls m_shell.execute directly, so no box is shown and no working folder is
// filled in.
int ScriptRunner::openProgramQuietly(const QString& fName)
{
    QString program = Paths::join(m_programDir, fName);
#ifndef Q_OS_WIN
    if (!QFileInfo::exists(program) && QFileInfo(program.chopped(4)).isFile())
        program.chop(4);
#endif
    // Handing a missing file to the desktop would only show its own error window.
    if (!QFileInfo(program).isFile())
        return 2;
    return m_shell.execute({ openVerb, program, {}, {} });
}

int ScriptRunner::openAddress(const QString& address, bool internalBrowser)
{
    // The system browser is started directly with its own error box, but without the
    // current-folder default that shell() adds.
    if (!internalBrowser) {
        const int code = m_shell.execute({ openVerb, address, {}, {} });
        ErrorInfo(code);
        return code;
    }
    QString browser = Paths::join(m_programDir, QStringLiteral("Netrude.exe"));
#ifndef Q_OS_WIN
    if (!QFileInfo::exists(browser) && QFileInfo(browser.chopped(4)).isFile())
        browser.chop(4);
#endif
    // The internal browser gets the address as its only argument.
    return shell({ openVerb, browser, { address }, {} });
}

std::optional<LaunchRequest> ScriptRunner::captureRequest(RunnableDocument& document)
{
    if (document.fileName().isEmpty()) {
        document.save();
        return std::nullopt;
    }
    if (document.isModified() && !document.save())
        return std::nullopt;
    const QString path = document.fileName();
    // The extension is lowercased, so ".VBS" is accepted too.
    static const QStringList scripts
        = { QStringLiteral(".vbs"), QStringLiteral(".js"), QStringLiteral(".wsf") };
    if (!scripts.contains(Paths::extension(path).toLower())) {
        m_prompter.information(
            QStringLiteral("Kun scripts (.vbs, .js og .wsf) kan køres i outputvinduet."));
        return std::nullopt;
    }
    // A missing host is reported with the shell's no-association message.
    if (!m_host.available()) {
        ErrorInfo(ShellStart::NoAssociation);
        return std::nullopt;
    }
    // ensurePrefix() returns an empty string when all is ready; otherwise it returns the text to
    // show.
    if (const QString problem = m_host.ensurePrefix(); !problem.isEmpty()) {
        m_prompter.information(problem);
        return std::nullopt;
    }
    // The script runs in its own folder, so relative paths inside it resolve there.
    return m_host.captured(path, {}, folderOf(path));
}
