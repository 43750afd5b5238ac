// SPDX-License-Identifier: GPL-3.0-or-later
#include "lexers.h"

#include <algorithm>
#include <Qsci/qscilexerbatch.h>
#include <Qsci/qscilexercss.h>
#include <Qsci/qscilexerhtml.h>
#include <Qsci/qscilexerjavascript.h>
#include <Qsci/qscilexerxml.h>

namespace {

// Scintilla's style numbers for the VB lexer.
enum VbStyle {
    // Keep this order. Each value's position is the style number Scintilla's VBScript lexer uses,
    // so Identifier is 7 and Keyword4 is 12.
    Default,
    Comment,
    Number,
    Keyword,
    String,
    Preprocessor,
    Operator,
    Identifier,
    Date,
    StringEol,
    Keyword2,
    Keyword3,
    Keyword4
};

// These colours suit a light page; fitLexerToPage passes each one through lightenForDarkPage when
// the page is dark.
const QColor kKeyword(0x1F, 0x4E, 0x9A);
const QColor kComment(0x5F, 0x8A, 0x5F);
const QColor kString(0xA3, 0x3B, 0x1E);
const QColor kNumber(0xB3, 0x5C, 0x00);
const QColor kFunction(0x0E, 0x74, 0x76);
const QColor kObject(0x7A, 0x3E, 0x9D);
const QColor kText(0x1E, 0x24, 0x2C);

} // namespace

// A non-empty name marks a style as one in use. fitLexerToPage recolours only described styles, so
// a number that returns an empty string keeps its light-page colour.
QString VBScriptLexer::description(int style) const
{
    switch (style) {
    case Default:
        return QStringLiteral("Standard");
    case Comment:
        return QStringLiteral("Kommentar");
    case Number:
        return QStringLiteral("Tal");
    case Keyword:
        return QStringLiteral("Nøgleord");
    case String:
        return QStringLiteral("Tekst");
    case Preprocessor:
        return QStringLiteral("Forbehandling");
    case Operator:
        return QStringLiteral("Operator");
    case Identifier:
        return QStringLiteral("Navn");
    case Date:
        return QStringLiteral("Dato");
    case StringEol:
        return QStringLiteral("Uafsluttet tekst");
    case Keyword2:
        return QStringLiteral("Funktion");
    case Keyword3:
        return QStringLiteral("Objekt");
    case Keyword4:
        return QStringLiteral("Konstant");
    }
    return {};
}

// Lists 1 to 4 feed the Keyword, Keyword2, Keyword3 and Keyword4 styles. They are in lower case,
// as caseSensitive() is false. Any other set number gives nullptr, meaning no list.
const char* VBScriptLexer::keywords(int set) const
{
    switch (set) {
    case 1:
        return "and as byref byval call case class const dim do each else elseif empty end eqv "
               "erase error exit explicit false for function get goto if imp in is let loop mod "
               "new next not nothing null on option or preserve private property public randomize "
               "redim rem resume select set step stop sub then to true until wend while with xor";
    case 2:
        return "abs array asc atn cbool cbyte ccur cdate cdbl chr chrw cint clng cos createobject "
               "csng cstr date dateadd datediff datepart dateserial datevalue day escape eval exp "
               "filter fix formatcurrency formatdatetime formatnumber formatpercent getlocale "
               "getobject getref hex hour inputbox instr instrrev int isarray isdate isempty "
               "isnull "
               "isnumeric isobject join lbound lcase left len log ltrim mid minute month monthname "
               "msgbox now oct replace rgb right rnd round rtrim scriptengine second setlocale sgn "
               "sin space split sqr strcomp string strreverse tan time timer timeserial timevalue "
               "trim typename ubound ucase unescape vartype weekday weekdayname year";
    case 3:
        return "wscript err";
    case 4:
        return "vbcrlf vbcr vblf vbtab vbnewline vbnullstring vbnullchar vbtrue vbfalse vbyes vbno "
               "vbok vbcancel vbokonly vbokcancel vbyesno vbyesnocancel vbinformation vbcritical "
               "vbexclamation vbquestion vbbinarycompare vbtextcompare vbobjecterror";
    }
    return nullptr;
}

// Preprocessor, Date and Keyword3 share the object colour, and constants (Keyword4) take the
// number colour. Default, Identifier and any unknown number fall to the plain text colour.
QColor VBScriptLexer::defaultColor(int style) const
{
    switch (style) {
    case Comment:
        return kComment;
    case Number:
        return kNumber;
    case Keyword:
        return kKeyword;
    case String:
    case StringEol:
        return kString;
    case Preprocessor:
        return kObject;
    case Operator:
        return QColor(0x4A, 0x55, 0x66);
    case Date:
        return kObject;
    case Keyword2:
        return kFunction;
    case Keyword3:
        return kObject;
    case Keyword4:
        return kNumber;
    default:
        return kText;
    }
}

// The italics set here are lost once applyFont gives every style the document font, so
// applyLexerStyleFonts sets them again.
QFont VBScriptLexer::defaultFont(int style) const
{
    QFont f = QsciLexer::defaultFont(style);
    if (style == Comment)
        f.setItalic(true);
    return f;
}

// Only an unterminated string fills its background to the end of the line.
bool VBScriptLexer::defaultEolFill(int style) const
{
    return style == StringEol;
}

