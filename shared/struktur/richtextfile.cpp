#include "richtextfile.h"

#include "shared/textfile.h"

#include <QTextDocument>

// Until the RTF reader and writer land, node texts go through Qt's own HTML form.
namespace RichTextFile {

Status load(QTextDocument& document, const QString& path)
{
    auto bytes = TextFile::readBytes(path);
    if (!bytes)
        return Status::failure(bytes.error());
    const QString text = QString::fromUtf8(*bytes);
    if (text.startsWith(QLatin1String("<!DOCTYPE")) || text.startsWith(QLatin1String("<html")))
        document.setHtml(text);
    else
        document.setPlainText(text);
    return {};
}

Status save(const QTextDocument& document, const QString& path)
{
    return TextFile::writeBytes(path, document.toHtml().toUtf8());
}

} // namespace RichTextFile
