// SPDX-License-Identifier: GPL-3.0-or-later
#include "commandline.h"

#include <algorithm>
#include <cstdio>

namespace CommandLine {

namespace {

// Qt's own options, with and without a value. QGuiApplication accepts them with one dash or
// two; QApplication removes them from arguments() once it is built.
const char* const qtOptionsWithValue[] = { "platform", "platformpluginpath", "platformtheme",
    "plugin", "qwindowgeometry", "geometry", "qwindowicon", "icon", "qwindowtitle", "title",
    "session", "display", "name", "style", "stylesheet", "qmljsdebugger" };
// These take no value, so one written with "=..." is not taken as a Qt flag and ends up as an
// unknown option.
const char* const qtFlags[] = { "reverse", "widgetcount", "dialogs", "nograb", "dograb", "sync",
    "testability", "visual", "ncols", "cmap" };

// arg is taken by value, so stripping it leaves the caller's text intact. One or two dashes go, so
// "-style" and "--style" both compare as "style"; "---style" keeps a dash and matches nothing.
bool isQtOption(QString arg, bool& takesValue)
{
    arg.remove(0, arg.startsWith(QLatin1String("--")) ? 2 : 1);
    // "-style=fusion" carries its value.
    const qsizetype equals = arg.indexOf(u'=');
    // "-style=fusion" is cut to "style" with inlineValue true, so takesValue ends false and the
    // next argument is not consumed.
    const bool inlineValue = equals >= 0;
    if (inlineValue)
        arg.truncate(equals);
    auto same = [&arg](const char* name) { return arg == QLatin1String(name); };
    if (std::any_of(std::begin(qtOptionsWithValue), std::end(qtOptionsWithValue), same)) {
        takesValue = !inlineValue;
        return true;
    }
    takesValue = false;
    return !inlineValue && std::any_of(std::begin(qtFlags), std::end(qtFlags), same);
}

Parsed error(const Program& program, const QString& text)
{
    Parsed p;
    p.action = Parsed::Action::Error;
    // Both %1 are the command; with "ravnpen" the first line reads "ravnpen: <text>" and the
    // second names "ravnpen --help".
    p.message = QStringLiteral("%1: %2\nSkriv \"%1 --help\" for at se, hvad programmet forstår.\n")
                    .arg(program.command, text);
    return p;
}

Parsed withAction(Parsed::Action action)
{
    Parsed p;
    p.action = action;
    return p;
}

} // namespace

// Index 0, the program's own name, is skipped.
Parsed parse(const QStringList& arguments, const Program& program)
{
    Parsed run;
    bool optionsEnded = false;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& arg = arguments.at(i);
        // A lone "-" is a file name; so is everything after "--".
        if (optionsEnded || arg.size() < 2 || !arg.startsWith(u'-')) {
            // The file test comes before any option test, so after "--" even "--help" is a file,
            // and "" or "-" (shorter than two characters) is a file too.
            run.files << arg;
            continue;
        }
        if (arg == QLatin1String("--")) {
            optionsEnded = true;
            continue;
        }
        // Help and version end the parse at once: files gathered so far are dropped, and a bad
        // option later on the line is never seen.
        if (arg == QLatin1String("--help") || arg == QLatin1String("-h"))
            return withAction(Parsed::Action::Help);
        if (arg == QLatin1String("--version") || arg == QLatin1String("-v"))
            return withAction(Parsed::Action::Version);
        // A mode option must match exactly; "--check=x" is not a mode.
        const auto mode = std::find_if(program.modes.begin(), program.modes.end(),
            [&arg](const Mode& m) { return m.option == arg; });
        if (mode != program.modes.end()) {
            Parsed p = withAction(Parsed::Action::Mode);
            p.mode = arg;
            // Everything after the mode option, dashes included, goes to files unchecked; files
            // seen before it are dropped, and takesFiles is not applied here.
            p.files = arguments.mid(i + 1);
            return p;
        }
        bool takesValue = false;
        if (isQtOption(arg, takesValue)) {
            // For "-style fusion" i steps past "fusion"; when the option is last on the line, e.g.
            // "ravnpen -style", the missing value is an error.
            if (takesValue && ++i >= arguments.size())
                return error(program, QStringLiteral("flaget \"%1\" mangler en værdi").arg(arg));
            continue;
        }
        // Any other argument starting with "-" ends the parse with an error, so "-x" never becomes
        // a file.
        return error(program, QStringLiteral("ukendt flag \"%1\"").arg(arg));
    }
    // Checked only after the whole line is read; the error names the first file, e.g. "programmet
    // åbner ingen filer fra kommandolinjen (\"a.txt\")".
    if (!program.takesFiles && !run.files.isEmpty())
        return error(program,
            QStringLiteral("programmet åbner ingen filer fra kommandolinjen (\"%1\")")
                .arg(run.files.constFirst()));
    return run;
}

QString helpText(const Program& program)
{
    // For a program that takes files this starts "Brug: ravnpen [FLAG] [FIL...]", with the purpose
    // on the next line.
    QString text
        = QStringLiteral("Brug: %1 [FLAG]%2\n%3\n\nFlag:\n")
              .arg(program.command, program.takesFiles ? QStringLiteral(" [FIL...]") : QString(),
                  program.purpose);
    auto line = [&text](const QString& option, const QString& what) {
        // The option column is padded to 20 characters; a longer option is not cut, it only pushes
        // its help text further right.
        text += QStringLiteral("  %1%2\n").arg(option.leftJustified(20), what);
    };
    line(QStringLiteral("-h, --help"), QStringLiteral("vis denne hjælp og afslut"));
    line(QStringLiteral("-v, --version"), QStringLiteral("vis programmets version og afslut"));
    for (const Mode& mode : program.modes)
        line(mode.option + u' ' + mode.argument, mode.help);
    if (program.takesFiles)
        line(QStringLiteral("--"),
            QStringLiteral("resten er filnavne, også når de begynder med \"-\""));
    text += QStringLiteral("\nQt's egne flag (f.eks. -platform, -style) kan også bruges.\n");
    return text;
}

QString versionText(const Program& program)
{
    return QStringLiteral("%1 version %2\n").arg(program.name, program.version);
}

int exitCode(const Parsed& parsed)
{
    // Only errors give 2; help and version give 0, and so would Run and Mode, which answer() never
    // passes here.
    return parsed.action == Parsed::Action::Error ? 2 : 0;
}

// Unlike QCoreApplication::arguments(), this keeps Qt's own options, which parse then skips;
// argv[0] stays first, as parse expects.
QStringList fromArgv(int argc, char* argv[])
{
    QStringList out;
    for (int i = 0; i < argc; ++i)
        out << QString::fromLocal8Bit(argv[i]);
    return out;
}

std::optional<int> answer(const Parsed& parsed, const Program& program)
{
    QString text;
    switch (parsed.action) {
    case Parsed::Action::Run:
    case Parsed::Action::Mode:
        return std::nullopt;
    case Parsed::Action::Help:
        text = helpText(program);
        break;
    case Parsed::Action::Version:
        text = versionText(program);
        break;
    case Parsed::Action::Error:
        // Errors go to stderr, which C leaves unbuffered by default; help and version go to stdout
        // and are flushed below.
        std::fputs(parsed.message.toLocal8Bit().constData(), stderr);
        return exitCode(parsed);
    }
    std::fputs(text.toLocal8Bit().constData(), stdout);
    std::fflush(stdout);
    return exitCode(parsed);
}

} // namespace CommandLine
