// SPDX-License-Identifier: GPL-3.0-or-later
#include "consoleoutput.h"

#include <QRegularExpression>

namespace {

// Code page 437 from 0x80 to 0xFF.
const char16_t cp437High[] = u"\u00c7\u00fc\u00e9\u00e2\u00e4\u00e0\u00e5\u00e7\u00ea\u00eb\u00e8"
                             u"\u00ef\u00ee\u00ec\u00c4\u00c5"
                             u"\u00c9\u00e6\u00c6\u00f4\u00f6\u00f2\u00fb\u00f9\u00ff\u00d6\u00dc"
                             u"\u00a2\u00a3\u00a5\u20a7\u0192"
                             u"\u00e1\u00ed\u00f3\u00fa\u00f1\u00d1\u00aa\u00ba\u00bf\u2310\u00ac"
                             u"\u00bd\u00bc\u00a1\u00ab\u00bb"
                             u"\u2591\u2592\u2593\u2502\u2524\u2561\u2562\u2556\u2555\u2563\u2551"
                             u"\u2557\u255d\u255c\u255b\u2510"
                             u"\u2514\u2534\u252c\u251c\u2500\u253c\u255e\u255f\u255a\u2554\u2569"
                             u"\u2566\u2560\u2550\u256c\u2567"
                             u"\u2568\u2564\u2565\u2559\u2558\u2552\u2553\u256b\u256a\u2518\u250c"
                             u"\u2588\u2584\u258c\u2590\u2580"
                             u"\u03b1\u00df\u0393\u03c0\u03a3\u03c3\u00b5\u03c4\u03a6\u0398\u03a9"
                             u"\u03b4\u221e\u03c6\u03b5\u2229"
                             u"\u2261\u00b1\u2265\u2264\u2320\u2321\u00f7\u2248\u00b0\u2219\u00b7"
                             u"\u221a\u207f\u00b2\u25a0\u00a0";

} // namespace

// Each byte maps on its own. Bytes below 0x80 become the same code point, and higher bytes are
// looked up in the 128-entry table at b - 0x80, so 0x91 reads entry 0x11.
QString ConsoleOutput::decode(const QByteArray& bytes)
{
    QString out;
    // Each byte gives at most one QChar, so the input size is an upper bound.
    out.reserve(bytes.size());
    for (const char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        // Every CR is dropped, not only one before an LF, so a lone CR also vanishes.
        if (b == '\r')
            continue;
        out += b < 0x80 ? QChar(b) : QChar(cp437High[b - 0x80]);
    }
    return out;
}

QString ConsoleOutput::linuxPath(const QString& windowsPath)
{
    // The drive letter is compared without case, so "z:\x" also converts; input shorter than two
    // characters and other drives come back untouched.
    if (windowsPath.size() < 2
        || windowsPath.left(2).compare(QLatin1String("Z:"), Qt::CaseInsensitive) != 0)
        return windowsPath;
    QString path = windowsPath.mid(2);
    path.replace(u'\\', u'/');
    // "Z:" alone leaves nothing after the drive, and that becomes the root "/".
    return path.isEmpty() ? QStringLiteral("/") : path;
}

ConsoleOutput::ErrorLocation ConsoleOutput::parseErrorLine(const QString& line)
{
    // The greedy (.+) runs up to the last "(n, n) Scriptfejl" followed by eight uppercase hex
    // digits, so a path that itself contains parentheses stays whole. The regex is static, so it
    // is compiled once.
    static const QRegularExpression re(
        QStringLiteral("^(.+)\\((\\d+), (\\d+)\\) Scriptfejl [0-9A-F]{8}: "));
    const QRegularExpressionMatch m = re.match(line);
    if (!m.hasMatch())
        return {};
    // A line number too large for int makes toInt() return 0, which also leaves the result
    // invalid.
    return { linuxPath(m.captured(1)), m.captured(2).toInt(), m.captured(3).toInt() };
}
