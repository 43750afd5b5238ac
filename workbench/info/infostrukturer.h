// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QVector>

class StrukturModel;
struct StrukturNode;

// The six information structures the viewer shows, how a structure's files are found, and
// how a topic (a node title) is looked up in the loaded tree.
namespace InfoStrukturer {

enum class Ikonliste { Html, Script, Program };

struct Info {
    const char* operation; // "ProgramInfo", "VbsInfo", ...
    const char* navn; // registration file name, e.g. "CSS.txt"
    Ikonliste ikoner;
    const char* caption; // its item in the viewer's structure menu
    const char* hint;
};

// In the order of the viewer's structure menu; "Program information" comes last.
const QVector<Info>& alle();
const Info* forOperation(const QString& operation);

inline constexpr const char* kProgramStruktur = "Ravnpen.txt";

// Folders and files of one structure under the viewer's registration folder.
struct Filer {
    QString registrering; // strukturdir/N: present when the structure is available
    QString billedmappe;
    QString strukturfile;
    QString datafile;
    QString infomappe; // ends with a separator
    QString htmlmappe;
};
Filer filerFor(const QString& strukturdir, const QString& navn);

// Structure names and node titles: case is ignored for A-Z only, other letters must match.
bool sammeNavn(const QString& a, const QString& b);

// The first node in pre-order titled `emne`; an empty topic gives the first node.
StrukturNode* findEmne(const StrukturModel& model, const QString& emne);
// The next node after `fra` (or after the first node when `fra` is null) titled `tekst`;
// null when none follows.
StrukturNode* soegEfter(const StrukturModel& model, const StrukturNode* fra, const QString& tekst);

// The page file of a node: Infomappe + its data without the icon digit + ".html". Empty
// for a node without data, and for data that would leave the text-file folder.
QString sideFil(const QString& infomappe, const StrukturNode& node);

// Where the address field sends its text: the file in the text-file folder when it is
// there, else the web search with the text appended as typed.
QString adresseMaal(const QString& infomappe, const QString& tekst);
QString soegeAdresse();

} // namespace InfoStrukturer
