// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "shared/result.h"

#include <QString>

class QTextDocument;

// A node's text file in rich text. The one place the structure code reads and writes RTF.
namespace RichTextFile {

Status load(QTextDocument& document, const QString& path);
Status save(const QTextDocument& document, const QString& path); // atomic

} // namespace RichTextFile
