#include "documentfile.h"

Result<PlainDocument> readPlainDocument(const QString& path)
{
    auto decoded = TextFile::read(path);
    if (!decoded)
        return Result<PlainDocument>::failure(decoded.error());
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
