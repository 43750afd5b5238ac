// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>

// What find, replace and bookmarks see of the open documents: names, kinds and texts, no
// widgets. Positions are characters with a line break counting as one, as in the editor
// interface. A document is known by an id that stays the same while it is open.
struct OpenDocument {
    int id = -1;
    QString filnavn; // full path; empty for a document never saved
    QString capNavn; // the caption on its tab
    QString docExt; // ".vbs", ".rtf", ...
    bool rich = false;
    bool modified = false;
};

// One replacement inside a document's text, in positions of the text before any edit.
struct TextEdit {
    int start = 0;
    int length = 0;
    QString text;
};

class OpenDocuments {
public:
    virtual ~OpenDocuments() = default;

    // The open documents in the order of the tab row.
    virtual QList<OpenDocument> documents() const = 0;
    // The active document's id, -1 when none is open.
    virtual int activeId() const = 0;
    // The document's plain text, line breaks as '\n'; empty for an unknown id.
    virtual QString text(int id) const = 0;
    // Brings the document to the front and selects the range; false for an unknown id.
    virtual bool select(int id, int start, int length) = 0;
    // Applies the edits (sorted, not overlapping) as one step the user can undo; false for an
    // unknown id.
    virtual bool replace(int id, const QList<TextEdit>& edits) = 0;
};
