// SPDX-License-Identifier: GPL-3.0-or-later
// Saving a document, plain or rich, when the disk or the folder lets the save down: one
// Danish message naming the file, the old file as it was, nothing half-written beside it,
// and the document still marked modified.

#include "mainformfixture.h"
#include "support/faultfolder.h"

// Every fault in kEveryFault runs against both a plain .vbs document and a rich .rtf one. When the
// folder says the fault need not fail (mustFail false), the save must succeed as usual. Otherwise
// the test expects one information message naming the path, the document still open and modified,
// and the folder left untouched.
class TestDocumentSaveFaults : public QObject {
    Q_OBJECT
private slots:
    void saveFails_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("old");
        QTest::addColumn<bool>("rich");
        QTest::addColumn<Fault>("fault");
        for (const FaultCase& f : kEveryFault) {
            QTest::addRow("plain, %s", f.tag)
                << QStringLiteral("gammel.vbs") << QByteArray("WScript.Echo \"gammel\"\r\n")
                << false << f.fault;
            QTest::addRow("rich, %s", f.tag)
                << QStringLiteral("gammel.rtf") << QByteArray("{\\rtf1\\ansi gammel\\par}") << true
                << f.fault;
        }
    }
    void saveFails()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, old);
        QFETCH(bool, rich);
        QFETCH(Fault, fault);
        FaultFolder folder(fault);
        // When FaultFolder cannot set up its folder, the row is skipped rather than failed.
        if (!folder.ready())
            QSKIP("a tmpfs mount needs root");
        MainFormFixture fx;
        fx.makePersonalFolders();
        TMainForm& w = fx.start();
        const QString path = folder.file(name);
        MainFormFixture::write(path, old);
        w.openWin(path);
        TMDIChild* doc = w.activeDocument();
        QVERIFY(doc);
        QCOMPARE(doc->Edit()->isRich(), rich);
        // Fifty copies of the line make the new text much longer than the old file, so a write
        // that stops partway leaves a visible trace.
        doc->Edit()->setPlainText(QStringLiteral("Ny tekst, der skal gemmes\n").repeated(50));
        QVERIFY(doc->Edit()->isModified());

        // The fault is armed only after the file has been written and opened, so it hits the save
        // alone.
        folder.arm(path);
        const bool saved = w.Gem(doc);
        const QStringList shown = fx.prompter.texts(QStringLiteral("information"));
        if (!folder.mustFail()) {
            QVERIFY(saved);
            QVERIFY(!doc->Edit()->isModified());
            QVERIFY(shown.isEmpty());
            QVERIFY(MainFormFixture::read(path).contains("Ny tekst, der skal gemmes"));
            return;
        }
        QVERIFY(!saved);
        QCOMPARE(shown.size(), 1);
        QVERIFY2(shown[0].contains(QStringLiteral("kunne ikke gemmes")) && shown[0].contains(path),
            qPrintable(shown[0]));
        QVERIFY(doc->Edit()->isModified());
        QCOMPARE(w.documents()->count(), 1);
        QVERIFY(folder.untouched());
    }
};

QTEST_MAIN(TestDocumentSaveFaults)
#include "tst_documentsavefaults.moc"
