// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "vbstypemodel.h"

#include <QStringList>
#include <QTextStream>

// "ravnpen --lint [--format=gcc|sarif] FILE...": the analysis of scripts for pipelines and
// other editors.
//
// gcc (the default) prints one line per report, FILE:LINE:COLUMN: fejl|advarsel: TEXT [code],
// the form compilers use and editors' quick-fix lists read. sarif writes one SARIF 2.1.0
// log with a run whose rules are the codes and whose results carry level, message and
// region; columns count UTF-16 code units, as QString positions do.
//
// Exit status: 2 when an argument is wrong or a file cannot be read (the other files are
// still analysed), else 1 when any report is a "fejl", else 0.
//
// A plain script above 8 MB is read line by line and parsed in pieces of about 20,000 lines
// cut between top-level procedures, so memory stays bounded whatever the file's size; for
// such a file only syntax and the parser's checks are reported.
namespace Vbs {

struct LintTool {
    QString name; // "ravnpen"
    QString version;
    qint64 wholeFileBytes = 8 << 20; // larger plain scripts are read in pieces
    int pieceLines = 20000;
};

int runLint(const QStringList& arguments, const TypeModel& model, const LintTool& tool,
    QTextStream& out, QTextStream& err);

} // namespace Vbs
