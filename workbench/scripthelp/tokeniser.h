// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>
#include <QStringView>

// Splits a VBScript line into lower-case words: runs of the letters A-Z. Everything else
// separates, digits and the Danish letters included, and a "'" ends the line; the word
// that was being read when the comment began is dropped with it.
QStringList tokeniserLinie(QStringView linje);
