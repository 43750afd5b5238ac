// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>

// The fixed texts and tables of the run actions, for the windows that show them.
namespace RunnerTables {

struct Balloon {
    QString title;
    QString text;
};
enum class RunButton { AktiverScript, KorSomCscript };
// The balloon hint of a file panel run button, by whether its action is enabled.
Balloon balloon(RunButton button, bool enabled);

struct ProgramEntry {
    QString caption;
    QString hint;
    QString program; // empty: the entry does something else (see its caption)
};
// The "&Programmer" menu, in order.
QList<ProgramEntry> programMenu();

struct ExampleFolder {
    QString caption;
    QString path;
};
// The "Eksempler" entries of the file panel's folder button, under the work folder.
QList<ExampleFolder> exampleFolders(const QString& workFolder);

// The task script "Opgaver..." opens: in the personal task folder when skiftDir is on and
// that folder exists, else in the current folder.
QString opgaverScript(bool skiftDir, const QString& taskFolder, const QString& currentFolder);

// The fixed web addresses of the URL panel and the menus.
QString defaultAddress(); // a bare host name, for an empty address field
QString homePage();
QString feedbackPage();
QString searchStartPage();

} // namespace RunnerTables
