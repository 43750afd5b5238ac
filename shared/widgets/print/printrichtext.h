// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "printmath.h"

#include <memory>
#include <QString>

class QFont;
class QPrinter;
class QTextDocument;

// Prints the whole text `Copies` times, each copy a job of its own, laid out in the page
// rectangle the margins give. With rtmNone the printer's own page is used. When the
// printer writes a PDF file, copy 2 and later go to "name-2.pdf" and so on, so no copy
// overwrites the one before. Always true, as printer errors are the printer's to show.
bool PrintRichText(const QTextDocument& Edit, double RTLeftMargin, double RTRightMargin,
    double RTTopMargin, double RTBottomMargin, TRichTextMeasurements RichTextMeasurement,
    int Copies, QPrinter& printer);

// The page rectangle the margins leave on the printer's paper, in printer pixels; empty when
// the margins are wider or taller than the paper.
QRect marginRect(QPrinter& printer, const Margins& margins, TRichTextMeasurements unit);

// The first PDF name, starting from `wanted` and going on with "name (2).pdf", "name (3).pdf"
// ..., whose file and whose copies' files ("name-2.pdf" ...) are all free, so a print
// never writes over a file that is there.
QString freePdfName(const QString& wanted, int copies);

// A plain document as a text document in its one font, ready for PrintRichText.
std::unique_ptr<QTextDocument> plainTextDocument(const QString& text, const QFont& font);

// The printer to use: the system's default printer, or a PDF file at `pdfPath` when no
// printer is set up.
void setUpPrinter(QPrinter& printer, const QString& pdfPath);
bool printsToPdf(const QPrinter& printer);
