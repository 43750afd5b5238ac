// SPDX-License-Identifier: GPL-3.0-or-later
#include "printrichtext.h"

#include <memory>
#include <QAbstractTextDocumentLayout>
#include <QCoreApplication>
#include <QFileInfo>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTextDocument>

namespace {

PrinterGeometry geometryOf(const QPrinter& printer)
{
    const QRect paper = printer.paperRect(QPrinter::DevicePixel).toRect();
    const QRect page = printer.pageRect(QPrinter::DevicePixel).toRect();
    return { double(printer.logicalDpiX()), double(printer.logicalDpiY()),
        page.left() - paper.left(), page.top() - paper.top(), page.width(), page.height() };
}

QString copyFileName(const QString& first, int copy)
{
    if (copy == 0)
        return first;
    const QFileInfo info(first);
    return info.path() + u'/' + info.completeBaseName() + u'-' + QString::number(copy + 1)
        + QStringLiteral(".pdf");
}

void printOnce(const QTextDocument& text, const QRect& rect, QPrinter& printer)
{
    std::unique_ptr<QTextDocument> doc(text.clone());
    doc->documentLayout()->setPaintDevice(&printer);
    doc->setPageSize(rect.size());
    QPainter painter;
    if (!painter.begin(&printer))
        return;
    const int pages = doc->pageCount();
    for (int page = 0; page < pages; ++page) {
        if (page > 0)
            printer.newPage();
        painter.save();
        painter.translate(rect.left(), rect.top() - page * rect.height());
        QAbstractTextDocumentLayout::PaintContext context;
        context.clip = QRectF(0, page * rect.height(), rect.width(), rect.height());
        painter.setClipRect(context.clip);
        doc->documentLayout()->draw(&painter, context);
        painter.restore();
    }
    painter.end();
}

} // namespace

std::unique_ptr<QTextDocument> plainTextDocument(const QString& text, const QFont& font)
{
    auto doc = std::make_unique<QTextDocument>();
    doc->setDefaultFont(font);
    doc->setPlainText(text);
    return doc;
}

bool printsToPdf(const QPrinter& printer)
{
    return printer.outputFormat() == QPrinter::PdfFormat;
}

void setUpPrinter(QPrinter& printer, const QString& pdfPath)
{
    if (QPrinterInfo::availablePrinters().isEmpty()) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdfPath);
    }
}

QRect marginRect(QPrinter& printer, const Margins& margins, TRichTextMeasurements unit)
{
    QRect rect = printer.pageRect(QPrinter::DevicePixel).toRect();
    rect.moveTopLeft({ 0, 0 });
    if (unit != TRichTextMeasurements::rtmNone)
        rect = PrintMath::pageRect(geometryOf(printer), margins, unit);
    return rect;
}

QString freePdfName(const QString& wanted, int copies)
{
    const QFileInfo info(wanted);
    const QString stem = info.path() + u'/' + info.completeBaseName();
    auto allFree = [copies](const QString& first) {
        for (int copy = 0; copy < std::max(1, copies); ++copy) {
            if (QFileInfo::exists(copyFileName(first, copy)))
                return false;
        }
        return true;
    };
    QString name = wanted;
    for (int n = 2; !allFree(name); ++n)
        name = stem + QStringLiteral(" (%1).pdf").arg(n);
    return name;
}

bool PrintRichText(const QTextDocument& Edit, double RTLeftMargin, double RTRightMargin,
    double RTTopMargin, double RTBottomMargin, TRichTextMeasurements RichTextMeasurement,
    int Copies, QPrinter& printer)
{
    const QRect rect = marginRect(
        printer, { RTLeftMargin, RTRightMargin, RTTopMargin, RTBottomMargin }, RichTextMeasurement);
    QCoreApplication::processEvents();
    if (rect.width() <= 0 || rect.height() <= 0)
        return true; // margins wider than the paper: nothing fits
    printer.setDocName(QString());
    const QString first = printer.outputFileName();
    const bool pdf = printsToPdf(printer);
    for (int copy = 0; copy < Copies; ++copy) {
        if (pdf)
            printer.setOutputFileName(copyFileName(first, copy));
        printOnce(Edit, rect, printer);
        QCoreApplication::processEvents();
    }
    if (pdf)
        printer.setOutputFileName(first);
    return true;
}
