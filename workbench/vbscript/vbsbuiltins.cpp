// SPDX-License-Identifier: GPL-3.0-or-later
#include "vbsbuiltins.h"

#include "vbsname.h"

#include <QSet>
#include <QString>

namespace Vbs {

namespace {

// The lookup table for isLanguageName, all in lower case so that folded names match it; order does
// not matter, since the table is only loaded into a set.
const char* const kNames[] = { "abs", "array", "asc", "ascb", "ascw", "atn", "cbool", "cbyte",
    "ccur", "cdate", "cdbl", "chr", "chrb", "chrw", "cint", "clng", "cos", "createobject", "csng",
    "cstr", "date", "dateadd", "datediff", "datepart", "dateserial", "datevalue", "day", "escape",
    "eval", "execute", "executeglobal", "exp", "filter", "fix", "formatcurrency", "formatdatetime",
    "formatnumber", "formatpercent", "getlocale", "getobject", "getref", "hex", "hour", "inputbox",
    "instr", "instrb", "instrrev", "int", "isarray", "isdate", "isempty", "isnull", "isnumeric",
    "isobject", "join", "lbound", "lcase", "left", "leftb", "len", "lenb", "loadpicture", "log",
    "ltrim", "mid", "midb", "minute", "month", "monthname", "msgbox", "now", "oct", "randomize",
    "replace", "rgb", "right", "rightb", "rnd", "round", "rtrim", "scriptengine",
    "scriptenginebuildversion", "scriptenginemajorversion", "scriptengineminorversion", "second",
    "setlocale", "sgn", "sin", "space", "split", "sqr", "strcomp", "string", "strreverse", "tan",
    "time", "timer", "timeserial", "timevalue", "trim", "typename", "ubound", "ucase", "unescape",
    "vartype", "weekday", "weekdayname", "year",
    // Constants.
    "vbcr", "vbcrlf", "vbformfeed", "vblf", "vbnewline", "vbnullchar", "vbnullstring", "vbtab",
    "vbverticaltab", "vbokonly", "vbokcancel", "vbabortretryignore", "vbyesnocancel", "vbyesno",
    "vbretrycancel", "vbcritical", "vbquestion", "vbexclamation", "vbinformation",
    "vbdefaultbutton1", "vbdefaultbutton2", "vbdefaultbutton3", "vbdefaultbutton4",
    "vbapplicationmodal", "vbsystemmodal", "vbmsgboxhelpbutton", "vbmsgboxsetforeground",
    "vbmsgboxright", "vbmsgboxrtlreading", "vbok", "vbcancel", "vbabort", "vbretry", "vbignore",
    "vbyes", "vbno", "vbbinarycompare", "vbtextcompare", "vbdatabasecompare", "vbusedefault",
    "vbtrue", "vbfalse", "vbsunday", "vbmonday", "vbtuesday", "vbwednesday", "vbthursday",
    "vbfriday", "vbsaturday", "vbusesystem", "vbusesystemdayofweek", "vbfirstjan1",
    "vbfirstfourdays", "vbfirstfullweek", "vbgeneraldate", "vblongdate", "vbshortdate",
    "vblongtime", "vbshorttime", "vbblack", "vbred", "vbgreen", "vbyellow", "vbblue", "vbmagenta",
    "vbcyan", "vbwhite", "vbempty", "vbnull", "vbinteger", "vblong", "vbsingle", "vbdouble",
    "vbcurrency", "vbdate", "vbstring", "vbobject", "vberror", "vbboolean", "vbvariant",
    "vbdataobject", "vbdecimal", "vbbyte", "vbarray", "vbobjecterror",
    // The error object belongs to the language, not to the host.
    "err" };

} // namespace

bool isLanguageName(QStringView name)
{
    // Built once, on the first call, by a lambda that initialises a function-local static, which
    // C++ makes thread-safe; every later call only looks the name up.
    static const QSet<NameKey> names = [] {
        QSet<NameKey> s;
        for (const char* n : kNames)
            s.insert(QString::fromLatin1(n));
        return s;
    }();
    // The name is folded before the lookup, so "MsgBox", "MSGBOX" and "msgbox" all match the entry
    // "msgbox".
    return names.contains(foldName(name));
}

// Fills a string of the same length in place and lowers A to Z by adding 32, so 'Q' (0x51) becomes
// 'q' (0x71). At the first code unit of 0x80 or above it drops that work and lowers the whole name
// with QString::toLower. An empty name gives an empty string.
QString foldName(QStringView name)
{
    // No zero fill is needed here: the loop writes every index from 0 to size - 1 before the ASCII
    // path returns the string, and the other path returns a new string.
    QString folded(name.size(), Qt::Uninitialized);
    QChar* out = folded.data();
    for (qsizetype i = 0; i < name.size(); ++i) {
        const char16_t c = name[i].unicode();
        if (c >= 0x80)
            return name.toString().toLower();
        out[i] = QChar(c >= u'A' && c <= u'Z' ? char16_t(c + 32) : c);
    }
    return folded;
}

} // namespace Vbs