// The names are indexed by style number, 0 to 16, so the count 17 must match the array. Style 8,
// "Nøgleord", is the one applyLexerStyleFonts makes bold.
QString PowerShellLexer::description(int style) const
{
    static const char* const names[] = { "Standard", "Kommentar", "Tekst", "Tegn", "Tal",
        "Variabel", "Operator", "Navn", "Nøgleord", "Cmdlet", "Alias", "Funktion", "Bruger",
        "Kommentarblok", "Here-tekst", "Here-tegn", "Dokumentation" };
    return style >= 0 && style < 17 ? QString::fromUtf8(names[style]) : QString();
}

const char* PowerShellLexer::keywords(int set) const
{
    switch (set) {
    case 1:
        return "begin break catch class continue data do dynamicparam else elseif end enum exit "
               "filter finally for foreach function if in param process return switch throw trap "
               "try until using while";
    case 2:
        return "get-childitem get-content set-content add-content get-item copy-item move-item "
               "remove-item new-item rename-item test-path write-host write-output write-error "
               "get-process stop-process get-service start-service stop-service get-date "
               "get-ciminstance get-wmiobject select-object where-object foreach-object "
               "sort-object measure-object out-file import-csv export-csv invoke-command";
    case 3:
        return "cd dir ls cat echo copy cp move mv del rm type gci gc sc ps kill sort where select";
    }
    return nullptr;
}

// The style numbers follow the names array. 1, 13 and 16 are the comment kinds; 2, 3, 14 and 15
// are strings and here-strings; 9 to 11 are cmdlet, alias and function. Style 12, "Bruger", falls
// to the plain text colour.
QColor PowerShellLexer::defaultColor(int style) const
{
    switch (style) {
    case 1:
    case 13:
    case 16:
        return kComment;
    case 2:
    case 3:
    case 14:
    case 15:
        return kString;
    case 4:
        return kNumber;
    case 5:
        return kObject;
    case 8:
        return kKeyword;
    case 9:
    case 10:
    case 11:
        return kFunction;
    default:
        return kText;
    }
}

// Each call makes a new lexer owned by `parent` as a QObject child. Highlight::None, and any value
// not listed, gives nullptr.
QsciLexer* makeLexer(Highlight highlight, QObject* parent)
{
    switch (highlight) {
    case Highlight::VBScript:
        return new VBScriptLexer(parent);
    case Highlight::Html:
        return new QsciLexerHTML(parent);
    case Highlight::JavaScript:
        return new QsciLexerJavaScript(parent);
    case Highlight::Css:
        return new QsciLexerCSS(parent);
    case Highlight::Xml:
        return new QsciLexerXML(parent);
    case Highlight::Batch:
        return new QsciLexerBatch(parent);
    case Highlight::PowerShell:
        return new PowerShellLexer(parent);
    case Highlight::None:
        break;
    }
    return nullptr;
}

QColor lightenForDarkPage(const QColor& color)
{
    const QColor hsl = color.toHsl();
    // Mid-light shades keep their hue visible on the dark page; darker inks end up lighter.
    const double l = std::clamp(0.70 + (0.5 - hsl.lightnessF()) * 0.25, 0.0, 1.0);
    // Qt reports hue −1 for grey colours; fromHslF needs 0 to 1, and with no saturation the hue
    // chosen does not matter.
    return QColor::fromHslF(hsl.hslHueF() < 0 ? 0 : hsl.hslHueF(), hsl.hslSaturationF(), l).toRgb();
}

void fitLexerToPage(QsciLexer* lexer, const QColor& paper)
{
    // A null lexer means plain text. A lightness from 128 to 255 counts as a light page and keeps
    // the lexer's own colours.
    if (!lexer || paper.lightness() >= 128)
        return;
    // Scintilla has at most 128 styles (some lexers use the upper ones for embedded code).
    for (int style = 0; style < 128; ++style) {
        // Lexers such as HTML leave gaps among their style numbers, and those gaps have no
        // description.
        if (lexer->description(style).isEmpty())
            continue;
        lexer->setColor(lightenForDarkPage(lexer->defaultColor(style)), style);
        lexer->setPaper(paper, style);
    }
    // The defaults are also set, so text that falls outside every described style still matches
    // the page.
    lexer->setDefaultPaper(paper);
    lexer->setDefaultColor(lightenForDarkPage(lexer->defaultColor()));
}

// Lexers not named here, such as CSS, XML and Batch, get no extra bold or italic. The font is
// copied, so the family and size stay the document's.
void applyLexerStyleFonts(QsciLexer* lexer, const QFont& font)
{
    QFont bold = font;
    bold.setBold(true);
    QFont italic = font;
    italic.setItalic(true);
    if (qobject_cast<VBScriptLexer*>(lexer)) {
        lexer->setFont(bold, Keyword);
        lexer->setFont(italic, Comment);
    } else if (qobject_cast<PowerShellLexer*>(lexer)) {
        // 8 is the PowerShell keyword style.
        lexer->setFont(bold, 8);
    } else if (qobject_cast<QsciLexerHTML*>(lexer)) {
        // In HTML only the keywords of embedded VBScript and JavaScript are made bold.
        lexer->setFont(bold, QsciLexerHTML::VBScriptKeyword);
        lexer->setFont(bold, QsciLexerHTML::JavaScriptKeyword);
    } else if (qobject_cast<QsciLexerJavaScript*>(lexer)) {
        lexer->setFont(bold, QsciLexerJavaScript::Keyword);
    }
}
