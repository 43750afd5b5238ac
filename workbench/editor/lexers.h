// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dockind.h"

#include <Qsci/qscilexer.h>

// Scintilla's own VBScript lexer, which QScintilla carries but does not wrap.
class VBScriptLexer : public QsciLexer {
    Q_OBJECT
public:
    using QsciLexer::QsciLexer;
    const char* language() const override { return "VBScript"; }
    const char* lexer() const override { return "vbscript"; }
    QString description(int style) const override;
    const char* keywords(int set) const override;
    QColor defaultColor(int style) const override;
    QFont defaultFont(int style) const override;
    bool defaultEolFill(int style) const override;
    bool caseSensitive() const override { return false; }
};

// Scintilla's own PowerShell lexer.
class PowerShellLexer : public QsciLexer {
    Q_OBJECT
public:
    using QsciLexer::QsciLexer;
    const char* language() const override { return "PowerShell"; }
    const char* lexer() const override { return "powershell"; }
    QString description(int style) const override;
    const char* keywords(int set) const override;
    QColor defaultColor(int style) const override;
    bool caseSensitive() const override { return false; }
};

// The lexer for a kind of highlighting; nullptr for plain text.
QsciLexer* makeLexer(Highlight highlight, QObject* parent);

// On a dark page (the style's dark variant) every style of the lexer gets the page's colour
// and a lighter shade of its own colour, hue kept, so the highlighting stays readable.
// Nothing changes on a light page.
void fitLexerToPage(QsciLexer* lexer, const QColor& paper);
// A text colour readable on the dark page.
QColor lightenForDarkPage(const QColor& color);

// Keeps keywords bold in the document's font after the font has been set for all styles.
void applyLexerStyleFonts(QsciLexer* lexer, const QFont& font);
