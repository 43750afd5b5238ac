// SPDX-License-Identifier: GPL-3.0-or-later
#include "stier.h"

#include "platform/paths.h"

#include <QDir>

namespace {

// The XDG state folder: the user's own, also when the program is installed read-only.
QString stateHome()
{
    // An unset variable or a relative path falls back to "$HOME/.local/state".
    const QString state = qEnvironmentVariable("XDG_STATE_HOME");
    // A relative path in the variable does not count.
    if (state.isEmpty() || QDir::isRelativePath(state))
        return QDir::homePath() + QStringLiteral("/.local/state");
    // cleanPath drops a trailing separator, so "/x/state/" becomes "/x/state" and the join below
    // gives no double separator.
    return QDir::cleanPath(state);
}

} // namespace

// Both roots lose a trailing separator first. For example, "/work/" gives "/work/options", not
// "/work//options". Every other path is plain concatenation of these two roots.
Stier SetStier(const QString& workFolder, const QString& exeDir)
{
    Stier s;
    s.programdir = Paths::withoutTrailingSeparator(workFolder);
    s.optdir = s.programdir + QStringLiteral("/options");
    s.urldir = s.optdir + QStringLiteral("/urllister");
    s.klichedir = s.optdir + QStringLiteral("/klicheer");
    s.bogdir = s.optdir + QStringLiteral("/bogmærker");
    s.objektdir = s.optdir + QStringLiteral("/boxfiler");
    s.strukturdir = s.programdir + QStringLiteral("/strukturobjekter");
    s.strukturfile = s.strukturdir + QStringLiteral("/allestrukturer.txt");
    s.datafile = s.strukturdir + QStringLiteral("/alledata.txt");
    s.udDir = s.strukturdir + QStringLiteral("/udskrifter");
    s.eksemDir = s.strukturdir + QStringLiteral("/beskrivelser");
    s.eksempeldir = s.programdir + QStringLiteral("/Eksempler");

    s.exeDir = Paths::withoutTrailingSeparator(exeDir);
    s.wmidir = s.exeDir + QStringLiteral("/programfiler");
    s.wmiFile = s.wmidir + QStringLiteral("/_wmiClasses.wsf");
    // Only this path comes from the state folder, so it is writable even when the executable's
    // folder is not.
    s.classFile = stateHome() + QStringLiteral("/ravnpen/wmi/classes.txt");
    s.udskrivFile = s.wmidir + QStringLiteral("/_udskrivKode.wsf");
    s.udskrivFileHTML = s.wmidir + QStringLiteral("/_udskrivKodeHTML.wsf");

    s.optfil = s.optdir + QStringLiteral("/mainoptions.txt");
    return s;
}
