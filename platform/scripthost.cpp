// SPDX-License-Identifier: GPL-3.0-or-later
#include "scripthost.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

// wineboot may take this long (five minutes) while it builds a new prefix; stopping the wineserver
// gets ten seconds.
constexpr int prefixTimeoutMs = 300000;
constexpr int stopTimeoutMs = 10000;

} // namespace

// The prefix is kept absolute and cleaned, so a relative argument is resolved against the current
// folder once, here, and WINEPREFIX and every existence check see the same path.
ScriptHost::ScriptHost(Launcher& launcher, QString prefix, QString hostScript)
    : m_launcher(launcher)
    , m_prefix(QDir::cleanPath(QDir(prefix).absolutePath()))
    , m_hostScript(std::move(hostScript))
{ }

QString ScriptHost::defaultPrefix()
{
    // When the system names no data folder, the XDG default under the home folder stands in,
    // giving for example /home/u/.local/share/ravnpen/wine.
    QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (data.isEmpty())
        data = QDir::homePath() + QStringLiteral("/.local/share");
    return QDir::cleanPath(QDir(data).absolutePath() + QStringLiteral("/ravnpen/wine"));
}

QString ScriptHost::hostScriptIn(const QString& programDir)
{
    return programDir + QStringLiteral("/programfiler/scriptvaert.js");
}

QString ScriptHost::windowsPath(const QString& linuxPath)
{
    QString path = linuxPath;
    // Every slash becomes a backslash, and only an absolute path gets the drive letter:
    // "/tmp/x.js" becomes Z:\tmp\x.js, while "sub/x.js" becomes sub\x.js.
    path.replace(u'/', u'\\');
    if (linuxPath.startsWith(u'/'))
        path.prepend(QStringLiteral("Z:"));
    return path;
}

QString ScriptHost::preparingText()
{
    return QStringLiteral(
        "Gør Wine klar til at køre scripts første gang. Det tager et øjeblik ...");
}

bool ScriptHost::available() const
{
    // Only that a wine program is found is checked; whether the prefix exists is left to
    // ensurePrefix.
    return !m_launcher.findProgram(QStringLiteral("wine")).isEmpty();
}

QStringList ScriptHost::environment() const
{
    return { QStringLiteral("WINEPREFIX=") + m_prefix, QStringLiteral("WINEDEBUG=-all"),
        QStringLiteral("LC_ALL=C.UTF-8") };
}

void ScriptHost::setPreparingNotice(std::function<void(const QString&)> notice)
{
    m_notice = std::move(notice);
}

bool ScriptHost::prefixReady() const
{
    // Wine writes its registry files lazily; the script host itself is there once wineboot ends.
    return QFileInfo::exists(m_prefix + QStringLiteral("/drive_c/windows/system32/cscript.exe"));
}

QString ScriptHost::ensurePrefix()
{
    // Once cscript.exe is in the prefix, nothing is run and no notice is shown; a failed earlier
    // attempt leaves it missing, so the next call tries again.
    if (prefixReady())
        return {};
    if (m_notice)
        m_notice(preparingText());
    // Only the parent folder is made here; the prefix folder itself is left to wineboot.
    QDir().mkpath(QFileInfo(m_prefix).path());
    LaunchRequest boot { m_launcher.findProgram(QStringLiteral("wine")),
        { QStringLiteral("wineboot"), QStringLiteral("-i") }, QString(), environment() };
    // No Mono or Gecko is installed: keep wineboot from offering to fetch them.
    boot.environment << QStringLiteral("WINEDLLOVERRIDES=mscoree,mshtml=d");
    // run waits until wineboot ends or the timeout passes.
    const int code = m_launcher.run(boot, prefixTimeoutMs);
    // A zero exit code is not enough: cscript.exe must also be present afterwards.
    if (code != 0 || !prefixReady())
        return QStringLiteral("Wine kunne ikke gøres klar til at køre scripts i %1.").arg(m_prefix);
    return {};
}

std::optional<LaunchRequest> ScriptHost::prepare(const WineJob& job)
{
    // The request is built first, so an empty program (no terminal for a console job, or an
    // unknown kind) is refused before Wine or the prefix is looked at; the error text from
    // ensurePrefix is dropped and the caller only gets nothing.
    const LaunchRequest r = request(job);
    if (r.program.isEmpty() || !available() || !ensurePrefix().isEmpty())
        return std::nullopt;
    return r;
}

