// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// What a document's extension makes of its window. Compared exactly with lower-case
// extensions, so "Report.RTF" is an ordinary text document.
enum class DocKind { Rich, Script, Web, Text };

enum class DocToolbar { REbar, vbBar, htmlBar, txtBar };

struct KindTraits {
    DocKind kind;
    bool rich; // rich text; otherwise plain
    bool wordWrap;
    DocToolbar toolbar;
    bool scriptPanel; // the script settings panel and the script menu entries
    bool docScript;
};

KindTraits kindTraits(const QString& docExt);

// The caption name of a document: "3. test.vbs" when named, "Vbs dokument: 4" for a new
// document with an extension, "Dokument: 1" without one.
QString capNavnFor(int docNo, const QString& filnavn, const QString& docExt);

// How the file's text is highlighted; by the extension in any letter case.
enum class Highlight { None, VBScript, Html, JavaScript, Css, Xml, Batch, PowerShell };
Highlight highlightFor(const QString& docExt);
