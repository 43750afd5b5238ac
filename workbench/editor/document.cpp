// SPDX-License-Identifier: GPL-3.0-or-later
#include "document.h"

#include "documenteditor.h"
#include "platform/paths.h"
#include "richdocumentfile.h"
#include "shared/prompter.h"

#include <QDir>
#include <QFileInfo>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>

namespace {

// Passes a file's text into the buffer piece by piece, so the whole is never held twice.
class BufferSink : public PlainTextSink {
public:
    BufferSink(DocumentEditor& buffer, LoadProgress* progress)
        : m_buffer(buffer)
        , m_progress(progress)
    { }
    ~BufferSink() override
    {
        if (m_begun)
            m_buffer.endLoad();
    }
    void beginText(qint64 bytes, qint64 longestLine) override
    {
        m_begun = true;
        m_buffer.beginLoad(bytes, longestLine);
    }
    void appendText(QByteArrayView piece) override { m_buffer.appendLoad(piece); }
    void progress(double share) override
    {
        if (m_progress)
            m_progress->progress(share);
    }

private:
    DocumentEditor& m_buffer;
    LoadProgress* m_progress;
    bool m_begun = false;
};

} // namespace

void colourWholeText(QTextDocument& document, const QColor& color)
{
    QTextCursor all(&document);
    all.select(QTextCursor::Document);
    QTextCharFormat format;
    format.setForeground(color);
    all.mergeCharFormat(format);
}

Document::Document(int docNo, const QString& defaultFolder, Prompter& prompter, QObject* parent)
    : QObject(parent)
    , m_prompter(prompter)
    , m_state(docNo, defaultFolder)
{
    connect(&m_state, &DocumentState::changed, this, &Document::stateChanged);
}

Document::~Document() = default;

void Document::nameNew(const QString& docExt)
{
    m_state.nameNew(docExt);
    m_disk = {};
    emit named();
}

void Document::nameFile(const QString& filnavn)
{
    m_state.nameFile(filnavn);
    m_disk.note(filnavn);
    emit named();
}

void Document::setBuffer(DocumentEditor* buffer)
{
    DocumentEditor* old = m_buffer;
    if (old == buffer)
        return;
    if (old) {
        disconnect(old->notifier(), nullptr, this, nullptr);
        buffer->loadText(old->text());
        if (const std::optional<QColor> color = old->chosenTextColor()) {
            if (QTextDocument* rich = buffer->richDocument())
                colourWholeText(*rich, *color);
            buffer->setTextColor(*color);
        }
        buffer->setModified(old->isModified());
        buffer->setDocumentReadOnly(m_kunVist);
    }
    m_buffer = buffer;
    EditorNotifier* notes = buffer->notifier();
    connect(notes, &EditorNotifier::textChanged, this, &Document::textChanged);
    connect(notes, &EditorNotifier::modificationChanged, this, &Document::modificationChanged);
    if (old) {
        // The new buffer came in with its text and state already set: say so once.
        emit modificationChanged(buffer->isModified());
        emit textChanged();
    }
}

QString Document::text() const
{
    return m_buffer ? m_buffer->text() : QString();
}

bool Document::isModified() const
{
    return m_buffer && m_buffer->isModified();
}

void Document::setModified(bool modified)
{
    if (m_buffer)
        m_buffer->setModified(modified);
}

bool Document::readFile(LoadProgress* progress)
{
    m_kunVist = false;
    m_buffer->setDocumentReadOnly(false);
    const QString filnavn = m_state.filnavn();
    m_disk.note(filnavn);
    // Anything under the name is read, so a pipe or a device is refused with a message
    // (and the document kept from saving over it) instead of opening as an empty document.
    bool whole = true;
    if (!filnavn.isEmpty() && QFileInfo::exists(filnavn))
        whole = m_state.kind().rich ? readRich() : readPlain(progress);
    m_buffer->setCaretPosition(0);
    m_buffer->setModified(false);
    return whole;
}

bool Document::readRich()
{
    const Status read
        = readRichDocument(m_state.filnavn(), m_buffer->richDocument(), &m_state.richFile());
    if (!read)
        refuse(read.error());
    return read.ok();
}

