// SPDX-License-Identifier: GPL-3.0-or-later
#include "shared/textfile.h"
#include "workbench/find/beskrivelsesfil.h"
#include "workbench/find/bogmaerker.h"
#include "workbench/find/vinduesindstillinger.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class TestBogmaerkerOgFiler : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;

    QByteArray laes(const QString& sti)
    {
        QFile f(sti);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }
    void skriv(const QString& sti, const QByteArray& bytes)
    {
        QFile f(sti);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }

private slots:
    void listKeepsOneOfEachExactText()
    {
        Bogmaerker b;
        QVERIFY(b.indsaet("Dim"));
        QVERIFY(!b.indsaet("Dim"));
        QVERIFY(b.indsaet("dim"));
        QVERIFY(b.indsaet("a\nb"));
        QCOMPARE(b.tekster(), QStringList({ "Dim", "dim", "a\nb" }));
        b.fjern(0);
        b.fjern(7);
        QCOMPARE(b.antal(), 2);
    }

    void fileRoundTrip()
    {
        Bogmaerker b;
        b.indsaet("Set fso");
        b.indsaet("a\nb");
        b.indsaet("€ pris");
        const QString sti = m_dir.filePath("liste.txt");
        QVERIFY(b.gem(sti));
        // Windows-1252 without a mark, CR LF after every line; the two-line bookmark
        // comes back as two bookmarks.
        QCOMPARE(laes(sti), QByteArray("Set fso\r\na\r\nb\r\n\x80 pris\r\n"));
        Bogmaerker c;
        c.indsaet("gammel");
        QVERIFY(c.hent(sti));
        QCOMPARE(c.tekster(), QStringList({ "Set fso", "a", "b", "€ pris" }));

        // Text Windows-1252 cannot hold is not lost.
        Bogmaerker d;
        d.indsaet("✓ færdig");
        QVERIFY(d.gem(sti));
        QVERIFY(laes(sti).startsWith("\xEF\xBB\xBF"));
        QVERIFY(c.hent(sti));
        QCOMPARE(c.tekster(), QStringList({ "✓ færdig" }));
    }

    void loadingRepeatsAndEmptyLinesAndFailures()
    {
        const QString sti = m_dir.filePath("gentaget.txt");
        skriv(sti, "b\r\na\r\n\r\nb\r\n\r\na");
        Bogmaerker b;
        QVERIFY(b.hent(sti));
        QCOMPARE(b.tekster(), QStringList({ "b", "a", "" }));
        QVERIFY(!b.hent(m_dir.filePath("findes-ikke.txt")));
        QCOMPARE(b.antal(), 3);
    }

    void aFileTooLargeForAListIsRefused()
    {
        const QString sti = m_dir.filePath("stor.log");
        {
            QFile f(sti);
            QVERIFY(f.open(QIODevice::WriteOnly));
            QVERIFY(f.resize(Bogmaerker::kStoersteFil + 1)); // sparse: no disk used
        }
        Bogmaerker b;
        b.indsaet("behold");
        const Status s = b.hent(sti);
        QVERIFY(!s);
        QCOMPARE(s.error(),
            QStringLiteral("Filen %1 kunne ikke læses: den er for stor til at være en liste over "
                           "bogmærker.")
                .arg(QDir::toNativeSeparators(sti)));
        QCOMPARE(b.tekster(), QStringList { "behold" });
    }

    void descriptionRoundTrips_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("tekst");
        QTest::newRow("utf-8 with mark")
            << QByteArray("\xEF\xBB\xBFÆble\r\nlinje 2\r\n") << QStringLiteral("Æble\nlinje 2");
        QTest::newRow("windows-1252") << QByteArray("\xC6"
                                                    "ble\r\n")
                                      << QStringLiteral("Æble");
        QTest::newRow("utf-16") << QByteArray("\xFF\xFE"
                                              "a\0\r\0\n\0",
            8) << QStringLiteral("a");
    }
    void descriptionRoundTrips()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, tekst);
        const QString sti = m_dir.filePath("beskrivelse.txt");
        skriv(sti, bytes);
        const auto m = Beskrivelsesfil::hent(sti);
        QVERIFY(m);
        QCOMPARE(m->tekst, tekst);
        // Saved unchanged, the file is the same bytes: no line grows at the end.
        QVERIFY(Beskrivelsesfil::gem(sti, m->tekst, m->kodning));
        QCOMPARE(laes(sti), bytes);
    }

    void descriptionWriteFailsWithMessage()
    {
        const QString fil = m_dir.filePath("enfil");
        skriv(fil, "x");
        const Status s = Beskrivelsesfil::gem(fil + "/under/x.txt", "tekst", TextEncoding::Ansi);
        QVERIFY(!s);
        QVERIFY(s.error().contains("kunne ikke gemmes"));
        // A missing folder is made.
        QVERIFY(Beskrivelsesfil::gem(m_dir.filePath("ny/mappe/x.txt"), "a", TextEncoding::Ansi));
        QCOMPARE(laes(m_dir.filePath("ny/mappe/x.txt")), QByteArray("a\r\n"));
    }

    void settingsFiles()
    {
        const QString bm = m_dir.filePath("bm.txt");
        BmIndstillinger s;
        s.vWidth = 250;
        s.vTop = 7;
        s.retning = 1;
        s.storeSmaa = true;
        s.indlejret = true;
        QVERIFY(s.gem(bm));
        QCOMPARE(laes(bm), QByteArray("250\r\n440\r\n7\r\n900\r\n1\r\n0\r\n1\r\n0\r\n1\r\n"));
        const BmIndstillinger t = BmIndstillinger::hent(bm);
        QCOMPARE(t.retning, 1);
        QVERIFY(t.indlejret && t.storeSmaa && !t.heleOrd && t.fandtesFil);

        // A short file with junk keeps the defaults for what it does not hold.
        skriv(bm, "abc\r\n300\r\n\r\n\r\n9\r\n");
        const BmIndstillinger u = BmIndstillinger::hent(bm);
        QCOMPARE(u.vWidth, BmIndstillinger().vWidth);
        QCOMPARE(u.vHeight, 300);
        QCOMPARE(u.retning, 2);
        QVERIFY(!u.synlig && !u.indlejret);
    }
};

QTEST_GUILESS_MAIN(TestBogmaerkerOgFiler)
#include "tst_bogmaerkerogfiler.moc"
