// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dockind.h"
#include "documentfile.h"
#include "richdocumentfile.h"

#include <QObject>
#include <QString>

// What an open document is: its number, name, folder, caption, kind and the format its file
// has on disk. The setters keep the caption, folder and kind in step with the name, so no
// caller fixes them up afterwards.
//
// `changed()` is emitted after any of these changes. The text and whether it has unsaved
// changes belong to the Document that holds this state.
class DocumentState : public QObject {
    Q_OBJECT
public:
    // A new document's folder is `defaultFolder` (the user's script folder).
    DocumentState(int docNo, QString defaultFolder);

    int docNo() const { return m_docNo; }
    QString filnavn() const { return m_filnavn; } // full path; empty for a new document
    QString dirnavn() const { return m_dirnavn; }
    QString capNavn() const { return m_capNavn; } // "3. a.vbs", "Vbs dokument: 4"
    QString docExt() const { return m_docExt; } // ".vbs"; as typed in the name
    const KindTraits& kind() const { return m_kind; }
    // "Dokumentet er et script": starts from the kind, the user may switch it.
    bool docScript() const { return m_docScript; }
    const PlainFormat& plainFormat() const { return m_format; }
    const RichFileState& richFile() const { return m_rich; }
    RichFileState& richFile() { return m_rich; }

    // A document without a file, of the kind of `docExt` (may be empty).
    void nameNew(const QString& docExt);
    // The document is the file's: folder, extension, kind and caption from the name.
    void nameFile(const QString& filnavn);
    void setDocScript(bool on);
    void setPlainFormat(const PlainFormat& format);

signals:
    void changed();

private:
    void setKind(const QString& docExt);

    int m_docNo;
    QString m_defaultFolder;
    QString m_filnavn;
    QString m_dirnavn;
    QString m_capNavn;
    QString m_docExt;
    KindTraits m_kind;
    bool m_docScript = false;
    PlainFormat m_format;
    RichFileState m_rich;
};
