// SPDX-License-Identifier: GPL-3.0-or-later
#include "workbench/shell/treopenfiler.h"
#include "workbench/shell/typeliste.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// The file-type list and the recent lists, without windows.
class TestTypeliste : public QObject {
    Q_OBJECT
private slots:
    void derivedListsComeFromActiveTypes()
    {
        // The lines come in name, mask, active-flag triples. The last entry, "Halv" "*.x", has no
        // flag line, so it is dropped.
        const QList<FileType> types = Typeliste::fromLines({ "Skjult", "*.log", "0", "HTML",
            "*.html", "1", "Tekst", "*.txt", "1", "Alle filer", "*.*", "1", "Halv", "*.x" });
        QCOMPARE(types.size(), 4); // the cut-off last entry is left out
        // Only active types appear, each as "Name (mask)|mask", joined by "|"; "Skjult" has flag 0
        // and is left out.
        QCOMPARE(Typeliste::filterText(types),
            QString("HTML (*.html)|*.html|Tekst (*.txt)|*.txt|Alle filer (*.*)|*.*"));
        QCOMPARE(Typeliste::typeBoxEntries(types),
            QStringList({ "HTML (*.html)", "Tekst (*.txt)", "Alle filer (*.*)" }));
        const QList<TemplateRow> rows = Typeliste::templateRows(types);
        // Three active types minus "*.*" leaves two rows, in list order.
        QCOMPARE(rows.size(), 2); // "*.*" has no template
        QCOMPARE(rows[0].mask, QString("*.html"));
        // toLines writes inactive types too, in their original order and with their flag.
        QCOMPARE(Typeliste::toLines(types).mid(0, 3), QStringList({ "Skjult", "*.log", "0" }));
    }

