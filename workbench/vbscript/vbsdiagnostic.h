// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>

// What the VBScript analysis reports: values a caller lists, marks or prints as it likes.
namespace Vbs {

// A place in the text: 1-based line and column, the column counted in characters of the
// line (a tab is one character), as QString positions count them.
struct Position {
    int line = 1;
    int column = 1;
    bool operator==(const Position&) const = default;
};

enum class Severity {
    Fejl, // the script engine refuses the script, or it stops when it gets there
    Advarsel // probably a mistake, but the script runs
};

// "fejl" or "advarsel", as the reports print it.
QString severityName(Severity severity);

// Stable codes: tools and users filter on them, so they never change meaning.
namespace Code {
inline constexpr char Syntaks[] = "syntaks";
inline constexpr char DobbeltDefinition[] = "dobbelt-definition";
inline constexpr char ParentesKald[] = "parentes-kald";
} // namespace Code

struct Diagnostic {
    QString code;
    Severity severity = Severity::Fejl;
    Position position;
    QString text; // Danish, one sentence without a full stop
    // Just after the wrong token or name, on its line, so an editor underlines all of it;
    // one character after position where nothing longer starts there. Set by analyse().
    Position end = {};
    bool operator==(const Diagnostic&) const = default;
};

using Diagnostics = QList<Diagnostic>;

} // namespace Vbs
