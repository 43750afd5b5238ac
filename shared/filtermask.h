// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// A filter entry as the boxes show it: the caption, then the mask in parentheses,
// "Tekst (ANSI) (*.txt)". The caption may hold parentheses of its own, so the mask is the
// last parenthesised group, the one that ends the entry.
namespace FilterMask {

QString entry(const QString& caption, const QString& mask);
// The mask of an entry; empty when the entry has none.
QString of(const QString& entry);

} // namespace FilterMask
