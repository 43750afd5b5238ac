// SPDX-License-Identifier: GPL-3.0-or-later
// rtfconv --to text|html|rtf INPUT [OUTPUT]
//
// Reads INPUT (RTF; for --to rtf also HTML or plain text) and writes UTF-8 text, HTML or
// RTF to OUTPUT, or to standard output. Exit status 0 on success, 1 on wrong arguments,
// 2 when a file cannot be read or written, 3 when HTML is too large or too deeply nested to
// be read.

#include "shared/rtf/htmlgraense.h"
#include "shared/rtf/rtf.h"
#include "shared/textfile.h"

#include <cstdio>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTextDocument>

namespace {

int usage()
{
    std::fputs("Brug: rtfconv --to text|html|rtf INDFIL [UDFIL]\n", stderr);
    return 1;
}

bool looksLikeHtml(const QString& path, const QString& text)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == u"html" || suffix == u"htm")
        return true;
    const QString head = text.left(1024).trimmed().toLower();
    return head.startsWith(u"<!doctype html") || head.startsWith(u"<html");
}

Result<QByteArray> convert(const QString& to, const QString& path, const QByteArray& bytes)
{
    if (to == u"text")
        return rtfToPlainText(bytes).toUtf8();
    QTextDocument document;
    if (!readRtf(bytes, document)) {
        const QString text = TextFile::decode(bytes).text;
        if (to == u"rtf" && looksLikeHtml(path, text)) {
            if (const Status bounded = HtmlGraense::kontroller(text); !bounded)
                return Result<QByteArray>::failure(bounded.error());
            document.setHtml(text);
        } else {
            document.setPlainText(text);
        }
    }
    return to == u"html" ? document.toHtml().toUtf8() : writeRtf(document);
}

} // namespace

int main(int argc, char** argv)
{
    // A command-line tool needs no screen; fonts and documents work offscreen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.size() < 3 || args.size() > 4 || args.at(0) != u"--to")
        return usage();
    const QString to = args.at(1);
    if (to != u"text" && to != u"html" && to != u"rtf")
        return usage();

    const Result<QByteArray> bytes = TextFile::readBytes(args.at(2));
    if (!bytes) {
        std::fprintf(stderr, "rtfconv: %s\n", qUtf8Printable(bytes.error()));
        return 2;
    }
    const Result<QByteArray> converted = convert(to, args.at(2), *bytes);
    if (!converted) {
        std::fprintf(stderr, "rtfconv: %s: %s\n", qUtf8Printable(args.at(2)),
            qUtf8Printable(converted.error()));
        return 3;
    }
    const QByteArray& out = *converted;
    if (args.size() == 4) {
        if (const Status written = TextFile::writeBytes(args.at(3), out); !written) {
            std::fprintf(stderr, "rtfconv: %s\n", qUtf8Printable(written.error()));
            return 2;
        }
        return 0;
    }
    std::fwrite(out.constData(), 1, size_t(out.size()), stdout);
    return std::fflush(stdout) == 0 ? 0 : 2;
}
