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

// A plain document as a text document in its one font, ready for PrintRichText.
std::unique_ptr<QTextDocument> plainTextDocument(const QString& text, const QFont& font);

// The printer to use: the system's default printer, or a PDF file at `pdfPath` when no
// printer is set up.
void setUpPrinter(QPrinter& printer, const QString& pdfPath);
bool printsToPdf(const QPrinter& printer);
