// SPDX-License-Identifier: GPL-3.0-or-later
#include "workbench/editor/documentstate.h"

#include <QSignalSpy>
#include <QTest>

// A document's name, caption, folder and kind stay in step whichever way it is named.
class TestDocumentState : public QObject {
    Q_OBJECT
private slots:
    // For a named file the ext column stays empty: the kind comes from the name. The folder is the
    // file's own with a trailing slash, and the caption is "4. " plus the name. A new document
    // keeps the starting folder "/s".
    void namingKeepsCaptionFolderAndKindInStep_data()
    {
        QTest::addColumn<QString>("filnavn"); // empty: a new document of `ext`
        QTest::addColumn<QString>("ext");
        QTest::addColumn<QString>("capNavn");
        QTest::addColumn<QString>("dirnavn");
        QTest::addColumn<bool>("rich");
        QTest::addColumn<bool>("script");
        QTest::newRow("new vbs") << ""
                                 << ".vbs"
                                 << "Vbs dokument: 4"
                                 << "/s" << false << true;
        QTest::newRow("new, no type") << ""
                                      << ""
                                      << "Dokument: 4"
                                      << "/s" << false << false;
        QTest::newRow("file rtf") << "/d/brev.rtf"
                                  << ""
                                  << "4. brev.rtf"
                                  << "/d/" << true << false;
        QTest::newRow("upper-case RTF is text") << "/d/BREV.RTF"
                                                << ""
                                                << "4. BREV.RTF"
                                                << "/d/" << false << false;
        QTest::newRow("file wsf") << "/d/a.wsf"
                                  << ""
                                  << "4. a.wsf"
                                  << "/d/" << false << true;
    }
    // Each row first names the document the opposite way, as an ".rtf" file or a new ".vbs". A
    // rich, script or folder value left over from that naming would then show up as a wrong
    // result.
    void namingKeepsCaptionFolderAndKindInStep()
    {
        QFETCH(QString, filnavn);
        QFETCH(QString, ext);
        // Number 4 feeds the captions, and "/s" is the folder a new document reports.
        DocumentState s(4, "/s");
        // Named the other way first, so nothing is left over from before.
        if (filnavn.isEmpty()) {
            s.nameFile("/x/old.rtf");
            s.nameNew(ext);
        } else {
            s.nameNew(".vbs");
            s.nameFile(filnavn);
        }
        // A new document has an empty file name, and a named one keeps the full path as given.
        QCOMPARE(s.filnavn(), filnavn);
        QTEST(s.capNavn(), "capNavn");
        QTEST(s.dirnavn(), "dirnavn");
        QTEST(s.kind().rich, "rich");
        QTEST(s.docScript(), "script");
    }

    // The first call sets docScript to false, which it already is on a fresh state, so no signal
    // is expected. Setting it to true and changing the plain format are one real change each,
    // giving two signals.
    void changedIsEmittedOnlyForRealChanges()
    {
        DocumentState s(1, "/s");
        QSignalSpy changed(&s, &DocumentState::changed);
        s.setDocScript(false);
        QCOMPARE(changed.size(), 0);
        s.setDocScript(true);
        s.setPlainFormat({ TextEncoding::Utf8Bom, LineEnding::Lf });
        QCOMPARE(changed.size(), 2);
        QCOMPARE(s.plainFormat().lineEnding, LineEnding::Lf);
    }
};

QTEST_GUILESS_MAIN(TestDocumentState)
#include "tst_documentstate.moc"
