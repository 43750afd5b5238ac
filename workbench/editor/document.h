// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "documentfile.h"
#include "documentstate.h"

#include <QObject>

class DocumentEditor;
class Prompter;
class QColor;
class QTextDocument;

// How far a long load has come, for a progress window the view may show.
class LoadProgress {
public:
    virtual ~LoadProgress() = default;
    virtual void progress(double share) = 0; // 0 to 1
};

// One open document apart from its window: what it is (number, name, kind and file format,
// its `state()`), its text and undo history, whether it has unsaved changes, and reading and
// writing its file. Questions (overwrite a file changed elsewhere, RTF or plain text) and
// refusals go through the prompter.
//
// The text is kept in a buffer behind the DocumentEditor interface, which the view puts in
// (`setBuffer`) and replaces when the document turns rich or plain. The modified state lives
// in the buffer only; ask the document, not the editor.
//
// The text of a document and its changes: read `text()` (or `buffer()` line by line) and
// listen to textChanged() and modificationChanged(). They are the document's own signals, so
// a listener connected once keeps hearing the document whichever editor holds its text.
class Document : public QObject {
    Q_OBJECT
public:
    // A new, unnamed document numbered `docNo`, in `defaultFolder` (the user's script folder).
    Document(
        int docNo, const QString& defaultFolder, Prompter& prompter, QObject* parent = nullptr);
    ~Document() override;

    const DocumentState& state() const { return m_state; }
    QString filnavn() const { return m_state.filnavn(); }
    QString capNavn() const { return m_state.capNavn(); }
    const KindTraits& kind() const { return m_state.kind(); }

    // A document without a file, of the kind of `docExt` (may be empty).
    void nameNew(const QString& docExt);
    // The document is the file's (opened, or saved under a new name); the text stays.
    void nameFile(const QString& filnavn);
    void setDocScript(bool on) { m_state.setDocScript(on); }
    // How the text is to be written (a restored copy keeps its file's format).
    void setPlainFormat(const PlainFormat& format) { m_state.setPlainFormat(format); }

    // Null until the view has put its editor in.
    DocumentEditor* buffer() const { return m_buffer; }
    // A buffer that replaces another takes over its text, its chosen colour and whether it
    // needs saving; the old one's undo history stays behind with it. The caller then
    // destroys the old buffer.
    void setBuffer(DocumentEditor* buffer);
    QString text() const; // line breaks as '\n'
    bool isModified() const;
    void setModified(bool modified);

    // Reads the named file into the buffer, reporting progress to `progress` (may be null).
    // A file that cannot be read whole is refused with a message and the document is left
    // only viewed, so what is shown is never saved over the file; false then. A name with no
    // file behind it reads as an empty document.
    bool readFile(LoadProgress* progress = nullptr);
    // A template's text as the unnamed document's start: read as RTF into a rich document,
    // nothing to undo and not modified.
    Status readTemplate(const QString& path);
    // Refuses saving what is shown, with the message.
    void refuse(const QString& message);
    bool onlyViewed() const { return m_kunVist; }

    // Writes the text to `path` in the format the name asks for; the document is no longer
    // modified when it was written. A failure with an empty error text is a save the user
    // cancelled.
    Status writeTo(const QString& path);

signals:
    void textChanged();
    void modificationChanged(bool modified);
    // The name, kind, format or script switch changed (DocumentState::changed).
    void stateChanged();
    // After nameNew() or nameFile(): the caption and maybe the kind are new.
    void named();

private:
    bool readPlain(LoadProgress* progress);
    bool readRich();
    Status writeFormat(const QString& path);
    Status writeRich(const QString& path);

    Prompter& m_prompter;
    DocumentState m_state;
    DocumentEditor* m_buffer = nullptr;
    bool m_kunVist = false; // read only: the buffer could not hold the whole file
    DiskStamp m_disk; // the file as it was read or last written
};

// A colour chosen for a plain text colours the whole text once it is rich.
void colourWholeText(QTextDocument& document, const QColor& color);
