// SPDX-License-Identifier: GPL-3.0-or-later
#include "shared/widgets/print/tprintform.h"
#include "support/fakeprompter.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPrinterInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>

// The print dialog's checks before printing, and where a print without a printer goes.
class TestPrintform : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;

    // Gives an empty array when the file cannot be opened, so a missing file compares as empty.
    static QByteArray read(const QString& path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

private slots:
    void initTestCase()
    {
        // With a printer present the print goes to it, not to the PDF paths these cases check.
        if (!QPrinterInfo::availablePrinters().isEmpty())
            QSKIP("a printer is set up here; these cases are about printing to PDF");
    }

    void emptyFieldIsAnInformationBox()
    {
        FakePrompter p;
        Tprintform form(Tprintform::Program::Ravnpen, p, m_dir.filePath("po.txt"));
        // An empty field makes udskriv refuse before printing and ask exactly one information
        // question.
        form.field(2)->clear();
        QTextDocument doc("tekst");
        QVERIFY(!form.udskriv(doc));
        QCOMPARE(p.asked.size(), 1);
        QCOMPARE(p.asked[0].text, QString("Der mangler en værdi, prøv igen!"));
        QCOMPARE(p.asked[0].caption, QString("Information"));
    }

    // Printing to PDF never writes over a file that is there: the next free name is taken
    // for every copy, and the message says where the print went.
    void existingPdfIsKept()
    {
        FakePrompter p;
        Tprintform form(Tprintform::Program::Ravnpen, p, m_dir.filePath("po.txt"));
        const QString wanted = m_dir.filePath("rapport.pdf");
        // rapport.pdf is taken, so (2) is tried next. Its second copy's name, rapport (2)-2.pdf,
        // is taken too, so (2) is passed over. (3) is free for both copies.
        for (const QString& name : { wanted, m_dir.filePath("rapport (2)-2.pdf") }) {
            QFile f(name);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("gammel");
        }
        form.setPdfPath(wanted);
        // With 2 here, two PDFs are written, the second with -2 before the extension.
        form.field(4)->setText("2");
        QTextDocument doc("tekst");
        QVERIFY(form.udskriv(doc));
        QCOMPARE(read(wanted), QByteArray("gammel"));
        QCOMPARE(read(m_dir.filePath("rapport (2)-2.pdf")), QByteArray("gammel"));
        QVERIFY(read(m_dir.filePath("rapport (3).pdf")).startsWith("%PDF"));
        QVERIFY(read(m_dir.filePath("rapport (3)-2.pdf")).startsWith("%PDF"));
        // The last message ends with the first copy's path in native separators.
        QVERIFY(p.asked.last().text.endsWith(
            QDir::toNativeSeparators(m_dir.filePath("rapport (3).pdf"))));
    }

    void marginsWiderThanThePaperAreRefused()
    {
        FakePrompter p;
        Tprintform form(Tprintform::Program::Ravnpen, p, m_dir.filePath("po.txt"));
        form.setPdfPath(m_dir.filePath("tom.pdf"));
        // Margins of 15 in fields 0 and 1 together exceed the paper. udskriv refuses with one
        // message and writes no PDF.
        form.field(0)->setText("15");
        form.field(1)->setText("15");
        QTextDocument doc("tekst");
        QVERIFY(!form.udskriv(doc));
        QVERIFY(!QFile::exists(m_dir.filePath("tom.pdf")));
        QCOMPARE(p.asked.size(), 1);
        QVERIFY(p.asked[0].text.startsWith("Margenerne er større end papiret"));
    }
};

QTEST_MAIN(TestPrintform)
#include "tst_printform.moc"
