// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target for the line reader the command-line checker reads scripts with: in
// chunks of any size, it finds the encoding and the lines that reading the whole file
// finds. The first byte of an input picks the chunk size; the rest is the file.

#include "fuzzsupport.h"
#include "shared/linjelaeser.h"
#include "shared/textfile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    const qint64 chunk = 1 + data[0] % 64;
    const QByteArray bytes = Fuzz::bytes(data + 1, size - 1);
    const QString path = Fuzz::scratch(QStringLiteral("linjer.vbs"));
    Fuzz::writeFile(path, bytes);

    const DecodedText whole = TextFile::decode(bytes);
    for (const qint64 c : { chunk, qint64(1) << 20 }) {
        LinjeLaeser laeser(path, c);
        Fuzz::check(laeser.open().ok(), "an existing file did not open");
        QStringList lines;
        QString line;
        while (laeser.next(line))
            lines.append(line);
        Fuzz::check(laeser.error().isEmpty(), "reading a file failed");
        Fuzz::check(laeser.encoding() == whole.encoding, "another encoding than the whole file's");
        Fuzz::check(lines == TextFile::splitLines(whole.text), "other lines than the whole file's");
    }
    return 0;
}
