// SPDX-License-Identifier: GPL-3.0-or-later
#include "shellstart.h"

#include "launcher.h"
#include "scripthost.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

namespace {

// Case-insensitive, with or without .exe: "CMD", "cmd.exe" and "Cmd.Exe" all match "cmd".
bool isWindowsName(const QString& name, const char* bare)
{
    const QString n = name.toLower();
    const QString b = QLatin1String(bare);
    return n == b || n == b + QStringLiteral(".exe");
}

// Compares the first four bytes with the ELF magic 0x7f E L F; an unreadable or shorter file
// counts as not ELF.
bool isElf(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly)
        && f.read(4)
        == QByteArray("\x7f"
                      "ELF",
            4);
}

bool looksLikeAddress(const QString& s)
{
    static const QStringList schemes { QStringLiteral("http://"), QStringLiteral("https://"),
        QStringLiteral("ftp://"), QStringLiteral("mailto:"), QStringLiteral("file://") };
    for (const QString& scheme : schemes) {
        if (s.startsWith(scheme, Qt::CaseInsensitive))
            return true;
    }
    return s.startsWith(QStringLiteral("www."), Qt::CaseInsensitive);
}

// Editors that need a terminal to show anything.
bool isTerminalEditor(const QString& program)
{
    static const QStringList names { QStringLiteral("vi"), QStringLiteral("vim"),
        QStringLiteral("nvim"), QStringLiteral("nano"), QStringLiteral("pico"),
        QStringLiteral("joe"), QStringLiteral("jed"), QStringLiteral("mcedit"),
        QStringLiteral("micro"), QStringLiteral("ne"), QStringLiteral("ed"),
        QStringLiteral("emacs"), QStringLiteral("mg"), QStringLiteral("vim.basic"),
        QStringLiteral("vim.tiny"), QStringLiteral("editor") };
    // Only the file name is compared, so /usr/bin/vim and vim both match.
    return names.contains(QFileInfo(program).fileName());
}

} // namespace

ShellStart::ShellStart(Launcher& launcher, ScriptHost& host)
    : m_launcher(launcher)
    , m_host(host)
{ }

int ShellStart::execute(const ShellRequest& request)
{
    // An empty verb means open, verbs compare case-insensitively, and any verb other than open or
    // edit answers 31.
    const QString verb = request.verb.isEmpty() ? QStringLiteral("open") : request.verb.toLower();
    if (verb != QLatin1String("open") && verb != QLatin1String("edit"))
        return NoAssociation;
    // The folder is checked before the file, so a missing folder reports 3 even when the file is
    // empty too; a relative folder is made absolute against the current folder.
    QString folder = request.workingFolder;
    if (folder.isEmpty())
        folder = QDir::currentPath();
    else if (!QFileInfo(folder).isDir())
        return PathNotFound;
    folder = QDir(folder).absolutePath();
    if (request.file.isEmpty())
        return FileNotFound;
    if (verb == QLatin1String("edit"))
        return edit(request.file, folder);
    return open(request.file, request.arguments, folder);
}

int ShellStart::open(const QString& file, const QStringList& arguments, const QString& folder)
{
    if (looksLikeAddress(file))
        return openAddress(file, folder);
    // A name without a slash that is not a file in the folder is treated as a command: "notepad"
    // goes to openCommand, while "./notepad" goes to openFile and may report not found.
    const bool bare = !file.contains(u'/');
    const QString path = QDir(folder).absoluteFilePath(file);
    if (bare && !QFileInfo::exists(path))
        return openCommand(file, arguments, folder);
    return openFile(path, arguments, folder);
}

int ShellStart::openCommand(
    const QString& name, const QStringList& arguments, const QString& folder)
{
    using Kind = WineJob::Kind;
    if (isWindowsName(name, "cmd"))
        return startWine({ Kind::Console, {}, arguments, folder });
    // cscript runs inside a cmd window kept open by /K, so "cscript t.vbs" becomes cmd.exe /K
    // cscript t.vbs.
    if (isWindowsName(name, "cscript"))
        return startWine(
            { Kind::Console, {}, QStringList { QStringLiteral("/K"), name } + arguments, folder });
    if (isWindowsName(name, "wscript"))
        return startWine({ Kind::NamedProgram, QStringLiteral("wscript.exe"), arguments, folder });
    // A program on the search path wins over Wine's own; "gedit.exe" falls back to gedit when no
    // gedit.exe is found.
    QString program = m_launcher.findProgram(name);
    if (program.isEmpty() && name.endsWith(QStringLiteral(".exe"), Qt::CaseInsensitive))
        program = m_launcher.findProgram(name.chopped(4));
    if (!program.isEmpty())
        return start({ program, arguments, folder, {} });
    // Windows programs typed by name ("notepad", "regedit") are Wine's own.
    const QString windows = m_host.windowsProgramName(name);
    if (!windows.isEmpty())
        return startWine({ Kind::NamedProgram, windows, arguments, folder });
    return FileNotFound;
}

int ShellStart::openAddress(const QString& address, const QString& folder)
{
    const QString opener = m_launcher.findProgram(QStringLiteral("xdg-open"));
    if (opener.isEmpty())
        return NoAssociation;
    QString target = address;
    if (target.startsWith(QStringLiteral("www."), Qt::CaseInsensitive))
        target.prepend(QStringLiteral("https://"));
    const LaunchRequest request { opener, { target }, folder, {} };
    if (!m_addressFailed)
        return start(request);
    // The lambda holds its own copy of the callback, so a later setAddressFailed does not change
    // what this start reports.
    auto failed = m_addressFailed;
    if (m_launcher.startWatched(
            request, m_addressContext, [failed, address](int) { failed(address); }))
        return Started;
    // A failed start maps as in start(): 5 when xdg-open exists, else 2.
    return QFileInfo::exists(opener) ? AccessDenied : FileNotFound;
}

