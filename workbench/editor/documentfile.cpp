#include "documentfile.h"

#include <QDir>
#include <QFileInfo>

namespace {

qsizetype longestLine(const QString& text)
{
    qsizetype longest = 0;
    qsizetype start = 0;
    for (;;) {
        const qsizetype at = text.indexOf(u'\n', start);
        longest = std::max(longest, (at < 0 ? text.size() : at) - start);
        if (at < 0)
            return longest;
        start = at + 1;
    }
}

} // namespace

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
    if (const qsizetype longest = longestLine(decoded->text); longest > kMaxLineLength)
        return Result<PlainDocument>::failure(
            QStringLiteral("Filen %1 har en linje på %2 tegn og kan ikke vises her. Linjer på "
                           "over %3 tegn er for lange.")
                .arg(QDir::toNativeSeparators(path))
                .arg(longest)
                .arg(kMaxLineLength));
    // The editor keeps its text as UTF-8, which has no form for half a surrogate pair: such
    // a character would come back as "?" on saving.
    if (!decoded->text.isValidUtf16())
        return Result<PlainDocument>::failure(
            QStringLiteral("Filen %1 åbnes ikke: den indeholder halve UTF-16-tegnpar, som "
                           "ville blive ændret, når den blev gemt.")
                .arg(QDir::toNativeSeparators(path)));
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