bool Document::readPlain(LoadProgress* progress)
{
    // The sink ends the buffer's load as it goes, before a failure empties the buffer.
    const Result<PlainLoad> load = [&] {
        BufferSink sink(*m_buffer, progress);
        return loadPlainDocument(m_state.filnavn(), sink);
    }();
    if (!load) {
        m_buffer->loadText(QString());
        refuse(load.error());
        return false;
    }
    m_state.setPlainFormat(load->format);
    // A text shown with its lines cut is only viewed, so the cut is never saved.
    if (load->cutLines) {
        refuse(QStringLiteral("Filen %1 har linjer på over %2 tegn. De vises delt i stykker, "
                              "og filen åbnes skrivebeskyttet.")
                   .arg(QDir::toNativeSeparators(m_state.filnavn()))
                   .arg(kMaxLineLength));
        return false;
    }
    return true;
}

Status Document::readTemplate(const QString& path)
{
    Status read;
    if (QTextDocument* rich = m_buffer->richDocument()) {
        // A rich template is RTF, read as such and not shown as its code. The document stays
        // unnamed and is written as RTF.
        RichFileState ignored;
        read = readRichDocument(path, rich, &ignored);
    } else if (auto plain = readPlainDocument(path)) {
        m_buffer->loadText(plain->text);
    } else {
        read = Status::failure(plain.error());
    }
    m_buffer->setModified(false);
    m_buffer->setCaretPosition(0);
    return read;
}

// A file that was not read whole must never be saved over with what is shown.
void Document::refuse(const QString& message)
{
    m_kunVist = true;
    m_buffer->setDocumentReadOnly(true);
    m_prompter.information(message);
}

Status Document::writeTo(const QString& path)
{
    if (m_kunVist)
        return Status::failure(QStringLiteral("Filen %1 blev ikke vist hel og kan ikke gemmes.")
                                   .arg(QDir::toNativeSeparators(m_state.filnavn())));
    if (!m_disk.mayOverwrite(path, m_prompter))
        return Status::failure(QString()); // left as it is: the document stays modified
    const Status written = writeFormat(path);
    if (written) {
        m_disk.note(path);
        m_buffer->setModified(false);
    }
    return written;
}

Status Document::writeFormat(const QString& path)
{
    // The target's name decides the format, so a document saved as ".rtf" is RTF on disk
    // even before it turns rich, and a rich one saved as ".vbs" is plain text.
    const bool richTarget = kindTraits(Paths::extension(path)).rich;
    if (m_buffer->isRich() && richTarget)
        return writeRich(path);
    if (richTarget) {
        QTextDocument doc;
        doc.setPlainText(m_buffer->text());
        doc.setDefaultFont(m_buffer->currentFont());
        if (const std::optional<QColor> color = m_buffer->chosenTextColor())
            colourWholeText(doc, *color);
        const Status written = writeRichDocument(path, &doc, {});
        if (written)
            m_state.richFile() = {}; // the file on disk is RTF now, whatever was read before
        return written;
    }
    PlainFormat written;
    const Status status
        = writePlainDocument(path, m_buffer->text(), m_state.plainFormat(), &written);
    if (status)
        m_state.setPlainFormat(written);
    return status;
}

// A ".rtf" file that held plain text is written back as plain text only when the user
// says so: the formatting the rich editor allows would go without a word otherwise. An
// empty error means the user cancelled the save.
Status Document::writeRich(const QString& path)
{
    RichFileState& rich = m_state.richFile();
    if (!rich.wasRtf && !rich.saveAsRtf) {
        const QString question
            = QStringLiteral("Filen %1 er ikke en RTF-fil, men ren tekst.\n"
                             "Skal den gemmes som RTF, så formateringen bevares?\n"
                             "Nej gemmer den som ren tekst, og formateringen går tabt.")
                  .arg(Paths::fileName(path));
        switch (m_prompter.askYesNoCancel(question)) {
        case Prompter::Answer::Cancel:
            return Status::failure(QString());
        case Prompter::Answer::Yes:
            rich.saveAsRtf = true;
            break;
        case Prompter::Answer::No:
            rich.saveAsRtf = false;
            break;
        }
    }
    if (rich.wasRtf || !*rich.saveAsRtf)
        return writeRichDocument(path, m_buffer->richDocument(), rich);
    const Status written = writeRichDocument(path, m_buffer->richDocument(), {});
    if (written)
        rich = {}; // it is an RTF file now
    return written;
}
