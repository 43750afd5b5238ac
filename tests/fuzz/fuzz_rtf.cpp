// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target for the RTF reader: any input must read without a crash, hang or
// sanitizer report; the fast text path must agree with the document; and what we write
// from the document must read back with the same text.

#include "shared/rtf/rtf.h"
#include "shared/rtf/rtfcodepage.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <QGuiApplication>
#include <QTextDocument>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(*argc, *argv); // fonts for QTextDocument
    return 0;
}

// A private-use character of a symbol font may come back as the symbol it stands for: the
// writer names the font "Symbol", and readers map such characters through its table.
static QString symbolsResolved(QString text)
{
    for (QChar& c : text) {
        if (c.unicode() >= 0xF000 && c.unicode() <= 0xF0FF)
            c = QChar(RtfCodePage::symbolFromPrivateUse(c.unicode()));
    }
    return text;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    if (!isRtf(bytes))
        bytes.prepend("{\\rtf1 "); // most mutations should reach the parser
    QTextDocument doc;
    readRtf(bytes, doc);
    const QString text = doc.toPlainText();
    if (rtfToPlainText(bytes) != text) {
        std::fputs("fast path and document disagree\n", stderr);
        std::abort();
    }
    QTextDocument back;
    readRtf(writeRtf(doc), back);
    if (symbolsResolved(back.toPlainText()) != symbolsResolved(text)) {
        std::fputs("text changed by writing and reading back\n", stderr);
        std::abort();
    }
    return 0;
}
