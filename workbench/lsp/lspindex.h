// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "lspknowledge.h"
#include "workbench/vbscript/vbsanalysis.h"
#include "workbench/vbscript/vbslexer.h"

#include <memory>
#include <vector>

// One version of a document, analysed: the engine's analysis (diagnostics, scopes, symbols
// with every reference, types) and the tokens, for what the caret stands on. Built off the
// request path and then only read. Places are the engine's: 1-based lines and columns in
// UTF-16 code units.
namespace Lsp {

struct DocumentAnalysis {
    int version = 0;
    QString fileName;
    QString text;
    std::shared_ptr<const Knowledge> knowledge; // the analysis points into its type model
    Vbs::Analysis vbs;
    std::vector<Vbs::Token> tokens; // every block's, in file order, without the End tokens

    // The token covering a place or ending right at it; -1 for none.
    int tokenAt(Vbs::Position at) const;
    // The last token starting before the place; -1 for none.
    int tokenBefore(Vbs::Position at) const;
    // The scope a procedure or class makes; -1 for other symbols.
    int scopeOf(int symbol) const;
    // The object type of the chain of names and calls ending right before token `dot` (a
    // '.'), e.g. FileSystemObject's Folder for "fso.GetFolder(p)."; empty when unknown.
    QString typeBeforeDot(int dot) const;
};

using AnalysisPtr = std::shared_ptr<const DocumentAnalysis>;

// The length of a token in the text (quotes, brackets and signs counted).
int tokenLength(const Vbs::Token& token);

// Analyses one version of a document. fileName decides where the VBScript is (a .wsf's
// script blocks, all of a .vbs).
AnalysisPtr analyseDocument(const QString& text, const QString& fileName, int version,
    std::shared_ptr<const Knowledge> knowledge);

} // namespace Lsp
