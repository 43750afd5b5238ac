// SPDX-License-Identifier: GPL-3.0-or-later
#include "shared/widgets/print/printrichtext.h"

#include <QFile>
#include <QFont>
#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>

// A real print to PDF, read back with pdftotext.
class TestPrintRichText : public QObject {
    Q_OBJECT

    static QString pdfText(const QString& path, const QStringList& extra = {})
    {
        // pdftotext writes the page text to standard output ("-"), and -layout keeps the words of
        // a line together, separated by spaces. Extra options go before the fixed ones. The wait
        // is capped at 60 seconds, and whatever output has arrived by then is returned.
        QProcess p;
        p.start("pdftotext", QStringList(extra) << "-layout" << path << "-");
        p.waitForFinished(60000);
        return QString::fromUtf8(p.readAllStandardOutput());
    }

private slots:
    void initTestCase()
    {
        // Every test here reads its result back through pdftotext, so without it the whole class
        // is skipped.
        if (QStandardPaths::findExecutable("pdftotext").isEmpty())
            QSKIP("pdftotext (poppler-utils) is not installed");
    }

    // Three copies to a PDF printer are expected as three files. The first has the given name, the
    // others have "-2" and "-3" before the extension, and there is no fourth. Afterwards the
    // printer must hold the original file name again. The Danish letters check that non-ASCII text
    // comes back out of the PDF as text.
    void printsEveryCopyAsItsOwnFile()
    {
        QTemporaryDir dir;
        QTextDocument doc;
        doc.setHtml("<p><b>Overskrift</b></p><p>Blåbærgrød med æbler</p>");
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(dir.filePath("ud.pdf"));
        QVERIFY(
            PrintRichText(doc, 2.5, 1, 2, 1.5, TRichTextMeasurements::rtmCentimetres, 3, printer));
        for (const char* name : { "ud.pdf", "ud-2.pdf", "ud-3.pdf" }) {
            const QString text = pdfText(dir.filePath(name));
            QVERIFY2(text.contains("Overskrift"), name);
            QVERIFY2(text.contains("Blåbærgrød med æbler"), qPrintable(text));
        }
        QVERIFY(!QFile::exists(dir.filePath("ud-4.pdf")));
        QCOMPARE(printer.outputFileName(), dir.filePath("ud.pdf"));
    }

    // 200 lines at these margins cannot fit on one page, so the text must reach page 2. The
    // options -f 2 -l 2 limit pdftotext to that page alone.
    void longTextRunsOverPagesAndZeroCopiesPrintNothing()
    {
        QTemporaryDir dir;
        QStringList lines;
        for (int i = 1; i <= 200; ++i)
            lines << QString("Linje %1").arg(i);
        QTextDocument doc(lines.join('\n'));
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(dir.filePath("lang.pdf"));
        PrintRichText(doc, 2.5, 1, 2, 1.5, TRichTextMeasurements::rtmCentimetres, 1, printer);
        const QString all = pdfText(dir.filePath("lang.pdf"));
        // "Linje 1" followed by a newline or by layout spaces is that line itself, not the start
        // of "Linje 10" through "Linje 199".
        QVERIFY(all.contains("Linje 1\n") || all.contains("Linje 1 "));
        QVERIFY(all.contains("Linje 200"));
        QVERIFY(!pdfText(dir.filePath("lang.pdf"), { "-f", "2", "-l", "2" }).trimmed().isEmpty());

        // With zero copies nothing is printed, so no file may appear under the new name.
        printer.setOutputFileName(dir.filePath("ingen.pdf"));
        PrintRichText(doc, 2.5, 1, 2, 1.5, TRichTextMeasurements::rtmCentimetres, 0, printer);
        QVERIFY(!QFile::exists(dir.filePath("ingen.pdf")));
    }

    void plainTextPrintsInItsFont()
    {
        QTemporaryDir dir;
        // plainTextDocument returns something that is dereferenced to get the document. The font
        // it was given must be the one embedded in the PDF.
        const auto doc
            = plainTextDocument("Dim fso\nSet fso = Nothing", QFont("DejaVu Sans Mono", 10));
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(dir.filePath("plain.pdf"));
        PrintRichText(*doc, 2.5, 1, 2, 1.5, TRichTextMeasurements::rtmCentimetres, 1, printer);
        QVERIFY(pdfText(dir.filePath("plain.pdf")).contains("Set fso = Nothing"));
        QProcess fonts;
        // pdffonts lists the fonts embedded in the PDF, where the family name appears without
        // spaces.
        fonts.start("pdffonts", { dir.filePath("plain.pdf") });
        fonts.waitForFinished(60000);
        QVERIFY(QString::fromUtf8(fonts.readAllStandardOutput()).contains("DejaVuSansMono"));
    }

    void leftMarginMovesTheText()
    {
        QTemporaryDir dir;
        QTextDocument doc("Margen");
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        // Prints the one-word document with the given left margin in centimetres. Returns the x
        // position, in PDF points, of the first word that pdftotext -bbox reports.
        const auto xOf = [&](double left, const QString& name) {
            printer.setOutputFileName(dir.filePath(name));
            PrintRichText(doc, left, 1, 2, 1.5, TRichTextMeasurements::rtmCentimetres, 1, printer);
            QProcess p;
            p.start("pdftotext", { "-bbox", dir.filePath(name), "-" });
            p.waitForFinished(60000);
            const QString out = QString::fromUtf8(p.readAllStandardOutput());
            // -bbox writes each word with xMin="..." attributes. The number is read from the 12
            // characters after the first xMin=" up to the closing quote.
            const int at = out.indexOf("xMin=\"");
            return out.mid(at + 6, 12).section('"', 0, 0).toDouble();
        };
        const double narrow = xOf(1, "smal.pdf");
        // The check allows one point either way.
        const double wide = xOf(3.54, "bred.pdf");
        // 2.54 cm more margin is one inch: 72 points further right.
        QVERIFY2(qAbs(wide - narrow - 72.0) < 1.0, qPrintable(QString::number(wide - narrow)));
    }
};

QTEST_MAIN(TestPrintRichText)
#include "tst_printrichtext.moc"