int ShellStart::openFile(const QString& path, const QStringList& arguments, const QString& folder)
{
    const QFileInfo info(path);
    // A missing file reports 2 when its folder exists and 3 when the folder is missing too.
    if (!info.exists())
        return info.dir().exists() ? FileNotFound : PathNotFound;
    if (!info.isReadable())
        return AccessDenied;
    // Folders get no extension, so a folder named "x.vbs" is not sent to Wine and ends at
    // xdg-open.
    const QString ext = info.isDir() ? QString() : info.suffix().toLower();
    static const QStringList scripts { QStringLiteral("vbs"), QStringLiteral("vbe"),
        QStringLiteral("js"), QStringLiteral("jse"), QStringLiteral("wsf") };
    using Kind = WineJob::Kind;
    if (scripts.contains(ext))
        return startWine({ Kind::Script, path, arguments, folder });
    if (ext == QLatin1String("bat") || ext == QLatin1String("cmd"))
        return startWine({ Kind::Batch, path, arguments, folder });
    // A .exe that is really an ELF binary falls through to the direct start below.
    if (ext == QLatin1String("exe") && !isElf(path))
        return startWine({ Kind::Program, path, arguments, folder });
    if (ext == QLatin1String("ps1")) {
        const QString pwsh = m_launcher.findProgram(QStringLiteral("pwsh"));
        if (pwsh.isEmpty())
            return NoAssociation;
        return start(
            { pwsh, QStringList { QStringLiteral("-File"), path } + arguments, folder, {} });
    }
    // Only executables with no extension or an ELF .exe start directly; an executable .sh goes to
    // xdg-open like any other file.
    if (!info.isDir() && info.isExecutable() && (ext.isEmpty() || ext == QLatin1String("exe")))
        return start({ path, arguments, folder, {} });
    const QString opener = m_launcher.findProgram(QStringLiteral("xdg-open"));
    if (opener.isEmpty())
        return NoAssociation;
    return start({ opener, { path }, folder, {} });
}

int ShellStart::edit(const QString& file, const QString& folder)
{
    const QString path = QDir(folder).absoluteFilePath(file);
    const QFileInfo info(path);
    if (!info.exists())
        return info.dir().exists() ? FileNotFound : PathNotFound;
    // $VISUAL is tried before $EDITOR; each value is split like a shell command, so "code --wait"
    // gives program code with --wait before the path.
    for (const char* variable : { "VISUAL", "EDITOR" }) {
        QStringList words = QProcess::splitCommand(qEnvironmentVariable(variable));
        if (words.isEmpty())
            continue;
        const QString program = m_launcher.findProgram(words.takeFirst());
        if (program.isEmpty())
            continue;
        // A terminal editor runs as terminal -e program words path; without a terminal the next
        // variable, then the list below, is tried.
        if (!isTerminalEditor(program))
            return start({ program, words << path, folder, {} });
        const QString term = m_host.terminal();
        if (!term.isEmpty())
            return start({ term, QStringList { QStringLiteral("-e"), program } + words << path,
                folder, {} });
    }
    // Desktop editors in a fixed order, ending with xdg-open, which opens the file with whatever
    // it associates.
    static const char* const editors[] = { "gnome-text-editor", "gedit", "kate", "kwrite",
        "mousepad", "xed", "pluma", "featherpad", "geany", "leafpad", "xdg-open" };
    for (const char* name : editors) {
        const QString program = m_launcher.findProgram(QLatin1String(name));
        if (!program.isEmpty())
            return start({ program, { path }, folder, {} });
    }
    return NoAssociation;
}

int ShellStart::startWine(const WineJob& job)
{
    const std::optional<LaunchRequest> request = m_host.prepare(job);
    // Every reason prepare gives nothing (no Wine, no terminal, no prefix) answers 31.
    return request ? start(*request) : NoAssociation;
}

int ShellStart::start(const LaunchRequest& request)
{
    if (m_launcher.start(request))
        return Started;
    // A failed start is 5 when the program file exists and 2 when it does not.
    return QFileInfo::exists(request.program) ? AccessDenied : FileNotFound;
}

QStringList ShellStart::splitParameters(const QString& parameters)
{
    QStringList out;
    QString word;
    bool inWord = false;
    bool quoted = false;
    // Quotes toggle grouping and still mark a word, so a "" pair outside quotes yields an empty
    // argument: a "b c" "" gives a, b c and an empty word; ab"c d"e is the single word abc de.
    for (qsizetype i = 0; i < parameters.size(); ++i) {
        const QChar c = parameters.at(i);
        if (c == u'"') {
            // Inside quotes a doubled quote is one literal quote and keeps the group open: "say
            // ""hi""" gives say "hi".
            if (quoted && i + 1 < parameters.size() && parameters.at(i + 1) == u'"') {
                word += u'"';
                ++i;
            } else {
                quoted = !quoted;
            }
            inWord = true;
        } else if (!quoted && (c == u' ' || c == u'\t')) {
            if (inWord)
                out << word;
            word.clear();
            inWord = false;
        } else {
            word += c;
            inWord = true;
        }
    }
    if (inWord)
        out << word;
    return out;
}
