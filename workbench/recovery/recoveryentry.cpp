// SPDX-License-Identifier: GPL-3.0-or-later
#include "recoveryentry.h"

#include <QHash>
#include <QUrl>

namespace RecoveryFormat {

namespace {

// parse() rejects a file whose first line is not this one, followed by '\n'.
const QByteArray magic = QByteArrayLiteral("RAVNPEN-GENDANNELSE 1");
const QByteArray endMark = QByteArrayLiteral("\nRAVNPEN-SLUT\n");

// Ansi, or any value not listed, is written as "windows-1252".
QByteArray encodingKey(TextEncoding e)
{
    switch (e) {
    case TextEncoding::Utf8:
        return "utf-8";
    case TextEncoding::Utf8Bom:
        return "utf-8-bom";
    case TextEncoding::Utf16LE:
        return "utf-16le";
    case TextEncoding::Utf16BE:
        return "utf-16be";
    case TextEncoding::Ansi:
        break;
    }
    return "windows-1252";
}

// A key that is not one of the four, including "windows-1252" and a missing value, gives Ansi.
TextEncoding encodingFromKey(const QByteArray& key)
{
    for (TextEncoding e : { TextEncoding::Utf8, TextEncoding::Utf8Bom, TextEncoding::Utf16LE,
             TextEncoding::Utf16BE }) {
        if (encodingKey(e) == key)
            return e;
    }
    return TextEncoding::Ansi;
}

QByteArray lineEndingKey(LineEnding l)
{
    // Only Lf and Cr have their own key; every other value is written, and read back, as CrLf.
    return l == LineEnding::Lf ? "lf" : l == LineEnding::Cr ? "cr" : "crlf";
}

LineEnding lineEndingFromKey(const QByteArray& key)
{
    return key == "lf" ? LineEnding::Lf : key == "cr" ? LineEnding::Cr : LineEnding::CrLf;
}

// Percent-encoding turns '=' and '\n' in a value into escapes, so each header line holds one pair.
// The first "\n\n" in the file is then the header's end.
void put(QByteArray& out, const char* key, const QString& value)
{
    out += key;
    out += '=';
    out += QUrl::toPercentEncoding(value);
    out += '\n';
}

} // namespace

QByteArray serialize(const RecoveryEntry& e)
{
    QByteArray out = magic + '\n';
    put(out, "pid", QString::number(e.pid));
    put(out, "dokument", QString::number(e.documentId));
    put(out, "fil", e.filnavn);
    put(out, "titel", e.capNavn);
    put(out, "type", e.docExt);
    put(out, "rtf", e.rich ? QStringLiteral("1") : QStringLiteral("0"));
    put(out, "kodning", QString::fromLatin1(encodingKey(e.encoding)));
    put(out, "linjeskift", QString::fromLatin1(lineEndingKey(e.lineEnding)));
    put(out, "skrevet", e.written.toUTC().toString(Qt::ISODateWithMs));
    // This empty line, after the last header line's '\n', makes the "\n\n" that parse() looks for.
    out += '\n';
    out += e.text.toUtf8();
    // A copy cut short by a full disk is recognised by its missing end mark.
    out += endMark;
    return out;
}

std::optional<RecoveryEntry> parse(const QByteArray& bytes)
{
    const qsizetype headerEnd = bytes.indexOf("\n\n");
    // A copy needs the magic line, a header end and the end mark; one cut short by a full disk
    // lacks the mark.
    if (!bytes.startsWith(magic + '\n') || headerEnd < 0 || !bytes.endsWith(endMark))
        return std::nullopt;
    QHash<QByteArray, QString> v;
    const QList<QByteArray> lines = bytes.left(headerEnd).split('\n');
    // mid(1) skips the magic line. A line with no '=', or one starting with '=', is ignored, and a
    // repeated key keeps its last value.
    for (const QByteArray& line : lines.mid(1)) {
        const qsizetype eq = line.indexOf('=');
        if (eq > 0)
            v.insert(line.left(eq),
                QString::fromUtf8(QByteArray::fromPercentEncoding(line.mid(eq + 1))));
    }
    RecoveryEntry e;
    bool pidOk = false;
    // pid is the one required key. The other keys fall back to empty, 0, Ansi or CrLf when
    // missing.
    e.pid = v.value("pid").toLongLong(&pidOk);
    if (!pidOk)
        return std::nullopt;
    e.documentId = v.value("dokument").toInt();
    e.filnavn = v.value("fil");
    e.capNavn = v.value("titel");
    e.docExt = v.value("type");
    e.rich = v.value("rtf") == QLatin1String("1");
    e.encoding = encodingFromKey(v.value("kodning").toLatin1());
    e.lineEnding = lineEndingFromKey(v.value("linjeskift").toLatin1());
    e.written = QDateTime::fromString(v.value("skrevet"), Qt::ISODateWithMs);
    // The text lies between the blank line and the 14-byte end mark. For text "x" the tail is
    // "\n\nx\nRAVNPEN-SLUT\n", so 15 bytes follow textStart and 15 - 14 = 1 byte is taken.
    const qsizetype textStart = headerEnd + 2;
    e.text = QString::fromUtf8(bytes.mid(textStart, bytes.size() - textStart - endMark.size()));
    return e;
}

} // namespace RecoveryFormat
