// SPDX-License-Identifier: GPL-3.0-or-later
#include "documentfile.h"

#include "platform/paths.h"
#include "shared/prompter.h"
#include "shared/textfilestream.h"

#include <QDir>
#include <QFileInfo>

namespace {

// Sizes in messages are shown in whole mebibytes.
constexpr qint64 kMb = 1024 * 1024;

// The size is rounded up and the limit down. For example, 1,572,864 bytes gives (1,572,864 +
// 1,048,575) / 1,048,576 = 2 MB.
QString tooLarge(const QString& path, qint64 size, qint64 limit)
{
    return QStringLiteral("Filen %1 fylder %2 MB og er for stor til at blive åbnet her. Der kan "
                          "åbnes filer på op til %3 MB.")
        .arg(QDir::toNativeSeparators(path))
        .arg((size + kMb - 1) / kMb)
        .arg(limit / kMb);
}

// Passes the text on, cutting lines longer than kMaxLineLength into pieces of
// kShownLinePiece bytes (between characters).
class LineCutter {
public:
    // With `cut` false, pieces pass through unchanged. m_line counts bytes of the current line
    // across calls, so a line split over several pieces is measured whole.
    LineCutter(PlainTextSink& sink, bool cut)
        : m_sink(sink)
        , m_cut(cut)
    { }
    void append(const QByteArray& piece)
    {
        if (!m_cut)
            return m_sink.appendText(piece);
        m_out.clear();
        qsizetype from = 0;
        for (qsizetype i = 0; i < piece.size(); ++i) {
            const char c = piece[i];
            if (c == '\n') {
                m_line = 0;
                continue;
            }
            // UTF-8 continuation bytes have the form 10xxxxxx. Breaking only before another byte
            // keeps each character whole, so a piece may run a few bytes past kShownLinePiece. A
            // 5,000-byte ASCII line becomes pieces of 2,000, 2,000 and 1,000 bytes.
            const bool continuation = (static_cast<unsigned char>(c) & 0xC0) == 0x80;
            if (m_line >= kShownLinePiece && !continuation) {
                // The byte at i starts the next piece and is counted as its first byte.
                m_out.append(piece.constData() + from, i - from).append('\n');
                from = i;
                m_line = 0;
            }
            ++m_line;
        }
        m_out.append(piece.constData() + from, piece.size() - from);
        m_sink.appendText(m_out);
    }

private:
    PlainTextSink& m_sink;
    bool m_cut;
    qint64 m_line = 0;
    QByteArray m_out;
};

} // namespace

// QFileInfo reports 0 for a file that does not exist, so a missing file passes this check.
Status checkDocumentSize(const QString& path, qint64 limit)
{
    const qint64 size = QFileInfo(path).size();
    if (size <= limit)
        return {};
    return Status::failure(tooLarge(path, size, limit));
}

// The whole file is scanned first to learn its encoding, text size and longest line. Then it is
// read again, piece by piece, into the sink.
Result<PlainLoad> loadPlainDocument(const QString& path, PlainTextSink& sink, qint64 chunk)
{
    using R = Result<PlainLoad>;
    if (Status s = checkDocumentSize(path); !s)
        return R::failure(s.error());
    TextFileStream stream(path, chunk);
    if (Status s = stream.open(); !s)
        return R::failure(s.error());
    while (stream.scanStep())
        sink.progress(stream.progress());
    if (!stream.scanned() || !stream.error().isEmpty())
        return R::failure(stream.error());
    // The editor keeps its text as UTF-8, which has no form for half a surrogate pair: such
    // a character would come back as "?" on saving.
    if (stream.halfSurrogates())
        return R::failure(
            QStringLiteral("Filen %1 åbnes ikke: den indeholder halve UTF-16-tegnpar, som "
                           "ville blive ændret, når den blev gemt.")
                .arg(QDir::toNativeSeparators(path)));
    // When lines are cut, one '\n' is allowed for every kShownLinePiece bytes. For example,
    // 3,000,000 text bytes become 3,001,500. The limit is checked on the UTF-8 text, which can be
    // larger than the file.
    const bool cut = stream.longestLine() > kMaxLineLength;
    const qint64 bytes = stream.textBytes() + (cut ? stream.textBytes() / kShownLinePiece : 0);
    if (bytes > kMaxDocumentBytes)
        return R::failure(
            QStringLiteral("Filen %1 fylder %2 MB som tekst og er for stor til at blive åbnet "
                           "her. Der kan åbnes tekster på op til %3 MB.")
                .arg(QDir::toNativeSeparators(path))
                .arg((bytes + kMb - 1) / kMb)
                .arg(kMaxDocumentBytes / kMb));
    sink.beginText(bytes, stream.longestLine());
    LineCutter cutter(sink, cut);
    QByteArray piece;
    while (stream.next(piece)) {
        cutter.append(piece);
        sink.progress(stream.progress());
    }
    if (!stream.error().isEmpty())
        return R::failure(stream.error());
    // The found encoding and line ending let a later write keep them.
    return PlainLoad { { stream.encoding(), stream.lineEnding() }, cut };
}

Result<PlainDocument> readPlainDocument(const QString& path)
{
    // Collects the pieces; the text is never cut here.
    class Collect : public PlainTextSink {
    public:
        // The size passed to beginText lets the buffer be allocated once.
        void beginText(qint64 bytes, qint64) override { text.reserve(bytes); }
        void appendText(QByteArrayView piece) override { text.append(piece); }
        QByteArray text;
    } collect;
    auto load = loadPlainDocument(path, collect);
    if (!load)
        return Result<PlainDocument>::failure(load.error());
    // A cut text would differ from the file, so it is refused here rather than returned.
    if (load->cutLines)
        return Result<PlainDocument>::failure(
            QStringLiteral("Filen %1 har en linje på over %2 tegn og kan ikke bruges her.")
                .arg(QDir::toNativeSeparators(path))
                .arg(kMaxLineLength));
    return PlainDocument { QString::fromUtf8(collect.text), load->format };
}

// Only the encoding can change; the line ending is written as asked. `written` is set only on
// success.
Status writePlainDocument(
    const QString& path, const QString& text, const PlainFormat& format, PlainFormat* written)
{
    PlainFormat out = format;
    const TextFile::EncodedText encoded
        = TextFile::encodeFor(text, format.encoding, format.lineEnding);
    out.encoding = encoded.encoding;
    const Status status = TextFile::writeBytes(path, encoded.bytes);
    if (status && written)
        *written = out;
    return status;
}

void DiskStamp::note(const QString& path)
{
    m_path = path;
    m_stamp = TextFile::stampOf(path);
}

// A save to another path, or when nothing has been noted yet, goes ahead unasked.
bool DiskStamp::mayOverwrite(const QString& path, Prompter& prompter) const
{
    if (m_path.isEmpty() || path != m_path)
        return true;
    // A file deleted since is simply made again; a folder or a pipe in its place makes the
    // save itself fail with its reason.
    const std::optional<TextFile::FileStamp> now = TextFile::stampOf(path);
    // The optionals compare as a whole. A file that had no stamp when noted but has one now counts
    // as changed, so the user is asked.
    if (!now || now == m_stamp || !TextFile::notAFile(path).isEmpty())
        return true;
    // A "yes" answer returns true and the file is overwritten.
    return prompter.askYesNo({ QStringLiteral("Filen %1 er blevet ændret af et andet program, "
                                              "siden den blev åbnet eller gemt her.")
                                   .arg(Paths::shown(path)),
        QStringLiteral("Skal den overskrives med dokumentets tekst?") });
}
