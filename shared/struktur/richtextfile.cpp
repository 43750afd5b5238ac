// SPDX-License-Identifier: GPL-3.0-or-later
#include "richtextfile.h"

#include "shared/rtf/rtf.h"

#include <QTextDocument>

namespace RichTextFile {

Status load(QTextDocument& document, const QString& path)
{
    // A node file that is not RTF (written by hand, say) is shown as plain text.
    auto read = readRichTextFile(path, document);
    return read ? Status() : Status::failure(read.error());
}

Status save(const QTextDocument& document, const QString& path)
{
    return writeRichTextFile(path, document);
}

} // namespace RichTextFile