    void masksFromTypedText_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("mask");
        // Each spelling gives the same mask: the text after a dot, or the whole text when there is
        // no dot, behind "*.".
        for (const char* t : { "vbs", ".vbs", "*.vbs", "a.vbs" })
            QTest::newRow(t) << t << "*.vbs";
        QTest::newRow("all") << "*.*"
                             << "*.*";
        // A trailing dot gives an empty extension, so the mask is "*." rather than something built
        // from "abc".
        QTest::newRow("dot last") << "abc."
                                  << "*.";
    }
    void masksFromTypedText()
    {
        QFETCH(QString, typed);
        QTEST(Typeliste::maskFromInput(typed), "mask");
    }

    void kindNamesAndTextFiles()
    {
        // The kind lookup is case-sensitive: ".VBS" does not find the ".vbs" name and gets
        // "ukendt".
        QCOMPARE(Typeliste::DokumentType(".vbs"), QString("Visual Basic Script"));
        QCOMPARE(Typeliste::DokumentType(".VBS"), QString("ukendt"));
        QCOMPARE(Typeliste::DokumentType(".wsf"), QString("Window Script File"));
        const QList<FileType> types = { { "HTML", "*.html", true } };
        // The extension is compared ignoring case, but it must match the mask's extension exactly,
        // so ".htm" does not match "*.html".
        QVERIFY(Typeliste::isItTextfile(types, ".HTML"));
        QVERIFY(!Typeliste::isItTextfile(types, ".htm"));
        QCOMPARE(Typeliste::defaultTemplateRows().size(), 11);
        // An empty mask gives an empty extension; "*.vbs" gives ".vbs" with its dot.
        QCOMPARE(Typeliste::extensionOfMask(""), QString());
        QCOMPARE(Typeliste::extensionOfMask("*.vbs"), QString(".vbs"));
    }

    // Eleven existing files go in; with a limit of ten the first one, f1, is pushed out and the
    // newest sits at index 0.
    void recentFilesKeepTheNewestTen()
    {
        QTemporaryDir dir;
        TReopenFiler list;
        list.Itemfile = dir.filePath("reopen.txt");
        for (int i = 1; i <= 11; ++i) {
            const QString f = dir.filePath(QString("f%1.txt").arg(i));
            QFile(f).open(QIODevice::WriteOnly);
            list.InsertItem(f, QString("%1. f%1.txt").arg(i));
        }
        QCOMPARE(list.Antal(), 10);
        QCOMPARE(list.GetCaption(0), QString("11. f11.txt"));
        // The same file again moves to the top with its new caption; other case is another file.
        list.InsertItem(dir.filePath("f5.txt"), "nyeste");
        QCOMPARE(list.Antal(), 10);
        QCOMPARE(list.GetCaption(0), QString("nyeste"));
        QFile(dir.filePath("F5.txt")).open(QIODevice::WriteOnly);
        // "F5.txt" is a separate entry, so f5.txt moves down to index 1.
        list.InsertItem(dir.filePath("F5.txt"), "stor");
        QCOMPARE(list.Ropen()[1].Filnavn, dir.filePath("f5.txt"));
        // A file that does not exist is not taken in.
        list.InsertItem(dir.filePath("findes-ikke.txt"), "x");
        QCOMPARE(list.GetCaption(0), QString("stor"));

        QVERIFY(list.GemReopenFiler().ok());
        QVERIFY(QFile(list.Itemfile).open(QIODevice::ReadOnly));
        TReopenFiler back;
        back.Itemfile = list.Itemfile;
        back.HentReopenFiler();
        QCOMPARE(back.Antal(), 10);
        QCOMPARE(back.GetCaption(1), QString("nyeste"));

        back.DeleteAllItems();
        QVERIFY(back.GemReopenFiler().ok());
        QFile file(back.Itemfile);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // An empty list is saved as the limit line (10) and then a count of 0, each followed by
        // CRLF.
        QCOMPARE(file.readAll(), QByteArray("10\r\n0\r\n"));
    }

    void vanishedEntriesLeaveOnClick()
    {
        QTemporaryDir dir;
        TReopenFiler folders;
        folders.Itemtype = TItemtype::itBibliotek;
        // Folder lists take paths that do not exist. The later insert puts dir.path() at index 0
        // and "mangler" at index 1.
        folders.InsertItem(dir.filePath("mangler"), "mangler"); // folders need not exist to go in
        folders.InsertItem(dir.path(), "tmp");
        QCOMPARE(folders.klik(0), dir.path());
        // Clicking an entry whose folder is gone returns empty and removes it, leaving one entry.
        QCOMPARE(folders.klik(1), QString());
        QCOMPARE(folders.Antal(), 1);
    }

    void shortOrOverpromisingListFiles()
    {
        QTemporaryDir dir;
        TReopenFiler list;
        list.Itemfile = dir.filePath("reopen.txt");
        QFile f(list.Itemfile);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // The header says limit 5 and 9 entries, but only one caption/path pair is complete; the
        // lone "to" is dropped.
        f.write("5\r\n9\r\nen\r\n/a/en.txt\r\nto\r\n");
        f.close();
        list.HentReopenFiler();
        QCOMPARE(list.Filantal, 5);
        QCOMPARE(list.Antal(), 1);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // With only a first line and no count, Filantal is 10 rather than the 7 written, and there
        // are no entries.
        f.write("7\r\n");
        f.close();
        list.HentReopenFiler();
        QCOMPARE(list.Filantal, 10);
        QCOMPARE(list.Antal(), 0);
    }

    void folderCaptions()
    {
        QTemporaryDir dir;
        QDir().mkpath(dir.filePath("anna/Scripts"));
        // Returns the last folder name of an existing folder, ignores a trailing separator, gives
        // a file's own folder name, and gives empty for missing or empty paths.
        QCOMPARE(GetBibliotek(dir.filePath("anna/Scripts")), QString("Scripts"));
        QCOMPARE(GetBibliotek(dir.filePath("anna/Scripts/")), QString("Scripts"));
        QCOMPARE(GetBibliotek(dir.filePath("anna/Scripts/test.vbs")), QString("Scripts"));
        QCOMPARE(GetBibliotek(dir.filePath("findes/ikke")), QString());
        QCOMPARE(GetBibliotek(""), QString());
    }
};

QTEST_GUILESS_MAIN(TestTypeliste)
#include "tst_typeliste.moc"
