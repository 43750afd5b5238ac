// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "shared/result.h"
#include "shared/textfile.h"

#include <QList>
#include <QString>
#include <QStringList>

// The two text files of a structure, apart from any tree: the structure file holds one
// line per node in pre-order, indented one TAB per level; the data file one data string per
// node ("0" for none), in the same order.
namespace StrukturFiler {

struct Linje {
    int level = 0;
    QString text;
};

// Each leading TAB or SPACE is one level; the rest of the line is the text.
Linje parseLine(const QString& line);

// Text of a structure file in its encoding; an empty tree is an empty file without a mark.
QByteArray encodeStructure(const QStringList& lines, TextEncoding encoding);
// The data file is Windows-1252 without a mark, or UTF-8 with a mark when a name needs it.
QByteArray encodeData(const QStringList& lines);

QString invalidLevelMessage(int level, const QString& text);

} // namespace StrukturFiler
