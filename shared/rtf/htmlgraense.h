// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "shared/result.h"

#include <QStringView>

// Limits on HTML before Qt's importer (QTextDocument::setHtml) sees it: the importer's time
// grows faster than the square of the nesting depth, so a file of deeply nested elements
// would hold a program for many minutes. The check is one pass over the text.
namespace HtmlGraense {

inline constexpr qsizetype maksTegn = qsizetype(32) * 1024 * 1024;
inline constexpr int maksDybde = 256;

// How deep elements stand inside each other. Elements without content (br, img, ...) and
// those written "<x/>" do not nest; an end tag closes back to its element, and p, li, td
// and their like end one of their own kind, as a browser reads them. Comments and the text
// of script and style elements are passed over.
int dybde(QStringView html);

// A Danish reason when the text is larger or deeper than the importer is given.
Status kontroller(QStringView html);

} // namespace HtmlGraense
