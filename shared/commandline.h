// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <QString>
#include <QStringList>

// The command line both programs share: "--help" and "--version" print and end the program,
// an unknown option is an error (exit code 2), everything else is a file name. Qt's own
// options ("-platform offscreen", "-style fusion", ...) pass through untouched, so they keep
// working before QApplication has taken them away.
namespace CommandLine {

// An option that takes the rest of the line ("--check FIL...").
struct Mode {
    QString option;
    QString argument; // shown in the help: "FIL..."
    QString help;
};

struct Program {
    QString command; // "ravnpen"
    QString name; // "Ravnpen"
    QString version; // "0.1"
    QString purpose; // one Danish line under the usage line
    bool takesFiles = false;
    QList<Mode> modes;
};

struct Parsed {
    enum class Action { Run, Help, Version, Mode, Error };
    Action action = Action::Run;
    QString mode; // the mode option for Action::Mode
    QStringList files; // for Run: the file names; for Mode: what follows the mode option
    QString message; // for Error: the Danish text for stderr
};

// arguments are the whole command line, the program's own name first.
Parsed parse(const QStringList& arguments, const Program& program);

// What "--help" and "--version" print.
QString helpText(const Program& program);
QString versionText(const Program& program);

// The process exit code that goes with a parse that ends the program.
int exitCode(const Parsed& parsed);

// The command line as main() gets it, before any Qt application object exists.
QStringList fromArgv(int argc, char* argv[]);

// Prints the help, the version or the error and gives the exit code when the parse ends the
// program; nothing for Run and Mode.
std::optional<int> answer(const Parsed& parsed, const Program& program);

} // namespace CommandLine
