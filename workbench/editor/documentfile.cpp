#include "documentfile.h"

#include <QFileInfo>

Status checkDocumentSize(const QString& path)
{
    const qint64 size = QFileInfo(path).size();
    if (size <= kMaxDocumentBytes)
        return {};
    const auto mb = [](qint64 bytes) { return QString::number((bytes + (1 << 20) - 1) >> 20); };
    return Status::failure(QStringLiteral("Filen %1 er for stor til at blive åbnet (%2 MB). "
                                          "Ravnpen åbner dokumenter på op til %3 MB.")
                               .arg(path, mb(size), mb(kMaxDocumentBytes)));
}

Result<PlainDocument> readPlainDocument(const QString& path)
{
    if (Status size = checkDocumentSize(path); !size)
        return Result<PlainDocument>::failure(size.error());
    auto decoded = TextFile::read(path);
    if (!decoded)
        return Result<PlainDocument>::failure(decoded.error());
    // The editor keeps its text as UTF-8, which has no form for half a surrogate pair: such
    // a character would come back as "?" on saving.
    if (!decoded->text.isValidUtf16())
        return Result<PlainDocument>::failure(
            QStringLiteral("Filen %1 åbnes ikke: den indeholder halve UTF-16-tegnpar, som "
                           "ville blive ændret, når den blev gemt.")
                .arg(path));
    return PlainDocument { std::move(decoded->text), { decoded->encoding, decoded->lineEnding } };
}

Status writePlainDocument(
    const QString& path, const QString& text, const PlainFormat& format, PlainFormat* written)
{
    PlainFormat out = format;
    out.encoding = TextFile::encodingFor(text, format.encoding, format.lineEnding);
    const Status status
        = TextFile::writeBytes(path, TextFile::encode(text, out.encoding, out.lineEnding));
    if (status && written)
        *written = out;
    return status;
}
