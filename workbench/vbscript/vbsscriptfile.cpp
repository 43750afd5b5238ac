// SPDX-License-Identifier: GPL-3.0-or-later
#include "vbsscriptfile.h"

#include "vbschecks.h"
#include "vbsparser.h"

#include <algorithm>
#include <QRegularExpression>

namespace Vbs {

namespace {

// The start tag's end: the ">" outside quoted attribute values, or -1.
qsizetype tagEnd(const QString& s, qsizetype from)
{
    // quote holds the quote sign of the attribute value being read, and is null outside one. For
    // <script language="a>b">, the first ">" lies between the double quotes and is passed over,
    // and the second one is returned.
    QChar quote;
    for (qsizetype i = from; i < s.size(); ++i) {
        const QChar c = s[i];
        if (!quote.isNull()) {
            // Only the same sign closes a value, so an apostrophe inside double quotes is plain
            // text.
            if (c == quote)
                quote = QChar();
        } else if (c == u'"' || c == u'\'') {
            quote = c;
        } else if (c == u'>') {
            return i;
        }
    }
    return -1;
}

bool namesVbscript(QStringView tag)
{
    // Static, so the pattern is built once. It matches language=VBScript, language='vbs',
    // type="text/vbscript", and each of these with ".encode". The \b makes "vbsx" fail, because
    // nothing optional can be dropped to reach a word boundary.
    static const QRegularExpression attribute(
        QStringLiteral(
            R"((?:language|type)\s*=\s*["']?\s*(?:text/)?(vbs(?:cript)?(?:\.encode)?)\b)"),
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = attribute.match(tag);
    // The capture keeps ".encode", so an encoded element is matched first and then refused here.
    return m.hasMatch() && !m.captured(1).endsWith(QLatin1String(".encode"), Qt::CaseInsensitive);
}

void blank(QString& s, qsizetype from, qsizetype length)
{
    // Characters become spaces but line breaks stay, so the lines and columns of all later text
    // are unchanged; the loop also stops at the string's end.
    for (qsizetype i = from; i < from + length && i < s.size(); ++i) {
        if (s[i] != u'\n' && s[i] != u'\r')
            s[i] = u' ';
    }
}

// Markup marks inside the content that are no VBScript; blanked, not removed, so the
// columns after them stay.
QString cleanContent(QString content)
{
    for (const QLatin1String mark : { QLatin1String("<![CDATA["), QLatin1String("]]>") }) {
        // The search restarts at the blanked spot, which now holds spaces, so it moves on to the
        // next mark; every CDATA mark is blanked wherever it stands.
        for (qsizetype at = content.indexOf(mark); at >= 0; at = content.indexOf(mark, at))
            blank(content, at, mark.size());
    }
    const qsizetype first = content.indexOf(QRegularExpression(QStringLiteral("\\S")));
    // Only a "<!--" that is the content's first non-space text is blanked.
    if (first >= 0 && QStringView(content).mid(first).startsWith(u"<!--"))
        blank(content, first, 4);
    const QString trimmed = content.trimmed();
    // "'-->" is left alone because the apostrophe already makes it a VBScript comment.
    if (trimmed.endsWith(QLatin1String("-->")) && !trimmed.endsWith(QLatin1String("'-->"))) {
        blank(content, content.lastIndexOf(QLatin1String("-->")), 3);
    }
    return content;
}

} // namespace

bool isMarkupFile(const QString& fileName)
{
    // section(-1) returns the whole name when there is no dot, so the contains() test keeps a file
    // named just "hta" from counting as markup.
    const QString ext = fileName.section(QLatin1Char('.'), -1).toLower();
    return fileName.contains(QLatin1Char('.'))
        && (ext == u"wsf" || ext == u"wsc" || ext == u"hta" || ext == u"htm" || ext == u"html");
}

QList<ScriptBlock> scriptBlocks(const QString& markup)
{
    QList<ScriptBlock> blocks;
    qsizetype i = 0;
    int line = 1;
    qsizetype lineStart = 0;
    qsizetype counted = 0; // line breaks are counted up to here
    // Line breaks are counted once, from counted up to at, so calls must come with rising offsets;
    // each call gets end + 1 of a later element. "\r\n" counts once, at its "\n". Columns are
    // 1-based: content starting at offset 10 on a line that starts at 4 is column 7.
    auto positionOf = [&](qsizetype at) {
        for (; counted < at; ++counted) {
            const QChar c = markup[counted];
            if (c == u'\n'
                || (c == u'\r' && (counted + 1 >= markup.size() || markup[counted + 1] != u'\n'))) {
                ++line;
                lineStart = counted + 1;
            }
        }
        return Position { line, int(at - lineStart) + 1 };
    };
    while (i < markup.size()) {
        const qsizetype open = markup.indexOf(QLatin1Char('<'), i);
        if (open < 0)
            break;
        const QStringView rest = QStringView(markup).mid(open);
        // A <script> inside a markup comment gives no block. A comment that is never closed ends
        // the search.
        if (rest.startsWith(u"<!--")) {
            const qsizetype close = markup.indexOf(QLatin1String("-->"), open + 4);
            i = close < 0 ? markup.size() : close + 3;
            continue;
        }
        // "<script" must be followed by a space, ">", "/" or the end of the text, so "<scripts>"
        // is not taken.
        const bool script = rest.startsWith(u"<script", Qt::CaseInsensitive)
            && (rest.size() == 7 || rest[7].isSpace() || rest[7] == u'>' || rest[7] == u'/');
        if (!script) {
            i = open + 1;
            continue;
        }
        const qsizetype end = tagEnd(markup, open + 7);
        if (end < 0)
            break;
        i = end + 1;
        const QStringView tag = QStringView(markup).mid(open, end - open);
        // tag stops before the ">", so a self-closing element such as <script src="a.vbs"/> ends
        // in "/" and has no content.
        if (tag.endsWith(u'/'))
            continue;
        qsizetype close = markup.indexOf(QLatin1String("</script"), end + 1, Qt::CaseInsensitive);
        if (close < 0)
            close = markup.size();
        // Elements in other languages are still skipped up to their closing tag, so their content
        // is never searched for "<script".
        if (namesVbscript(tag)) {
            blocks.append(
                { cleanContent(markup.mid(end + 1, close - end - 1)), positionOf(end + 1) });
        }
        // The scan resumes at "</script", which fails the start-tag test and moves on one
        // character.
        i = close;
    }
    return blocks;
}

QList<ScriptBlock> scriptBlocksOf(const QString& text, const QString& fileName)
{
    if (isMarkupFile(fileName))
        return scriptBlocks(text);
    return { ScriptBlock { text, Position {} } };
}

Diagnostics analyseFile(const QString& text, const QString& fileName)
{
    Diagnostics all;
    for (const ScriptBlock& block : scriptBlocksOf(text, fileName)) {
        const Program program = parse(block.text, block.start);
        all += program.diagnostics;
        all += checkProgram(program);
    }
    // The sort is stable, so diagnostics at the same position keep their order: a block's parse
    // reports come before its check reports.
    std::stable_sort(all.begin(), all.end(), [](const Diagnostic& a, const Diagnostic& b) {
        return std::pair(a.position.line, a.position.column)
            < std::pair(b.position.line, b.position.column);
    });
    return all;
}

} // namespace Vbs
