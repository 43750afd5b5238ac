// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "vbsdiagnostic.h"

#include <QList>
#include <QString>

// Where the VBScript of a file is: all of a .vbs, the VBScript elements of a .wsf, .wsc or
// .hta page.
namespace Vbs {

struct ScriptBlock {
    QString text; // the element's content, its CDATA marks blanked so columns stay
    Position start; // where the content begins in the file
};

// True for the markup files whose VBScript sits in <script> elements: .wsf, .wsc, .hta,
// .htm, .html (by the name's extension, without regard to case).
bool isMarkupFile(const QString& fileName);

// The VBScript blocks of a markup text, in file order: every <script> element whose language
// or type names VBScript (not the encoded "VBScript.Encode"), with its content exactly as it
// stands in the file, so each block's lines are the file's lines. Elements inside markup
// comments and elements with no content (src="...") give nothing. A leading "<!--" and a
// trailing "-->" that old pages put around their script are blanked as browsers skip them.
QList<ScriptBlock> scriptBlocks(const QString& markup);

// The blocks of any script file: the whole text for a plain script, scriptBlocks() for
// markup files.
QList<ScriptBlock> scriptBlocksOf(const QString& text, const QString& fileName);

// Everything the analysis says about a file's text, ordered by position: the syntax of
// each block and the checks of checkProgram().
Diagnostics analyseFile(const QString& text, const QString& fileName);

} // namespace Vbs
