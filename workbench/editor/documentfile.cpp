#include "documentfile.h"

#include <QDir>
#include <QFileInfo>

Status checkDocumentSize(const QString& path)
{
    const qint64 size = QFileInfo(path).size();
    if (size <= kMaxDocumentBytes)
        return {};
    constexpr qint64 mb = 1024 * 1024;
    return Status::failure(
        QStringLiteral("Filen %1 fylder %2 MB og er for stor til at blive åbnet her. Der kan "
                       "åbnes filer på op til %3 MB.")
            .arg(QDir::toNativeSeparators(path))
            .arg((size + mb - 1) / mb)
            .arg(kMaxDocumentBytes / mb));
}

Result<PlainDocument> readPlainDocument(const QString& path)
{
    if (Status s = checkDocumentSize(path); !s)
        return Result<PlainDocument>::failure(s.error());
    auto decoded = TextFile::read(path);
    if (!decoded)
        return Result<PlainDocument>::failure(decoded.error());
    return PlainDocument { std::move(decoded->text), { decoded->encoding, decoded->lineEnding } };
}

Status writePlainDocument(
    const QString& path, const QString& text, const PlainFormat& format, PlainFormat* written)
{
    PlainFormat out = format;
    out.encoding = TextFile::encodingFor(text, format.encoding);
    const Status status
        = TextFile::writeBytes(path, TextFile::encode(text, out.encoding, out.lineEnding));
    if (status && written)
        *written = out;
    return status;
}
