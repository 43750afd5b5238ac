// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "shared/textfile.h"

#include <optional>
#include <QByteArray>
#include <QDateTime>
#include <QString>

// One copy of a modified document, as the recovery folder keeps it. The text is what the
// editor holds (line breaks as '\n'); the encoding and line-break kind are the document's,
// so a restored document is saved the way it would have been.
struct RecoveryEntry {
    qint64 pid = 0; // the process that wrote the copy
    int documentId = -1; // the document's id in that process
    QString filnavn; // full path; empty for a document never saved
    QString capNavn; // the caption on its tab ("Ny1.vbs" for an unnamed one)
    QString docExt; // ".vbs", ".rtf", ...
    bool rich = false; // then text holds RTF
    TextEncoding encoding = TextEncoding::Ansi;
    LineEnding lineEnding = LineEnding::CrLf;
    QDateTime written;
    QString text;

    bool operator==(const RecoveryEntry&) const = default;
};

namespace RecoveryFormat {

// A header of "key=value" lines (values percent-encoded, so a file name with a line break
// stays one line), an empty line, then the text in UTF-8.
QByteArray serialize(const RecoveryEntry& entry);
// Nothing for a file that is not a complete copy.
std::optional<RecoveryEntry> parse(const QByteArray& bytes);

} // namespace RecoveryFormat
