// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target for the VBScript parser and the checks after it: any text parses without
// harm, every report lies inside the text with a code and a Danish text, a markup file's
// blocks start where the file has them, and the analysis of names and types keeps its
// indices inside its lists.

#include "fuzzsupport.h"
#include "workbench/vbscript/vbsanalysis.h"
#include "workbench/vbscript/vbschecks.h"
#include "workbench/vbscript/vbsparser.h"
#include "workbench/vbscript/vbsscriptfile.h"

namespace {

void checkReports(const Vbs::Diagnostics& found, const QString& text, Vbs::Position start)
{
    const int lines = int(text.count(u'\n') + text.count(u'\r')) + start.line;
    for (const Vbs::Diagnostic& d : found) {
        Fuzz::check(!d.code.isEmpty() && !d.text.isEmpty(), "a report without code or text");
        Fuzz::check(d.position.line >= start.line && d.position.line <= lines,
            "a report on a line outside the text");
        Fuzz::check(d.position.column >= 1, "a report before column 1");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString text = QString::fromUtf8(Fuzz::bytes(data, size));

    const Vbs::Program program = Vbs::parse(text);
    checkReports(program.diagnostics, text, {});
    checkReports(Vbs::checkProgram(program), text, {});

    const Vbs::Position offset { 7, 13 };
    const Vbs::Program moved = Vbs::parse(text, offset);
    Fuzz::check(moved.diagnostics.size() == program.diagnostics.size(),
        "where a text starts changes what is reported");

    for (const Vbs::ScriptBlock& b : Vbs::scriptBlocks(text)) {
        Fuzz::check(b.start.line >= 1 && b.start.column >= 1, "a block before the file's start");
        Fuzz::check(b.text.size() <= text.size(), "a block longer than its file");
    }
    checkReports(Vbs::analyseFile(text, QStringLiteral("x.wsf")), text, {});

    static const Vbs::TypeModel model = [] {
        Vbs::TypeModel m;
        m.addTypeFile(QStringLiteral("progid a.b T\nmedlem T.M metode\nresultat T.M T\n"
                                     "element T T\nargumenter T.M 1 2\nstandard T -\n"
                                     "argumenter Left 2 2\nglobal WScript T\n"));
        return m;
    }();
    const Vbs::Analysis a = Vbs::analyse(text, QStringLiteral("x.vbs"), model);
    checkReports(a.diagnostics, text, {});
    for (const Vbs::Reference& r : a.references)
        Fuzz::check(r.symbol >= 0 && r.symbol < a.symbols.size(), "a reference to no symbol");
    for (const Vbs::Symbol& s : a.symbols)
        Fuzz::check(s.scope >= 0 && s.scope < a.scopes.size(), "a symbol in no scope");
    for (const Vbs::Reference& r : a.references) {
        a.typeAt(r.position);
        a.visibleAt(r.position);
    }
    return 0;
}
