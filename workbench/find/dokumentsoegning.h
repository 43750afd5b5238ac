// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "tekstsoegning.h"

#include <functional>

// One line of the result list: "Dokument", "Position", "Tekst".
struct Fund {
    QString dokument; // full path, or the caption of a document never saved
    int position = 0;
    QString tekst; // the line the hit stands on
};

namespace Soegning {

// Searches every open document, in tab order, and with `erstat` replaces each match as one
// undo step per document. A hit's position and line are those of the changed text, so
// showing it selects the replacement.
QList<Fund> soegDokumenter(
    OpenDocuments& dokumenter, const QString& soeg, const QString& med, Valg valg, bool erstat);

// Replaces every match in one document as one undo step; the number replaced.
int erstatAlleI(
    OpenDocuments& dokumenter, int id, const QString& soeg, const QString& med, Valg valg);

// The open document a hit belongs to: a file name is opened (or brought forward) through
// `aabn`, any other name is looked up among the captions. -1 when there is none.
int dokumentFor(OpenDocuments& dokumenter, const QString& navn,
    const std::function<void(const QString&)>& aabn);

} // namespace Soegning