LaunchRequest ScriptHost::request(const WineJob& job) const
{
    switch (job.kind) {
    case WineJob::Kind::Script:
        return windowed(job.file, job.arguments, job.workingFolder);
    case WineJob::Kind::Batch:
        return console(QStringList { QStringLiteral("/c"), windowsPath(job.file) } + job.arguments,
            job.workingFolder);
    case WineJob::Kind::Program:
        return windowsProgram(windowsPath(job.file), job.arguments, job.workingFolder);
    case WineJob::Kind::Console:
        return console(job.arguments, job.workingFolder);
    case WineJob::Kind::NamedProgram:
        // NamedProgram already carries a Windows name such as notepad.exe, so it is passed without
        // path conversion.
        return windowsProgram(job.file, job.arguments, job.workingFolder);
    }
    // An unmatched kind yields an empty program, which prepare treats as no request.
    return {};
}

LaunchRequest ScriptHost::hostRequest(const QString& exe, const QString& script,
    const QStringList& arguments, const QString& workingFolder) const
{
    // Set through the mutable field even in this const method, each time a windowed or captured
    // request is built, whether or not it is ever started.
    m_scriptRequested = true;
    // Word order: wine, wscript.exe or cscript.exe, //nologo, the host script, then the user's
    // script and its arguments, both scripts as Windows paths.
    LaunchRequest r { m_launcher.findProgram(QStringLiteral("wine")),
        { exe, QStringLiteral("//nologo"), windowsPath(m_hostScript), windowsPath(script) },
        workingFolder, environment() };
    r.arguments += arguments;
    return r;
}

LaunchRequest ScriptHost::windowed(
    const QString& script, const QStringList& arguments, const QString& workingFolder) const
{
    return hostRequest(QStringLiteral("wscript.exe"), script, arguments, workingFolder);
}

LaunchRequest ScriptHost::captured(
    const QString& script, const QStringList& arguments, const QString& workingFolder) const
{
    return hostRequest(QStringLiteral("cscript.exe"), script, arguments, workingFolder);
}

QStringList ScriptHost::consoleScriptWords(const QString& script) const
{
    return { QStringLiteral("cscript"), QStringLiteral("//nologo"), windowsPath(m_hostScript),
        windowsPath(script) };
}

QString ScriptHost::terminal() const
{
    QString t = m_launcher.findProgram(QStringLiteral("x-terminal-emulator"));
    if (t.isEmpty())
        t = m_launcher.findProgram(QStringLiteral("xterm"));
    return t;
}

LaunchRequest ScriptHost::console(
    const QStringList& cmdArguments, const QString& workingFolder) const
{
    // With no terminal the whole request is empty, and prepare refuses it by its empty program.
    const QString term = terminal();
    if (term.isEmpty())
        return {};
    // Every Debian terminal takes "-e program arguments..." as separate words.
    LaunchRequest r { term,
        { QStringLiteral("-e"), m_launcher.findProgram(QStringLiteral("wine")),
            QStringLiteral("cmd.exe") },
        workingFolder, environment() };
    r.arguments += cmdArguments;
    return r;
}

LaunchRequest ScriptHost::windowsProgram(
    const QString& exe, const QStringList& arguments, const QString& workingFolder) const
{
    LaunchRequest r { m_launcher.findProgram(QStringLiteral("wine")), { exe }, workingFolder,
        environment() };
    r.arguments += arguments;
    return r;
}

QString ScriptHost::windowsProgramName(const QString& name) const
{
    // Lowercased and given .exe when missing, so "Regedit" is looked up as regedit.exe.
    QString exe = name.toLower();
    if (!exe.endsWith(QStringLiteral(".exe")))
        exe += QStringLiteral(".exe");
    // A name with any path separator is refused, so the lookup stays inside system32.
    if (exe.contains(u'/') || exe.contains(u'\\'))
        return {};
    return QFileInfo::exists(m_prefix + QStringLiteral("/drive_c/windows/system32/") + exe)
        ? exe
        : QString();
}

void ScriptHost::stopServer()
{
    // When the prefix folder is missing or wineserver is not found, nothing is run; otherwise the
    // call waits up to stopTimeoutMs.
    if (!QFileInfo::exists(m_prefix))
        return;
    const QString server = m_launcher.findProgram(QStringLiteral("wineserver"));
    if (server.isEmpty())
        return;
    m_launcher.run({ server, { QStringLiteral("-k") }, QString(), environment() }, stopTimeoutMs);
}
